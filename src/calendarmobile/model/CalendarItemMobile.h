#pragma once

#include "calendarmobile/interfaces/CalendarDataProvider.h"
#include "calendarmobile/model/DateRangeMobile.h"

#include <functional>
#include <limits>

namespace Calendar {

/// Where a timed item stands among those that overlap it.
struct IntersectionListMobile
{
    double sizeFactor = 1; ///< Its share of the column's width.
    int position = 0;      ///< Its slot from the left, from 1; 0 until it is placed.
};

/// What the calendar knows of one data object, and where the layout has put it on the page.
class CalendarItemMobile
{
public:
    using CompareFunction = std::function<int(const DataObject &, const DataObject &)>;

    /// Decides between items with equal dates, for all calendars of the process.
    static inline CompareFunction itemSameDatesCompareFunction;

    /// By start, all-day before timed, by end, and then by the function above or else by colour and label.
    static int compareCalendarItemByDate(const CalendarItemMobile &a, const CalendarItemMobile &b);

    const DateRangeMobile &dateRange() const { return m_dateRange; }
    void setDateRange(const DateRangeMobile &range);

    /// Whether it lasts 24 hours or more, or from one midnight to the next.
    bool isAllDay() const { return m_allDay; }

    DataObject calendarObject;
    QString label;
    double color = std::numeric_limits<double>::quiet_NaN(); ///< 0xRRGGBB, or NaN for none.
    int column = 0;                                          ///< -1 for one that the calendar lacks.

    int rowIndex = 0;    ///< The lane of its bar.
    int weekIndex = 0;   ///< The row of its first day on the page.
    int dayIndex = 0;    ///< The column of that day.
    int dayCount = 1;    ///< Its days in that row.
    int visibleDays = 1; ///< Its days in all rows.
    IntersectionListMobile intersectionList;

private:
    DateRangeMobile m_dateRange;
    bool m_allDay = false;
};

using CalendarItemPointer = std::shared_ptr<CalendarItemMobile>;
using CalendarItems = std::vector<CalendarItemPointer>;

} // namespace Calendar
