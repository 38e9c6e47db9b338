#pragma once

#include "vo/TreatmentPositionVO.h"

/// Moving the whole net amount of one stored position onto another of the same treatment.
namespace AmountTransfer {

/// The lines that may take the amount, by running number. Text lines, deleted lines and the VSum line neither
/// give nor take one.
Records<TreatmentPositionVO> targetsOf(const TreatmentPositionVO &source);

enum class Verdict { Allowed, HigherTax, LowerTax, OtherCompany };

/// What the tax rules say to the move; the two rates are the target's.
Verdict check(const TreatmentPositionVO &source, const TreatmentPositionVO &target);

/// Checks no tax rule. Moves nothing where the treatment or one of its lines holds back a change of the
/// practice (WendrixUtils::ChangedRecords), which the user is told; returns whether it moved. Requests the
/// save.
bool move(TreatmentPositionVO &source, TreatmentPositionVO &target);

} // namespace AmountTransfer
