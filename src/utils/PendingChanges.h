#pragma once

namespace WendrixUtils {

/// Fills the model's `synchronizeData` with everything that waits for the upload, parents before their
/// dependants. On the way it flags the dependants of deleted records and the treatments of pending positions.
void getSynchronizeData();

} // namespace WendrixUtils
