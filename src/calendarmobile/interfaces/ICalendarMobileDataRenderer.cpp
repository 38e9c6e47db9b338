/*
 * Spreads one item over a main renderer and as many further ones as it has additional boxes,
 * reusing those that exist and discarding the surplus.
 */
#include "calendarmobile/interfaces/ICalendarMobileDataRenderer.h"

#include "calendarmobile/GVCalendarMobile.h"

namespace Calendar {

void ICalendarMobileDataRenderer::show(const CalendarItemPointer &item, const Boxes &boxes)
{
    showPart(item, boxes.front());

    const qsizetype furtherCount = qsizetype(boxes.size()) - 1;
    // Three boxes need two further parts, so a third one is dropped from the end.
    while (m_furtherParts.size() > furtherCount)
        m_furtherParts.takeLast()->discard();
    while (m_furtherParts.size() < furtherCount) {
        m_furtherParts.append(calendar().calendarItemRenderer()(calendar(), parentItem()));
        // Lets allParts() give the whole item, whichever part was pressed.
        m_furtherParts.last()->m_primary = this;
    }
    for (qsizetype index = 0; index < furtherCount; ++index)
        m_furtherParts[index]->showPart(item, boxes[index + 1]);
}

void ICalendarMobileDataRenderer::discard()
{
    cancel();
    // The list is emptied before its parts are discarded, so it holds no pointer to a dying part.
    for (ICalendarMobileDataRenderer *part : std::exchange(m_furtherParts, {}))
        part->discard();
    m_item = nullptr;
    m_primary = nullptr;
    setParentItem(nullptr);
    deleteLater();
}

QList<ICalendarMobileDataRenderer *> ICalendarMobileDataRenderer::allParts()
{
    ICalendarMobileDataRenderer &primary = primaryItemRenderer();
    return QList{&primary} + primary.m_furtherParts;
}

void ICalendarMobileDataRenderer::showPart(const CalendarItemPointer &item, const std::optional<QRectF> &box)
{
    // What the finger pressed is no longer there.
    if (m_item
        && (m_item->calendarObject != item->calendarObject || m_item->dateRange() != item->dateRange()))
        cancel();

    // Stored after cancel(), which thus still finds the old item, and also when there is no box.
    m_item = item;
    setVisible(box.has_value());
    if (box) {
        place(*box);
        refresh();
    }
}

} // namespace Calendar
