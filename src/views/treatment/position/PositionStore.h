#pragma once

#include "events/SystemEvent.h"

#include <functional>

namespace WendrixUtils {
struct EditTarget;
}

/// Puts the outcome of the position editor into the model.
namespace PositionStore {

/// Writes what the editor's form shows onto a position.
using WriteForm = std::function<void(TreatmentPositionVO &)>;

/// Adds a new position, the editor's copy with its form written on it, to the fast entry or the current
/// treatment, with the text line and the treatment's data that the request brought. Outside fast entry a
/// treatment must be current. False when it stored nothing, as the treatment or one of its lines holds back
/// a change of the practice (WendrixUtils::ChangedRecords), which the user has been told.
bool saveNew(const std::shared_ptr<TreatmentPositionVO> &copy, const SystemEvent::EditPosition &request,
             const WriteForm &writeForm);

/// Writes the form onto the stored position that the editor's copy stands for, as every dialog stores an edit
/// (WendrixUtils::editStoredRecord()), or tells the user that it has gone. Then as saveNew(). False when it
/// stored nothing.
bool saveEdited(const TreatmentPositionVO &copy, const SystemEvent::EditPosition &request,
                const WriteForm &writeForm);

/// Where an edit of a position is stored, and how the position is named when it has gone.
const WendrixUtils::EditTarget &editTarget();

/// The stored position that the editor's copy stands for: the one with its key, or the one with its
/// `appUUID` once an upload has given it the server's key. None when a download has taken it away.
std::shared_ptr<TreatmentPositionVO> storedOf(const TreatmentPositionVO &copy);

/// Deletes a position of the current treatment; false, told, where saveNew() would store nothing.
bool remove(double positionId);

} // namespace PositionStore
