/*
 * Turns each item's date range into a bar on the page's week grid and stacks bars that share days
 * in lanes, whose index becomes the item's row.
 */
#include "calendarmobile/model/LaneLayout.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

namespace Calendar {

using CalendarDateUtilsMobile::DAYS_BY_WEEK;

void placeBar(CalendarItemMobile &item, const Page &page)
{
    const Page::Days days = page.daysOf(item.dateRange());
    item.weekIndex = days.first / DAYS_BY_WEEK;
    item.dayIndex = days.first % DAYS_BY_WEEK;
    // The bar stops at the end of its week: 4 days from column 5 give dayCount 2, while
    // visibleDays stays 4.
    item.dayCount = std::min(days.count, DAYS_BY_WEEK - item.dayIndex);
    item.visibleDays = days.count;
}

int assignLanes(const CalendarItems &items, const Page &page)
{
    // A bit for each day of the page, which has 42 at most.
    using DaySet = quint64;

    std::vector<DaySet> lanes;
    for (const auto &item : items) {
        placeBar(*item, page);
        // Two days from week 1, column 3 set bits 10 and 11.
        const DaySet days = ((DaySet(1) << item->visibleDays) - 1)
            << (item->weekIndex * DAYS_BY_WEEK + item->dayIndex);
        auto lane =
            std::find_if(lanes.begin(), lanes.end(), [=](DaySet taken) { return (taken & days) == 0; });
        if (lane == lanes.end())
            lane = lanes.insert(lane, 0);
        *lane |= days;
        item->rowIndex = int(lane - lanes.begin());
    }
    return int(lanes.size());
}

} // namespace Calendar
