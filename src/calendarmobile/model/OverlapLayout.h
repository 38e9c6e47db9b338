#pragma once

#include "calendarmobile/model/CalendarItemMobile.h"

namespace Calendar {

/// Gives each of the sorted timed items its slot and its share of the width, so that those which overlap
/// stand side by side. In column mode only items of the same column overlap.
void computeCellsItemsIntersections(const CalendarItems &items, bool columnMode);

} // namespace Calendar
