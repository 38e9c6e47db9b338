#pragma once

#include "calendarmobile/skins/CalendarStyle.h"

/// The calendar in the app's colours and type, with the sizes of the device's style group.
Calendar::CalendarStyle scheduleStyle();
