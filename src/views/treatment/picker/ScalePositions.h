#pragma once

#include "vo/AllRecords.h"

#include <functional>

/// Turns a service package into positions of the current treatment, which must exist.
namespace ScalePositions {

/// None for a line that is left out: a deleted one, or one whose article is unknown.
std::shared_ptr<MedicineVO> articleOf(const std::shared_ptr<ScalePositionVO> &line);

/// The priced and numbered positions for this many packages, not stored yet.
Records<TreatmentPositionVO> build(const ScaleVO &scale, double packages);

/// Stores the positions, each after its own VAT question if one is due. Then brings the VSum line up to
/// date, requests the save and calls `done`.
void add(Records<TreatmentPositionVO> positions, std::function<void()> done);

} // namespace ScalePositions
