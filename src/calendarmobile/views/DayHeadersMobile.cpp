/*
 * Handles the all-day items and the selection of whole days above the hour grid. DayGrid does the
 * arithmetic for bars, drags and days; this code feeds it the finger's position in its own
 * coordinates and paints the background, the lines and the selection.
 */
#include "calendarmobile/views/DayHeadersMobile.h"

#include "calendarmobile/GVCalendarMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

DayHeadersMobile::DayHeadersMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : ItemArea(calendar, u"dayHeaders"_s, parent)
{
    setAccessibleName(u"Ganztägige Termine"_s);
}

qreal DayHeadersMobile::preferredHeight() const
{
    // Doesn't depend on the present size, so the parent can ask before it places the area. With 20
    // pixels of free space and 3 lines of 18 it is 74.
    const DayHeadersStyle &headers = style().dayHeaders;
    return headers.freeSpaceHeight + headers.itemHeight * calendar().dataManager().headerLinesCount();
}

void DayHeadersMobile::refresh(const QRectF &rect)
{
    place(rect);
    showItems(calendar().dataManager().visibleHeaderItems());
}

void DayHeadersMobile::updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                              const Finger &finger)
{
    grid().drag(copy, grab, mapFromScene(finger.scenePosition));
}

void DayHeadersMobile::draw(Drawing &drawing) const
{
    const DayHeadersStyle &headers = style().dayHeaders;
    drawing.fill(boundingRect(), headers.backgroundColor);
    drawing.columnLines(boundingRect(), grid().columnCount(), headers.dayBorder.opaque());
    if (const auto selection = computeSelectionRange())
        drawing.fill(grid().rowsOf(page().daysOf(*selection)).front(), headers.selectionBackgroundColor);
}

ItemArea::SelectionStart DayHeadersMobile::selectionStart() const
{
    return calendar().rangeSelectionEnabled() ? SelectionStart::AtOnce : SelectionStart::Never;
}

DateRangeMobile DayHeadersMobile::rangeBetween(QPointF pressPoint, QPointF movePoint) const
{
    // With selection over several days switched off, the press point stands for both ends, so the
    // range stays on the pressed day.
    const QPointF reached = calendar().rangeSelectionOnMultipleDaysEnabled() ? movePoint : pressPoint;
    return page().wholeDays(grid().dayAt(pressPoint), grid().dayAt(reached));
}

} // namespace Calendar
