/*
 * Gives items their display order and decides, whenever the dates are set, whether an item counts
 * as all-day, which that order then uses.
 */
#include "calendarmobile/model/CalendarItemMobile.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace std::chrono_literals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

template <class Value>
int compareWithMissingLast(const Value &a, bool aMissing, const Value &b, bool bMissing)
{
    // Two missing values are equal; a single one goes last.
    if (aMissing || bMissing)
        return int(aMissing) - int(bMissing);
    return int(a > b) - int(a < b);
}

} // namespace

int CalendarItemMobile::compareCalendarItemByDate(const CalendarItemMobile &a, const CalendarItemMobile &b)
{
    if (const int order = compareDates(a.m_dateRange.startDate, b.m_dateRange.startDate))
        return order;
    if (a.m_allDay != b.m_allDay)
        return a.m_allDay ? -1 : 1;
    if (const int order = compareDates(a.m_dateRange.endDate, b.m_dateRange.endDate))
        return order;
    // The host's verdict is final: even on 0, colour and label are not consulted.
    if (itemSameDatesCompareFunction)
        return itemSameDatesCompareFunction(a.calendarObject, b.calendarObject);
    // NaN is neither greater nor smaller than a number, so unmarked it would pass as equal to
    // every colour and spoil the sorting.
    if (const int order = compareWithMissingLast(a.color, std::isnan(a.color), b.color, std::isnan(b.color)))
        return order;
    return compareWithMissingLast(a.label, a.label.isNull(), b.label, b.label.isNull());
}

void CalendarItemMobile::setDateRange(const DateRangeMobile &range)
{
    // No day is shorter than this, which spares most items the look at their local times.
    constexpr auto shortestDay = 22h;

    m_dateRange = range;
    // A 23-hour day at a clock change is all-day if both ends pass the check.
    m_allDay = range.duration() >= 24h
        || (range.duration() >= shortestDay && isSpecialFullDayDate(range.startDate)
            && isSpecialFullDayDate(range.endDate));
}

} // namespace Calendar
