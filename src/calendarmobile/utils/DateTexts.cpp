/*
 * Builds each text from a Qt date pattern and one fixed German locale, after converting the
 * instant to local time. Longer texts are joined from shorter ones, so a change to the date or
 * hour form also shows in the texts that contain it. The durations at the end are plain arithmetic
 * on seconds and use no locale.
 */
#include "calendarmobile/utils/DateTexts.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace Calendar::CalendarDateUtilsMobile {

namespace {

const QLocale &german()
{
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

QString format(Instant date, QStringView pattern)
{
    return german().toString(date.toLocalTime(), pattern);
}

// The locale's own short names end in a full stop.
QString shortWeekday(Instant date)
{
    // The full name is cut instead: "Mittwoch" gives "Mi".
    return format(date, u"dddd").left(2);
}

QString twoDigits(double number)
{
    // The shortest exact form keeps fractions without adding zeros: 5 gives "05", 5.25 gives
    // "05.25" and 12 stays "12".
    return QString(number < 10 ? u"0"_s : QString())
        + QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace

QString getDateFormatString()
{
    return u"DD.MM.YYYY"_s;
}

QString getDateToString(Instant date)
{
    return format(date, u"dd.MM.yyyy");
}

QString getCompleteDateTimeToString(Instant date)
{
    // The quoted s is a literal letter; unquoted it would be read as seconds again.
    return getFullDateAndTimeToString(date) + format(date, u" ss's' zzz");
}

QString getFullDateAndTimeToString(Instant date)
{
    return getDateToString(date) + u' ' + getHourToString(date);
}

QString getFullDateAndTimeToEuropeanString(Instant date)
{
    return format(date, u"d/MM/yyyy HH:mm");
}

QString getDateRangeToString(const DateRangeMobile &range)
{
    return format(range.startDate, u"d") + format(range.endDate, u"-d MMMM yyyy");
}

QString getYearMonthToString(Instant date)
{
    return format(date, u"MMMM");
}

QString getMonthAndYearToString(Instant date)
{
    return format(date, u"MMMM yyyy");
}

QString getMonthCellDayToString(Instant date)
{
    return format(date, u"d ") + shortWeekday(date);
}

QString getFullDayToStringByDayNumber(int weekday)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7, so only a Sunday given as 0 needs
    // translating.
    return german().dayName(weekday == 0 ? Qt::Sunday : weekday);
}

QString getHourToString(Instant date)
{
    return getHourToString(date.toLocalTime().time());
}

QString getHourToString(QTime time)
{
    return german().toString(time, u"HH:mm");
}

QString getFullDayMonthYearToString(Instant date)
{
    return format(date, u"dddd d MMMM yyyy");
}

QString getFullYearToString(Instant date)
{
    return format(date, u"yyyy");
}

QString getDayHeaderDateToString(DisplayMode mode, Instant date)
{
    return mode == DAY_VIEW ? getFullDayMonthYearToString(date) : shortWeekday(date);
}

QString getDayHeaderDayToStringByDayNumber(DisplayMode mode, Instant date)
{
    if (mode == DAY_VIEW)
        return getFullDayMonthYearToString(date);
    const QString weekday = format(date, u"dddd");
    // For Wednesday 5 March the month view gets "Mit"; otherwise the first letter and the day of
    // the month give "M5".
    return mode == MONTH_VIEW ? weekday.left(3) : weekday.left(1) + format(date, u"d");
}

QString convertTimeInSecondsToString(double seconds, bool withoutSeconds)
{
    const int hours = int(seconds / 3600);
    // 3725 seconds are 62 whole minutes, of which 2 remain beside the hour: "1h02mn05s". Minutes
    // are padded only after hours, so 65 seconds give "1mn05s".
    const int minutes = int(seconds / 60) % 60;
    QString text;
    if (hours > 0)
        text = u"%1h%2mn"_s.arg(hours).arg(twoDigits(minutes));
    else if (minutes > 0)
        text = u"%1mn"_s.arg(minutes);
    // Below a minute the text is still empty here, so 45 seconds give "45s", or nothing at all
    // without seconds.
    return withoutSeconds ? text : text + twoDigits(std::fmod(seconds, 60)) + u's';
}

QString convertTimeInSecondsToMinutesSecondsString(double seconds)
{
    // The minutes are rounded down before formatting, or their fraction would be printed too.
    return twoDigits(std::floor(seconds / 60)) + u':' + twoDigits(std::fmod(seconds, 60));
}

} // namespace Calendar::CalendarDateUtilsMobile
