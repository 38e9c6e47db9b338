#pragma once

#include "services/RemoteFault.h"

/// What the user is told when talking to the server fails. Of the faults, only an error gives a message.
namespace FaultMessages {

/// For a missing answer or a failed upload. `dataName` follows "Beim Synchronisieren von".
void showErrorMessage(const QString &dataName, const RemoteFault &fault = {});

/// `prefix` is the start of a sentence that goes on with "ist ein Fehler aufgetreten".
void showFaultMessage(const QString &prefix, const RemoteFault &fault);

/// The practice holds more than the device takes: `what` says which data, how much and the limit. The user
/// is told what the practice can do about it, and `details` may name what was left out.
void showBeyondDevice(const QString &what, const QString &details = {});

/// A fault handler that does just showFaultMessage(), and one that says nothing.
FaultHandler reporter(const QString &prefix);
inline void ignore(const RemoteFault &) { }

/// The handler of a call that names none.
void showGeneralFault(const RemoteFault &fault);

/// Also ends the keep-awake mode, whichever call met the refusal.
void showOutdatedVersion(const QString &requiredVersion);

} // namespace FaultMessages
