/*
 * Declares the item area that lies inside the scroll group and moves with it. Its overrides supply
 * the boxes, dates and selection rules for the hours, and scroll the group while a gesture goes
 * on.
 */
#pragma once

#include "calendarmobile/model/HourGrid.h"
#include "calendarmobile/views/ItemArea.h"

namespace Calendar {

class ControllableScollGroup;

/// The hour grid with the timed items. A selection or a drag near its top or bottom edge scrolls it.
class DayCellsMobile : public ItemArea
{
    Q_OBJECT

public:
    DayCellsMobile(GVCalendarMobile &calendar, ControllableScollGroup &scroller);

    void refresh(const QRectF &rect);
    void enableDayViewScroll(bool enable);

    Boxes boxesOf(const CalendarItemMobile &item) const override;
    void updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                const Finger &finger) override;

protected:
    void draw(Drawing &drawing) const override;
    void moved(const Finger &finger) override;

    SelectionStart selectionStart() const override;
    DateRangeMobile rangeBetween(QPointF pressPoint, QPointF movePoint) const override;
    // A finger that selects mustn't flick the grid as well, so the one is off while the other is
    // on.
    void selectionRunningChanged() override { enableDayViewScroll(!isSelecting()); }
    void completeCellClick(CalendarEventMobile &event) override { event.column = computeSelectionColumn(); }

private:
    HourGrid grid() const;
    // Taken from where the selection began, so it keeps its column when the finger strays into
    // another.
    int computeSelectionColumn() const { return grid().columnAt(selectionOrigin().x()); }
    qreal dragYStart(const ItemGrab &grab) const;
    void autoScroll(qreal top, qreal bottom, const Finger &finger);

    ControllableScollGroup &m_scroller;
    // Height in the scene, not in the grid; empty until autoScroll() runs after a reset.
    std::optional<qreal> m_lastFingerY;
    Timer m_scrollPause;
};

} // namespace Calendar
