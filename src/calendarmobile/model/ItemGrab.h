#pragma once

#include "calendarmobile/model/CalendarItemMobile.h"

#include <QPointF>

namespace Calendar {

/// Where the finger took hold of a dragged item.
struct ItemGrab
{
    CalendarItemMobile item; ///< As it was then.
    int part = 0;            ///< 0 for the main renderer.
    QPointF position;        ///< Within that part.
};

} // namespace Calendar
