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

/// Sums the "V" lines of an open treatment into its VSum line, or moves their amounts into the "L" line above
/// them, as the practice has chosen. Requests the save of what it changed.
void calculateVSum(double treatmentId);

} // namespace WendrixUtils
