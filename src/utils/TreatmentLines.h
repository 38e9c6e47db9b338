#pragma once

#include "vo/TreatmentPositionVO.h"

// The rules over all positions of one treatment.
namespace WendrixUtils {

/// The stored positions of a treatment, deleted ones included, by running number.
Records<TreatmentPositionVO> positionsOfTreatment(double treatmentId);

/// The next multiple of 10 after the running numbers of the current treatment, or of the fast entry.
int getNextTreatmentLineNo(bool fastEntry);

/// Whether no other position of the current treatment, or of the fast entry, has this running number.
bool isTreatmentLineNoValid(double positionId, int lineNo, bool fastEntry = false);

/// Adds a new position to the fast entry, or gives it a temporary key, stores it and requests the save.
void addPosition(const std::shared_ptr<TreatmentPositionVO> &position, bool fastEntry);

/// Whether the practice has a VSum line in each treatment with "V" lines.
bool keepsVSumLine();

/// Sums the "V" lines of an open treatment into its VSum line, or moves their amounts into the "L" line above
/// them, as the practice has chosen. Requests the save of what it changed.
void calculateVSum(double treatmentId);

} // namespace WendrixUtils
