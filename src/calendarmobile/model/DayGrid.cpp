/*
 * Maps between day numbers of a page, counted from 0, and rectangles in rows of seven days. Bars
 * and grabs share one way of splitting a run of days at the row ends, so that the index of a bar
 * also names its part when it is dragged.
 */
#include "calendarmobile/model/DayGrid.h"

#include "calendarmobile/model/LaneLayout.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

#include <cmath>
#include <limits>

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

Page::Days daysOf(const CalendarItemMobile &item)
{
    return {item.weekIndex * DAYS_BY_WEEK + item.dayIndex, item.visibleDays};
}

std::vector<Page::Days> splitIntoRows(Page::Days days)
{
    std::vector<Page::Days> rows;
    // Days 12 to 15 start in column 5, so the first row takes 2 of them, {12, 2}, and the next the
    // rest, {14, 2}.
    for (int day = days.first, end = days.first + days.count; day < end; day += rows.back().count)
        rows.push_back({day, std::min(end - day, DAYS_BY_WEEK - day % DAYS_BY_WEEK)});
    return rows;
}

int nearestIndex(qreal offset, qreal size, int count)
{
    return size > 0 ? int(std::clamp(offset / size, 0.0, count - 1.0)) : 0;
}

} // namespace

int DayGrid::columnCount() const
{
    // A page shorter than a week has one row with as many columns as days; rowCount() relies on
    // this.
    return std::min(page.dayCount(), DAYS_BY_WEEK);
}

QRectF DayGrid::cell(int day) const
{
    const int row = day / DAYS_BY_WEEK;
    return {area.x() + day % DAYS_BY_WEEK * cellWidth(), area.y() + row * cellHeight(), cellWidth(),
            cellHeight()};
}

int DayGrid::dayAt(QPointF point) const
{
    return nearestIndex(point.y() - area.y(), cellHeight(), rowCount()) * DAYS_BY_WEEK
        + nearestIndex(point.x() - area.x(), cellWidth(), columnCount());
}

std::vector<QRectF> DayGrid::rowsOf(Page::Days days) const
{
    std::vector<QRectF> rows;
    for (const Page::Days &row : splitIntoRows(days))
        rows.emplace_back(cell(row.first).topLeft(), QSizeF(row.count * cellWidth(), cellHeight()));
    return rows;
}

Boxes DayGrid::barsOf(const CalendarItemMobile &item) const
{
    Boxes bars;
    for (const QRectF &row : rowsOf(daysOf(item)))
        bars.push_back(
            QRectF(row.x(), row.y() + itemPaddingTop + item.rowIndex * itemHeight, row.width(), itemHeight));
    return bars;
}

int DayGrid::lanesThatFit(qreal itemPaddingBottom) const
{
    // Truncated; a value beyond an int's range holds every lane there is.
    const qreal lanes = (cellHeight() - itemPaddingTop - itemPaddingBottom) / itemHeight;
    // Written as a negation so that a NaN height gives 0 as well.
    if (!(itemHeight > 0) || !std::isfinite(lanes) || lanes <= 0)
        return 0;
    return int(std::min(lanes, qreal(std::numeric_limits<int>::max())));
}

void DayGrid::drag(CalendarItemMobile &copy, const ItemGrab &grab, QPointF point) const
{
    // Everything is worked out from grab.item, not from the copy, so repeated moves do not add up.
    // If part 1 of days 12 to 15 is grabbed 1.5 cells in, the grabbed day is 15; a point over day
    // 17 moves the start by 2 days.
    const Page::Days bar = splitIntoRows(daysOf(grab.item))[grab.part];
    const int grabbedDay = bar.first + nearestIndex(grab.position.x(), cellWidth(), bar.count);

    DateRangeMobile range = grab.item.dateRange();
    range.moveTo(addDays(range.startDate, dayAt(point) - grabbedDay));
    copy.setDateRange(range);
    if (page.shows(range))
        placeBar(copy, page);
}

} // namespace Calendar
