#pragma once

#include "platform/Instant.h"

class Model;

/// The removal of data that the practice no longer wants on the device.
namespace Purge {

/// The start of the day `months` before `today`. A day that the month lacks rolls over into the next one.
Instant cutOff(QDate today, int months);

/// Takes out the treatments entered before the cut-off, then every position and photo without a treatment,
/// and asks for the saves. A treatment of which anything waits for the upload stays whole. What of those has
/// not been sent is noted in the model's UnsentRecords, and such a photo keeps its file.
void removeEnteredBefore(Model &model, Instant cutOff);

} // namespace Purge
