/*
 * Works out which days a display mode shows around a date and maps times to those days. The
 * constructor stores the start of each day once, and later lookups search that sorted table
 * instead of converting times. Day numbers off the page are converted when asked for.
 */
#include "calendarmobile/model/Page.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace std::chrono_literals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

DateRangeMobile rangeAround(DisplayMode mode, Instant date)
{
    if (mode == MONTH_VIEW)
        return DateRangeMobile::defineMonthRange(date);
    return mode == WEEK_VIEW ? DateRangeMobile::defineWeekRange(date) : DateRangeMobile::defineDayRange(date);
}

} // namespace

Page::Page(DisplayMode mode, Instant date)
    : m_mode(mode)
    , m_range(rangeAround(mode, date))
    , m_firstDate(m_range.startDate.localDate())
{
    // hasDay is still false for the day being added, so startOf computes it from m_firstDate
    // rather than reading the table.
    for (int day = 0, count = m_range.getDurationInDays(); day < count; ++day)
        m_dayStarts.push_back(startOf(day));
}

Instant Page::startOf(int day) const
{
    return hasDay(day) ? m_dayStarts[day] : startOfDay(date(day));
}

DateRangeMobile Page::wholeDays(int day, int otherDay) const
{
    return {startOf(std::min(day, otherDay)), startOf(std::max(day, otherDay) + 1)};
}

bool Page::shows(const DateRangeMobile &range) const
{
    if (range.startDate >= m_range.startDate)
        return range.startDate <= m_range.endDate;
    // A range that ends exactly when the page starts is not shown.
    return range.endDate > m_range.startDate;
}

Page::Days Page::daysOf(const DateRangeMobile &range) const
{
    const int first = nearestDay(range.startDate);
    // The millisecond keeps an end at 00:00 on the day before: Monday 22:00 to Tuesday 00:00 is
    // one day. An empty range at 00:00 would count 0 and is raised to 1.
    return {first, std::max(1, nearestDay(range.endDate - 1ms) - first + 1)};
}

Instant Page::turn(DisplayMode mode, Instant date, int pages)
{
    const QDate day = date.localDate();
    // Counting from the first of the month keeps short months out of it: 31 January plus one page
    // is 1 February.
    if (mode == MONTH_VIEW)
        return startOfDay(QDate(day.year(), day.month(), 1).addMonths(pages));
    return startOfDay(day.addDays(mode == WEEK_VIEW ? pages * DAYS_BY_WEEK : pages));
}

int Page::nearestDay(Instant time) const
{
    const auto next = std::upper_bound(m_dayStarts.begin(), m_dayStarts.end(), time);
    // The day is the last one that starts at or before the time. Times before the page give day 0,
    // times after it the last day.
    return std::max(0, int(next - m_dayStarts.begin()) - 1);
}

} // namespace Calendar
