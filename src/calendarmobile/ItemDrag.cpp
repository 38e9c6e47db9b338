/*
 * Moves a copy of the pressed item with the finger, and conceals the original from construction to
 * destruction if the settings say so.
 */
#include "calendarmobile/ItemDrag.h"

#include "calendarmobile/GVCalendarMobile.h"

namespace Calendar {

ItemDrag::ItemDrag(ItemArea &area, ICalendarMobileDataRenderer &pressed, QPointF position)
    : m_area(area)
    , m_grab{*pressed.data(), int(pressed.allParts().indexOf(&pressed)), position}
    , m_copy(std::make_shared<CalendarItemMobile>(m_grab.item))
    , m_renderer(area.calendar().calendarItemRenderer()(area.calendar(), &area))
{
    // The copy is laid out by itself, without the original's overlaps.
    m_copy->intersectionList = {};
    m_renderer->show(m_copy, area.boxesOf(*m_copy));
    if (area.calendar().dragAndDropOriginalItemVisible())
        return;

    // Not setVisible(): a hidden item loses the finger.
    for (ICalendarMobileDataRenderer *part : pressed.allParts()) {
        part->setOpacity(0);
        m_concealed.append(part);
    }
}

ItemDrag::~ItemDrag()
{
    m_renderer->discard();
    for (QQuickItem *part : std::as_const(m_concealed)) {
        // The pointer is null if the part was deleted during the drag.
        if (part)
            part->setOpacity(1);
    }
}

void ItemDrag::moveTo(const Finger &finger)
{
    // Starts from the unchanged grab each time, so rounding does not add up.
    m_area.updateDragRendererDate(*m_copy, m_grab, finger);
    m_renderer->show(m_copy, m_area.boxesOf(*m_copy));
}

} // namespace Calendar
