#pragma once

class Device;

namespace DeviceDPI {

/// The DPI class of the screen: 160, 240, 320, 480 or 640.
int screenDPI(const Device &device);

/// The class under which the app runs.
inline int runtimeDPI(const Device &device)
{
    return screenDPI(device);
}

bool hasNotch(const Device &device);

} // namespace DeviceDPI
