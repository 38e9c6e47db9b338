#pragma once

#include "calendarmobile/views/ItemArea.h"

#include <QPointer>

namespace Calendar {

/// One drag of an item. While it lives, a copy of the item with a renderer of its own follows the finger.
class ItemDrag
{
    Q_DISABLE_COPY_MOVE(ItemDrag)

public:
    /// `position` is the finger's within the pressed renderer.
    ItemDrag(ItemArea &area, ICalendarMobileDataRenderer &pressed, QPointF position);
    ~ItemDrag();

    ItemArea &area() const { return m_area; }
    const CalendarItemMobile &copy() const { return *m_copy; }
    ICalendarMobileDataRenderer *renderer() const { return m_renderer; }

    void moveTo(const Finger &finger);

private:
    ItemArea &m_area;
    const ItemGrab m_grab;
    const CalendarItemPointer m_copy;
    ICalendarMobileDataRenderer *const m_renderer;
    QList<QPointer<QQuickItem>> m_concealed;
};

} // namespace Calendar
