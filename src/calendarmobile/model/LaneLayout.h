#pragma once

#include "calendarmobile/model/CalendarItemMobile.h"
#include "calendarmobile/model/Page.h"

namespace Calendar {

/// Sets the row, column and length of the bar of an item that the page shows.
void placeBar(CalendarItemMobile &item, const Page &page);

/// Places the bars of a month grid or of the all-day area, each in the lowest lane that is free on all its
/// days, and gives the number of lanes.
int assignLanes(const CalendarItems &items, const Page &page);

} // namespace Calendar
