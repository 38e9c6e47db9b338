#pragma once

#include "views/treatment/position/PositionFields.h"

namespace PositionChecks {

struct Failure
{
    QString title;
    QString text;
};

/// The first reason why the fields cannot be saved into this position.
std::optional<Failure> firstFailure(const PositionFields &fields, const TreatmentPositionVO &position,
                                    bool fastEntry);

/// Whether the position may take this running number, in the current treatment or in the fast entry.
bool isLineNoFree(const TreatmentPositionVO &position, int lineNo, bool fastEntry);

} // namespace PositionChecks
