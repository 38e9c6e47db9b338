#pragma once

#include <QRectF>

#include <optional>
#include <vector>

namespace Calendar {

/// Where the parts of one item are drawn: first the main part, then the midnight part or the continuation
/// bars. A part that is out of sight has no box.
using Boxes = std::vector<std::optional<QRectF>>;

} // namespace Calendar
