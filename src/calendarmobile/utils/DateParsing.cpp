/*
 * Reads times with two patterns, and dates by splitting the text at its separators. Both ways end
 * in atClockTime(), so values past the end of a day, month or year carry over instead of being
 * refused. Failure has two forms: an invalid Instant, and for EuropeanStringToDate() also an empty
 * optional when the text does not have the expected pieces.
 */
#include "calendarmobile/utils/DateParsing.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace Calendar::CalendarDateUtilsMobile {

namespace {

QRegularExpression wholeText(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

int number(const QRegularExpressionMatch &match, QStringView group)
{
    // A group that took no part in the match is empty and reads as 0, so "7" needs no special case
    // for its minutes and seconds.
    return match.capturedView(group).toInt();
}

seconds timeOf(const QRegularExpressionMatch &match, int hour)
{
    return hours(hour) + minutes(number(match, u"minute")) + seconds(number(match, u"second"));
}

int hourOfTwelve(const QRegularExpressionMatch &match, bool preferAfternoon)
{
    const int hour = number(match, u"hour");
    const QStringView half = match.capturedView(u"half");
    if (half.isEmpty())
        return preferAfternoon && hour <= 6 ? hour + 12 : hour;
    // The modulo makes 12 the start of its half: 12 AM is 0, 12 PM is 12 and 5 PM is 17.
    return hour % 12 + (half == u"P" ? 12 : 0);
}

using Field = std::optional<int>;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

/// None unless the field is nothing but decimal digits.
Field wholeNumber(QStringView field)
{
    // The digits are checked first because toInt() alone would also take a sign. It still reports
    // a number too large for an int, which then counts as no number.
    bool ok = !field.isEmpty() && std::all_of(field.begin(), field.end(), isDigit);
    const int value = ok ? field.toInt(&ok) : 0;
    return ok ? Field(value) : std::nullopt;
}

/// The digits that the field begins with, if it begins with any.
Field leadingNumber(QStringView field)
{
    return wholeNumber(field.first(std::find_if_not(field.begin(), field.end(), isDigit) - field.begin()));
}

/// Days and months beyond their end carry into the next month and year. Invalid when a field is missing.
Instant dayAt(Field day, Field month, Field year, std::array<Field, 3> time)
{
    const bool complete =
        std::all_of(time.begin(), time.end(), [](Field field) { return field.has_value(); });
    const QDate newYear = year ? QDate(*year, 1, 1) : QDate();
    if (!day || !month || !complete || !newYear.isValid())
        return {};
    // Counting from 1 January keeps a large day from being cut to the month's length: 31/02/2025
    // is 1 February plus 30 days, 3 March.
    return atClockTime(newYear.addMonths(*month - 1).addDays(*day - 1),
                       hours(*time[0]) + minutes(*time[1]) + seconds(*time[2]));
}

} // namespace

Instant isoToDate(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

Instant parseTime(const QString &text, bool preferAfternoon)
{
    // This pattern is tried first, so "7" and "5:30" can be moved to the afternoon. It needs
    // colons and no leading zero, which leaves "1430" and "05:30" to the next one, where
    // `preferAfternoon` has no effect.
    static const auto twelveHours = wholeText(
        uR"((?<hour>1[0-2]|[1-9])(:(?<minute>[0-5]\d))?(:(?<second>[0-5]\d))?( ?(?<half>[AP])M?)?)"_s);
    // Hour 24 is accepted and carries into 2 January, as atClockTime() does with any time past
    // midnight.
    static const auto twentyFourHours =
        wholeText(uR"((?<hour>2[0-4]|1\d|0?\d)(:?(?<minute>[0-5]\d))?(:?(?<second>\d\d))?)"_s);
    const QDate day(2000, 1, 1);

    // The pattern knows only capital A, P and M, so "pm" has to be raised before the match.
    if (const auto match = twelveHours.match(text.toUpper()); match.hasMatch())
        return atClockTime(day, timeOf(match, hourOfTwelve(match, preferAfternoon)));
    if (const auto match = twentyFourHours.match(text); match.hasMatch())
        return atClockTime(day, timeOf(match, number(match, u"hour")));
    return {};
}

std::optional<Instant> EuropeanStringToDate(const QString &text)
{
    const QStringList pieces = text.split(u' ');
    // Only a text with exactly one space is read as date and time, and there each field must be
    // all digits.
    if (pieces.size() == 2) {
        const QStringList date = pieces[0].split(u'/');
        const QStringList time = pieces[1].split(u':');
        if (date.size() != 3 || time.size() < 2)
            return std::nullopt;
        return dayAt(
            wholeNumber(date[0]), wholeNumber(date[1]), wholeNumber(date[2]),
            {wholeNumber(time[0]), wholeNumber(time[1]), time.size() > 2 ? wholeNumber(time[2]) : Field(0)});
    }

    const QStringList date = text.split(u'/');
    if (date.size() != 3)
        return std::nullopt;
    // Whatever follows the digits of a field is ignored here: in "5/03/2025 09:05 x" the last
    // field reads as 2025, and the time is midnight.
    return dayAt(leadingNumber(date[0]), leadingNumber(date[1]), leadingNumber(date[2]), {0, 0, 0});
}

} // namespace Calendar::CalendarDateUtilsMobile
