/*
 * Lays out the month's cells, week bar and item bars, and turns touches into ranges of whole days.
 * refresh() divides the visible items into those whose lane fits, which get renderers, and the
 * rest, which are counted for each day. Layout, drawing and hit testing all take their geometry
 * from grid(), which is built anew from the current page, size and style. The selection itself
 * runs in ItemArea, which calls the overrides here.
 */
#include "calendarmobile/views/MonthViewMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/views/MonthDayCellMobile.h"
#include "calendarmobile/views/MonthWeekBarMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using CalendarDateUtilsMobile::DAYS_BY_WEEK;

MonthViewMobile::MonthViewMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : ItemArea(calendar, u"monthView"_s, parent)
    , m_weekBar(new MonthWeekBarMobile(calendar, this))
{
    // Made once for the largest page, six weeks or 42 cells; refreshCells() hides those the page
    // does not need.
    for (int day = 0; day < MonthWeekBarMobile::maxRowCount * DAYS_BY_WEEK; ++day)
        m_monthDayCells.push_back(new MonthDayCellMobile(*this, day));
}

void MonthViewMobile::refresh(const QRectF &rect)
{
    // Must come before grid(), which reads the bounds of this item.
    place(rect);
    const DayGrid days = grid();
    m_lanes = days.lanesThatFit(style().monthView.itemPaddingBottom);
    m_weekBar->setVisible(calendar().weekBarVisible());
    m_weekBar->refresh({0, 0, days.area.left(), height()}, days.rowCount());

    CalendarItems shown;
    std::vector<int> notDisplayedCounts(page().dayCount());
    for (const auto &item : calendar().visibleItems()) {
        // Lanes count from 0: if 3 fit, rowIndex 2 is shown and rowIndex 3 is only counted.
        if (item->rowIndex < m_lanes) {
            shown.push_back(item);
            continue;
        }
        // An item counts on each day it covers: week 1, day 2 and three visible days raise entries
        // 9, 10 and 11. These must lie within the page, as the vector is not range-checked.
        for (int day = 0; day < item->visibleDays; ++day)
            ++notDisplayedCounts[item->weekIndex * DAYS_BY_WEEK + item->dayIndex + day];
    }
    refreshCells(notDisplayedCounts);
    showItems(shown);
}

void MonthViewMobile::updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                             const Finger &finger)
{
    grid().drag(copy, grab, mapFromScene(finger.scenePosition));
}

void MonthViewMobile::draw(Drawing &drawing) const
{
    const MonthViewStyle &view = style().monthView;
    const DayGrid days = grid();
    drawing.fill(days.area, view.backgroundColor);
    drawing.columnLines(days.area, DAYS_BY_WEEK, view.dayCellBorder);
    drawing.verticalLine(width(), 0, height(), view.dayCellBorder);
    for (int row = 0; row <= days.rowCount(); ++row)
        drawing.horizontalLine(row * days.cellHeight(), days.area.left(), width(), view.dayCellBorder);

    const auto highlight = [&](QDate date, const Panel &panel) {
        // Skips an unset date, such as m_today before the first refresh, and days off the page.
        if (date.isValid() && page().hasDay(page().dayOf(date)))
            drawing.panel(days.cell(page().dayOf(date)), panel);
    };
    highlight(m_today, view.todayDayCell);
    // Drawn after today, so it lies on top when both are the same day.
    highlight(calendar().monthSelectedDate().localDate(), view.selectedDateCell);

    if (const auto selection = computeSelectionRange()) {
        for (const QRectF &row : days.rowsOf(page().daysOf(*selection)))
            drawing.fill(row, view.selectionBackgroundColor);
    }
}

ItemArea::SelectionStart MonthViewMobile::selectionStart() const
{
    // With swiping on, a quick sideways move has to stay free for the swipe, so a range needs a
    // hold first.
    return calendar().swipeNavigationEnabled() ? SelectionStart::AfterHold : SelectionStart::AtOnce;
}

DateRangeMobile MonthViewMobile::rangeBetween(QPointF pressPoint, QPointF movePoint) const
{
    // Without range selection the move is ignored: pressing day 3 and dragging to day 5 still
    // gives day 3 alone.
    const QPointF reached = calendar().rangeSelectionEnabled() ? movePoint : pressPoint;
    return page().wholeDays(grid().dayAt(pressPoint), grid().dayAt(reached));
}

bool MonthViewMobile::extendsSelection(const Finger &finger) const
{
    // Only a day cell directly under the finger extends the range. Over anything else it keeps the
    // last day reached.
    return qobject_cast<MonthDayCellMobile *>(targetUnder(finger));
}

void MonthViewMobile::completeCellClick(CalendarEventMobile &event)
{
    // The cell of the press, however far the range went. It needs the selection, so it must run
    // before the reset.
    event.relatedObject = m_monthDayCells[grid().dayAt(selectionOrigin())];
}

DayGrid MonthViewMobile::grid() const
{
    const MonthViewStyle &view = style().monthView;
    // A visible week bar takes its width from the left of the grid; a hidden one leaves 0, which
    // refresh() also hands to the bar as its width.
    const qreal left = calendar().weekBarVisible() ? style().monthWeekBar.weekBarWidth : 0;
    return {page(), boundingRect().adjusted(left, 0, 0, 0), view.itemPaddingTop, view.itemHeight};
}

void MonthViewMobile::refreshCells(const std::vector<int> &notDisplayedCounts)
{
    // Kept for draw(), so the cells and the highlight agree on today until the next refresh.
    m_today = calendar().clock()->now().localDate();
    const int month = calendar().currentDate().localDate().month();
    const DayGrid days = grid();
    for (int day = 0; day < int(m_monthDayCells.size()); ++day) {
        MonthDayCellMobile &cell = *m_monthDayCells[day];
        const QDate date = page().date(day);
        cell.setVisible(page().hasDay(day));
        // A page of 35 days has no counts for cells 35 to 41, so these are hidden and not
        // refreshed.
        if (page().hasDay(day))
            cell.refresh(days.cell(day),
                         {date, date == m_today, date.month() != month, notDisplayedCounts[day]});
    }
}

} // namespace Calendar
