/*
 * Sorts a device into a DPI class by screen size, OS text and density, and recognises phones with
 * a notch by model identifiers in the OS text.
 */
#include "utils/DeviceDPI.h"

#include "platform/Device.h"

using namespace Qt::StringLiterals;

namespace DeviceDPI {

int screenDPI(const Device &device)
{
    constexpr int largeScreen = 1500;
    const QSize screen = device.screenResolution();
    const bool isLargeTablet =
        screen.width() > largeScreen && device.os().contains("ipad"_L1, Qt::CaseInsensitive);
    if (isLargeTablet || screen.height() > largeScreen)
        return 480;

    // The limits ascend and are exclusive, and the first match wins: a density of 280 is not below
    // 280 and so gets 320.
    for (const auto &[densityBelow, dpiClass] : {std::pair(200, 160), {280, 240}, {400, 320}, {560, 480}}) {
        if (device.screenDensity() < densityBelow)
            return dpiClass;
    }
    return 640;
}

bool hasNotch(const Device &device)
{
    const QString os = device.os().toLower();
    const auto models = {"iphone10,2"_L1, "iphone10,6"_L1, "iphone11,2"_L1, "iphone11,6"_L1, "iphone11,8"_L1};
    return std::any_of(models.begin(), models.end(),
                       [&](QLatin1StringView model) { return os.contains(model); });
}

} // namespace DeviceDPI
