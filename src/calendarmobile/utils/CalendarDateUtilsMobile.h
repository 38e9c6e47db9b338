#pragma once

#include "platform/Instant.h"

/// The calendar's date arithmetic, all of it in local time. DateTexts.h and DateParsing.h hold the rest of
/// this namespace. Dates must be valid unless a function says otherwise.
namespace Calendar::CalendarDateUtilsMobile {

enum Weekday { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

inline constexpr int DAYS_BY_WEEK = 7;
inline constexpr int HOURS_BY_DAY = 24;
inline constexpr int MS_BY_MINUTES = 60'000;
inline constexpr int MS_BY_HOUR = 3'600'000;
inline constexpr int MS_BY_DAY = 86'400'000;

/// The short, medium and long form of a day's date, for a host to choose between. The calendar reads none.
inline constexpr int DAY_DATE_SHORT_FORMAT = 0;
inline constexpr int DAY_DATE_MEDIUM_FORMAT = 1;
inline constexpr int DAY_DATE_LONG_FORMAT = 2;

/// Shared by all calendars of the process, and written by their `firstDayOfWeek`.
inline int FIRST_DAY_OF_WEEK = MONDAY;

/// When the clock on the wall shows this time, by LocalTime::atClock(). Beyond 24 hours and below 0 it
/// carries into other days.
Instant atClockTime(QDate day, std::chrono::milliseconds time);
Instant startOfDay(QDate day);

/// 23:59:59.
Instant endOfDay(QDate day);

/// The same time of day, some calendar days later.
Instant addDays(Instant date, qint64 days);

/// Hours and minutes of the clock as hours: 10.5 for 10:30.
double clockHours(Instant date);

QDate firstDayOfWeek(QDate day);

/// Keeps the hour of the date, but not its minutes.
Instant startOfWeek(Instant date);
Instant endOfWeek(Instant date);
Instant middleOfWeek(Instant date);

/// The place of the date's weekday in the week, from 0.
int getDateDayIndex(Instant date);

/// By ISO 8601, whatever the first day of the week is.
int getWeekNumber(Instant date);

/// The first day of the date's year that lies in week 1.
Instant getFirstDayOfYear(Instant date);
Instant getLastDayOfMonth(Instant date);
int getLastDayOfMonthDate(Instant date);

/// The same day of the next month, or that month's last day.
Instant getNextMonthDate(Instant date);

/// A week later; none when that is in another month.
Instant getNextSameDateInMonth(Instant date);

/// Calendar days from b to a.
int getDaysDifference(Instant a, Instant b);
void removeSecondsAndMilliseconds(Instant &date);

/// Whether the clock shows 00:00, whatever the seconds.
bool isSpecialFullDayDate(Instant date);

/// These four accept missing dates. A lenient day takes in 00:00 of the next one, within the month.
bool isSameDate(Instant a, Instant b);
bool isSameDay(Instant a, Instant b, bool lenient = false);
bool isSameMonth(Instant a, Instant b);
int compareDates(Instant a, Instant b, bool sameDayEqual = false);

/// Whether a lies on the day after that of b.
bool isTommorow(Instant a, Instant b);
bool isDayBefore(Instant a, Instant b);
bool isDayAfter(Instant a, Instant b);

} // namespace Calendar::CalendarDateUtilsMobile
