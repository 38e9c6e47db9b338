#pragma once

#include "platform/Instant.h"

#include <optional>

/// Dates from texts. Each function gives none for a text that it cannot read.
namespace Calendar::CalendarDateUtilsMobile {

/// "2025-03-05T09:05:07.25", in universal time when a "Z" follows.
Instant isoToDate(const QString &text);

/// "7", "5:30 pm", "1430" or "9:05:30" as a time on 1 January 2000. `preferAfternoon` reads a bare 1 to 6
/// as 13 to 18 o'clock.
Instant parseTime(const QString &text, bool preferAfternoon = false);

/// "5/03/2025", optionally followed by " 09:05" or " 09:05:07". None for a text of another shape, and an
/// invalid date when a field of the right shape is no number.
std::optional<Instant> EuropeanStringToDate(const QString &text);

} // namespace Calendar::CalendarDateUtilsMobile
