#pragma once

#include "calendarmobile/model/Page.h"

/// The calendar's date texts. They are German whatever the device's locale is.
namespace Calendar::CalendarDateUtilsMobile {

QString getDateFormatString();                              ///< "DD.MM.YYYY"
QString getDateToString(Instant date);                      ///< "05.03.2025"
QString getCompleteDateTimeToString(Instant date);          ///< "05.03.2025 09:05 07s 250"
QString getFullDateAndTimeToString(Instant date);           ///< "05.03.2025 09:05"
QString getFullDateAndTimeToEuropeanString(Instant date);   ///< "5/03/2025 09:05"
QString getDateRangeToString(const DateRangeMobile &range); ///< "3-9 März 2025"
QString getYearMonthToString(Instant date);                 ///< "März"
QString getMonthAndYearToString(Instant date);              ///< "März 2025"
QString getMonthCellDayToString(Instant date);              ///< "5 Mi"
QString getFullDayToStringByDayNumber(int weekday);         ///< "Sonntag" for 0
QString getHourToString(Instant date);                      ///< "09:05"
QString getHourToString(QTime time);
QString getFullDayMonthYearToString(Instant date); ///< "Mittwoch 5 März 2025"
QString getFullYearToString(Instant date);         ///< "2025"

/// "Mi"; in the day view the full date.
QString getDayHeaderDateToString(DisplayMode mode, Instant date);

/// "Mit" in the month view, "M5" in the week view, the full date in the day view.
QString getDayHeaderDayToStringByDayNumber(DisplayMode mode, Instant date);

/// "1h02mn05s"
QString convertTimeInSecondsToString(double seconds, bool withoutSeconds = false);

/// "62:05"
QString convertTimeInSecondsToMinutesSecondsString(double seconds);

} // namespace Calendar::CalendarDateUtilsMobile
