#pragma once

/// Positions entered before their treatment is saved wait in the model's `fastEntryPositions`, without keys
/// of their own, under the key that the header dialog has reserved for the treatment.
namespace FastEntry {

/// Stores the positions that wait under this key, drops any others, and brings the VSum line up to date.
void takeOver(double treatmentId);

} // namespace FastEntry
