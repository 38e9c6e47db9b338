#pragma once

#include "events/SystemEvent.h"

/// Puts the outcome of the position editor into the model.
namespace PositionStore {

/// Adds a new position to the fast entry or the current treatment, or writes a known one back (a copy of the
/// stored one with the editor's form on it), with the text line and the treatment's data that the request
/// brought. Outside fast entry a treatment must be current.
void save(const std::shared_ptr<TreatmentPositionVO> &position, const SystemEvent::EditPosition &request);

/// The stored position that the editor's copy stands for: the one with its key, or the one with its
/// `appUUID` once an upload has given it the server's key. None when a download has taken it away.
std::shared_ptr<TreatmentPositionVO> storedOf(const TreatmentPositionVO &copy);

/// Deletes a position of the current treatment.
void remove(double positionId);

} // namespace PositionStore
