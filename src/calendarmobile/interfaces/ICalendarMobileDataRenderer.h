#pragma once

#include "calendarmobile/model/Boxes.h"
#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

/// Shows one item. The main renderer owns a further one for each further part of the item: its part after
/// midnight in the hour grid, or its continuation bars in the month grid.
class ICalendarMobileDataRenderer : public TouchArea
{
    Q_OBJECT

public:
    using Factory =
        std::function<ICalendarMobileDataRenderer *(GVCalendarMobile &calendar, QQuickItem *parent)>;

    using TouchArea::TouchArea;

    const CalendarItemPointer &data() const { return m_item; }

    /// Shows the item in these boxes of the parent, of which there is one at least.
    void show(const CalendarItemPointer &item, const Boxes &boxes);

    /// Takes it off the display with its parts, and deletes them once the event at hand is over.
    void discard();

    /// The main renderer, which may be this one.
    ICalendarMobileDataRenderer &primaryItemRenderer() { return m_primary ? *m_primary : *this; }

    /// The main renderer and those of the further parts, in their order.
    QList<ICalendarMobileDataRenderer *> allParts();

protected:
    /// The item, the size or the style may have changed. There is an item.
    virtual void refresh() = 0;

private:
    void showPart(const CalendarItemPointer &item, const std::optional<QRectF> &box);

    CalendarItemPointer m_item;
    ICalendarMobileDataRenderer *m_primary = nullptr;
    QList<ICalendarMobileDataRenderer *> m_furtherParts;
};

} // namespace Calendar
