#pragma once

namespace WendrixUtils {

/// Fills the model's `metrics` for a DPI class and the model's font size.
void setDeviceButtonWidth(int dpiClass);

int getTextInputHeightByDPI();
int getTextAreaHeightByDPI();

} // namespace WendrixUtils
