#pragma once

#include "calendarmobile/model/DayGrid.h"
#include "calendarmobile/views/ItemArea.h"

namespace Calendar {

/// The all-day area above the hour grid: bars in lanes, and free space to select whole days in.
class DayHeadersMobile : public ItemArea
{
    Q_OBJECT

public:
    DayHeadersMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    qreal preferredHeight() const;
    void refresh(const QRectF &rect);

    Boxes boxesOf(const CalendarItemMobile &item) const override { return grid().barsOf(item); }
    bool allowsDrag() const override { return page().mode() == WEEK_VIEW; }
    void updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                const Finger &finger) override;

protected:
    void draw(Drawing &drawing) const override;
    SelectionStart selectionStart() const override;
    DateRangeMobile rangeBetween(QPointF pressPoint, QPointF movePoint) const override;

private:
    DayGrid grid() const { return {page(), boundingRect(), 1, style().dayHeaders.itemHeight}; }
};

} // namespace Calendar
