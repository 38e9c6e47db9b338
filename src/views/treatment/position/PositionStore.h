#pragma once

#include "events/SystemEvent.h"

/// Puts the outcome of the position editor into the model.
namespace PositionStore {

/// Adds a new position to the fast entry or the current treatment, or writes a known one back, with the text
/// line and the treatment's data that the request brought. Outside fast entry a treatment must be current.
void save(const std::shared_ptr<TreatmentPositionVO> &position, const SystemEvent::EditPosition &request);

/// Deletes a position of the current treatment.
void remove(double positionId);

} // namespace PositionStore
