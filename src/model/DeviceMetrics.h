#pragma once

/// The sizes that follow from the DPI class and the font size, in device pixels. WendrixUtils'
/// setDeviceButtonWidth() fills them once at start.
struct DeviceMetrics
{
    int applicationDPI = 160; ///< 120, 160, 240, 320, 480 or 640.

    bool dpi640 = false;
    bool dpi480 = false;
    bool dpi320 = false;
    bool dpi240 = false;
    bool dpi160 = false;
    bool fullHdResolution = false;
    bool highResolution = false;

    int titlebarHeight = 0;
    double scrollbarPaddingRight = 0.5;
    int formPadding = 0;
    int formGap = 0;

    int buttonHeight = 0;
    int toggleButtonWidth = 0;
    int alertButtonMaxWidth = 0;
    int navigationButtonWidth = 0;
    int navigationButtonHeight = 0;
};
