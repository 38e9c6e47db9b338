#include "calendarmobile/utils/DateParsing.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

#include <QRegularExpression>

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
    return hour % 12 + (half == u"P" ? 12 : 0);
}

} // namespace

Instant isoToDate(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

Instant parseTime(const QString &text, bool preferAfternoon)
{
    static const auto twelveHours = wholeText(
        uR"((?<hour>1[0-2]|[1-9])(:(?<minute>[0-5]\d))?(:(?<second>[0-5]\d))?( ?(?<half>[AP])M?)?)"_s);
    static const auto twentyFourHours =
        wholeText(uR"((?<hour>2[0-4]|1\d|0?\d)(:?(?<minute>[0-5]\d))?(:?(?<second>[0-5]\d))?)"_s);
    const QDate day(2000, 1, 1);

    if (const auto match = twelveHours.match(text.toUpper()); match.hasMatch())
        return atClockTime(day, timeOf(match, hourOfTwelve(match, preferAfternoon)));
    if (const auto match = twentyFourHours.match(text); match.hasMatch())
        return atClockTime(day, timeOf(match, number(match, u"hour")));
    return {};
}

Instant EuropeanStringToDate(const QString &text)
{
    static const QString day = uR"((?<day>\d+)[^/]*/(?<month>\d+)[^/]*/(?<year>\d+))"_s;
    static const auto dayAlone = wholeText(day + u"[^/]*"_s);
    static const auto dayAndTime =
        wholeText(day + uR"( (?<hour>\d+):(?<minute>\d+)(:(?<second>\d+)(:.*)?)?)"_s);

    const bool hasTime = text.count(u' ') == 1;
    const auto match = (hasTime ? dayAndTime : dayAlone).match(text);
    if (!match.hasMatch())
        return {};
    const QDate date = QDate(number(match, u"year"), 1, 1)
                           .addMonths(number(match, u"month") - 1)
                           .addDays(number(match, u"day") - 1);
    return atClockTime(date, hasTime ? timeOf(match, number(match, u"hour")) : 0s);
}

} // namespace Calendar::CalendarDateUtilsMobile
