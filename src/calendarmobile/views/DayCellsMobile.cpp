/*
 * Paints the hour grid with its selection and the line for the present time, and turns finger
 * positions into dates. The arithmetic lies in HourGrid, which grid() builds anew from the current
 * settings at each call. Drags come in through updateDragRendererDate() and selections through
 * moved(); both can end in autoScroll(), which moves the group that this item lies in.
 */
#include "calendarmobile/views/DayCellsMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/views/ControllableScollGroup.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

DayCellsMobile::DayCellsMobile(GVCalendarMobile &calendar, ControllableScollGroup &scroller)
    : ItemArea(calendar, u"dayCells"_s, scroller.content())
    , m_scroller(scroller)
    , m_scrollPause(*calendar.clock())
{
    setAccessibleName(u"Stundenraster"_s);
}

void DayCellsMobile::refresh(const QRectF &rect)
{
    place(rect);
    showItems(calendar().dataManager().visibleCellItems());
}

void DayCellsMobile::enableDayViewScroll(bool enable)
{
    // Also lifts the test on positions that a step() brought in. The last finger position goes
    // too, or the next gesture would be measured against the end of this one.
    m_scroller.setScrollEnabled(enable);
    m_lastFingerY.reset();
}

Boxes DayCellsMobile::boxesOf(const CalendarItemMobile &item) const
{
    return grid().boxesOf(item, style().dayCells.minimumItemHeight);
}

void DayCellsMobile::updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                            const Finger &finger)
{
    const HourGrid hours = grid();
    // Where the item's start would be with the finger here. The scene position is mapped afresh,
    // so scrolling during the drag moves the item along the hours.
    const QPointF top = mapFromScene(finger.scenePosition) - QPointF(0, dragYStart(grab));
    DateRangeMobile range = copy.dateRange();
    range.moveTo(
        hours.dragStart(range, top, calendar().eventTimeStep(), calendar().dragOverDayRangeEnabled()));
    copy.setDateRange(range);
    if (hours.columnMode && calendar().otherColumnDragEnabled())
        copy.column = hours.columnAt(top.x());
    autoScroll(top.y(), top.y() + range.getDurationInHours() * hours.hourHeight, finger);
}

void DayCellsMobile::draw(Drawing &drawing) const
{
    const DayCellsStyle &cells = style().dayCells;
    const HourGrid hours = grid();
    drawing.fill(boundingRect(), cells.backgroundColor);
    for (int column = 0; hours.columnMode && column < page().dayCount() * hours.columnCount; ++column) {
        // Multiples of columnCount are day borders, which columnLines() draws below. With 3
        // columns per day, lines come at 1, 2, 4, 5 and so on.
        if (column % hours.columnCount != 0)
            drawing.verticalLine(column * hours.columnWidth(), 0, height(), cells.borderColumn.opaque());
    }
    for (int hour = hours.startHour; hour <= hours.endHour; ++hour)
        drawing.horizontalLine(hours.yOf(hour), 0, width(), cells.border.opaque());
    drawing.columnLines(boundingRect(), page().dayCount(), cells.border.opaque());

    if (const auto now = hours.nowLine(calendar().clock()->now())) {
        // Inset by half its thickness at both ends of today's column.
        const qreal inset = cells.currentHourBar.thickness / 2;
        drawing.horizontalLine(now->y1(), now->x1() + inset - 1, now->x2() - inset - 1,
                               cells.currentHourBar.opaque());
    }
    if (const auto selection = computeSelectionRange()) {
        for (const QRectF &cell : hours.cellsOf(*selection, computeSelectionColumn()))
            drawing.fill(cell, cells.selectionBackgroundColor);
    }
}

void DayCellsMobile::moved(const Finger &finger)
{
    ItemArea::moved(finger);
    // The hour below the finger counts as selected, so scrolling down starts two hours before the
    // lower edge.
    if (isSelecting() && isUnder(finger))
        autoScroll(finger.position.y(), finger.position.y() + calendar().hourHeight(), finger);
}

ItemArea::SelectionStart DayCellsMobile::selectionStart() const
{
    if (!calendar().rangeSelectionEnabled())
        return SelectionStart::Never;
    // Where a plain drag can already scroll the grid or turn the page, a selection has to wait for
    // a hold.
    const bool hasScroll = m_scroller.maximumScrollPosition() > 0;
    return hasScroll || calendar().swipeNavigationEnabled() ? SelectionStart::AfterHold
                                                            : SelectionStart::AtOnce;
}

DateRangeMobile DayCellsMobile::rangeBetween(QPointF pressPoint, QPointF movePoint) const
{
    return grid().selection(pressPoint, movePoint, calendar().rangeSelectionOnMultipleDaysEnabled());
}

HourGrid DayCellsMobile::grid() const
{
    return {.page = page(),
            .width = width(),
            .hourHeight = std::max(1, int(calendar().hourHeight())),
            .startHour = calendar().startHour(),
            .endHour = calendar().endHour(),
            .columnMode = calendar().columnModeEnabled(),
            .columnCount = calendar().columnCount()};
}

/// How far the finger is below the item's start, which may lie above the part that it holds.
qreal DayCellsMobile::dragYStart(const ItemGrab &grab) const
{
    const int itemHour = int(clockHours(grab.item.dateRange().startDate));
    // Here part counts the days into the item. One that starts at 22:00 and is held in part 1, in
    // a grid from 0, has 24 + 0 - 22 = 2 hours above. A start below the grid's top, held in part
    // 0, gives a negative number, taken as 0.
    const int hoursAbove = grab.part * HOURS_BY_DAY + calendar().startHour() - itemHour;
    return grab.position.y() + std::max(0, hoursAbove) * calendar().hourHeight();
}

void DayCellsMobile::autoScroll(qreal top, qreal bottom, const Finger &finger)
{
    // On the screen: within the grid, each step would look like a move that asks for the next.
    const qreal fingerY = finger.scenePosition.y();
    // Without an earlier position the direction is 0, so the first call after a reset doesn't
    // scroll. The position is stored even if the pause below still runs.
    const qreal direction = fingerY - std::exchange(m_lastFingerY, fingerY).value_or(fingerY);

    const qreal step = calendar().hourHeight();
    const qreal position = m_scroller.verticalScrollPosition();
    // With hours of 40 pixels and 200 to 600 in view, scrolling starts when the bottom passes 560
    // on the way down, or the top passes 240 on the way up.
    const bool isAtBottom = direction > 0 && bottom > position + m_scroller.height() - step;
    const bool isAtTop = direction < 0 && top < position + step;
    if (m_scrollPause.isActive() || !(isAtBottom || isAtTop))
        return;
    m_scroller.step(isAtBottom ? step : -step);
    // The timer does nothing but run: until it ends, further moves can't step again.
    m_scrollPause.start(250ms, [] {});
}

} // namespace Calendar
