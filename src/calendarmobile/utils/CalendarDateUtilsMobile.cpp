/*
 * Splits an instant into its local calendar day and its time on the clock, changes one of them,
 * and joins them again in atClockTime(). Because days are counted on the calendar and not as 24
 * hours, results keep their clock time across a change to or from summer time. Week functions also
 * depend on the shared FIRST_DAY_OF_WEEK, so the same date can give another result once that is
 * changed.
 */
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

#include "platform/LocalTime.h"

using namespace std::chrono;

namespace Calendar::CalendarDateUtilsMobile {

namespace {

milliseconds timeOfDay(Instant date)
{
    return milliseconds(date.toLocalTime().time().msecsSinceStartOfDay());
}

Instant movedToDay(Instant date, QDate day)
{
    return atClockTime(day, timeOfDay(date));
}

int dayIndex(QDate day)
{
    // Qt counts Monday as 1 and Sunday as 7. With weeks from Monday, Sunday gives (7 - 1 + 7) % 7
    // = 6; with weeks from Sunday, which is 0 here, the modulo turns 14 into 0.
    return (day.dayOfWeek() - FIRST_DAY_OF_WEEK + DAYS_BY_WEEK) % DAYS_BY_WEEK;
}

} // namespace

Instant atClockTime(QDate day, milliseconds time)
{
    // Rounding down keeps the remainder within a day for negative times too: -1h is carried as -1
    // day and 23:00, 25h as 1 day and 01:00.
    const auto carried = floor<days>(time);
    const QTime clock = QTime::fromMSecsSinceStartOfDay(int((time - carried).count()));
    return LocalTime::atClock(day.addDays(carried.count()), clock);
}

Instant startOfDay(QDate day)
{
    return atClockTime(day, 0h);
}

Instant endOfDay(QDate day)
{
    return atClockTime(day, 24h - 1s);
}

Instant addDays(Instant date, qint64 days)
{
    // Zero days return the very same instant. Going through the clock time could pick the other of
    // two equal readings in the hour that repeats when summer time ends.
    return days == 0 ? date : movedToDay(date, date.localDate().addDays(days));
}

double clockHours(Instant date)
{
    return double(floor<minutes>(timeOfDay(date)).count()) / 60;
}

QDate firstDayOfWeek(QDate day)
{
    return day.addDays(-dayIndex(day));
}

Instant startOfWeek(Instant date)
{
    return atClockTime(firstDayOfWeek(date.localDate()), floor<hours>(timeOfDay(date)));
}

Instant endOfWeek(Instant date)
{
    return endOfDay(firstDayOfWeek(date.localDate()).addDays(DAYS_BY_WEEK - 1));
}

Instant middleOfWeek(Instant date)
{
    return addDays(startOfWeek(date), 3);
}

int getDateDayIndex(Instant date)
{
    return dayIndex(date.localDate());
}

int getWeekNumber(Instant date)
{
    return date.localDate().weekNumber();
}

Instant getFirstDayOfYear(Instant date)
{
    QDate day(date.localDate().year(), 1, 1);
    // 1 January can belong to the last week of the year before: in 2021 it lies in week 53, and
    // the loop stops at 4 January.
    while (day.weekNumber() != 1)
        day = day.addDays(1);
    return movedToDay(date, day);
}

Instant getLastDayOfMonth(Instant date)
{
    const QDate day = date.localDate();
    return movedToDay(date, QDate(day.year(), day.month(), day.daysInMonth()));
}

int getLastDayOfMonthDate(Instant date)
{
    return date.localDate().daysInMonth();
}

Instant getNextMonthDate(Instant date)
{
    return movedToDay(date, date.localDate().addMonths(1));
}

Instant getNextSameDateInMonth(Instant date)
{
    const Instant next = addDays(date, DAYS_BY_WEEK);
    // Callers can step through a weekday's dates in a month until they get an invalid date.
    return isSameMonth(date, next) ? next : Instant();
}

int getDaysDifference(Instant a, Instant b)
{
    return int(b.localDate().daysTo(a.localDate()));
}

void removeSecondsAndMilliseconds(Instant &date)
{
    const milliseconds sinceEpoch(date.toMSecsSinceEpoch());
    // Rounding down leaves a remainder of 0 or more even before 1970, so the date only ever moves
    // back.
    date = date - (sinceEpoch - floor<minutes>(sinceEpoch));
}

bool isSpecialFullDayDate(Instant date)
{
    return timeOfDay(date) < 1min;
}

bool isSameDate(Instant a, Instant b)
{
    return a == b;
}

bool isSameDay(Instant a, Instant b, bool lenient)
{
    if (!isSameMonth(a, b))
        return false;
    const int difference = getDaysDifference(b, a);
    // The later of two neighbouring days must read 00:00: 5 March 18:00 and 6 March 00:00 count as
    // one day, 6 March 00:01 does not.
    return difference == 0 || (lenient && std::abs(difference) == 1 && isSpecialFullDayDate(std::max(a, b)));
}

bool isSameMonth(Instant a, Instant b)
{
    const QDate first = a.localDate();
    const QDate second = b.localDate();
    // Two missing dates are not in the same month, and through this check not on the same day
    // either.
    return a.isValid() && b.isValid() && first.year() == second.year() && first.month() == second.month();
}

int compareDates(Instant a, Instant b, bool sameDayEqual)
{
    if (a == b || (sameDayEqual && isSameDay(a, b)))
        return 0;
    return a < b ? -1 : 1;
}

bool isTommorow(Instant a, Instant b)
{
    return getDaysDifference(a, b) == 1;
}

bool isDayBefore(Instant a, Instant b)
{
    return getDaysDifference(a, b) < 0;
}

bool isDayAfter(Instant a, Instant b)
{
    return getDaysDifference(a, b) > 0;
}

} // namespace Calendar::CalendarDateUtilsMobile
