#pragma once

#include "calendarmobile/model/Boxes.h"
#include "calendarmobile/model/ItemGrab.h"
#include "calendarmobile/model/Page.h"

namespace Calendar {

/// The geometry of a page's days in rows of a week, with bars in lanes: the month grid and the all-day area.
struct DayGrid
{
    const Page &page;
    QRectF area;
    qreal itemPaddingTop = 0;
    qreal itemHeight = 0;

    int columnCount() const;
    int rowCount() const { return page.dayCount() / columnCount(); }
    qreal cellWidth() const { return area.width() / columnCount(); }
    qreal cellHeight() const { return area.height() / rowCount(); }

    QRectF cell(int day) const;

    /// The day of the cell that is nearest to the point.
    int dayAt(QPointF point) const;

    /// One rectangle for each row that these days touch.
    std::vector<QRectF> rowsOf(Page::Days days) const;

    Boxes barsOf(const CalendarItemMobile &item) const;
    int lanesThatFit(qreal itemPaddingBottom) const;

    /// Moves the copy of a grabbed item by whole days, so that the day which was grabbed lies under the
    /// point. A grab beside the bar counts for its nearest day. Off the page the copy's bar stays where it
    /// last was.
    void drag(CalendarItemMobile &copy, const ItemGrab &grab, QPointF point) const;
};

} // namespace Calendar
