#pragma once

#include "model/DeviceMetrics.h"

#include <QRgb>

/// What a style group sets for the calendar component, in pixels.
struct CalendarSizes
{
    int weekBarWidth;
    int hourBarWidth;
    int controlBarFontSize;
    int arrowPaddingTopBottom;
    int arrowPaddingLeftRight;
    int controlBarHeight;
    int itemFontSize;
    int hourBarFontSize;
    int paddingTopHourLabel;
    int dayHeadersItemHeight;
    int freeSpaceHeight;
    int dayBarFontSize;
    int dayBarHeight;
    int weekNumberFontSize;
    int monthItemHeight;
    int itemPaddingTop;
    int itemPaddingBottom;
    int dayCellFontSize;
    int dayCellHeaderHeight;
    int notDisplayedItemIndicatorFontSize;

    static constexpr QRgb notDisplayedItemIndicatorColor = 0x0000FF;
    static constexpr QRgb notDisplayedItemIndicatorInactiveColor = 0xFF0000;
};

/// The sizes that make the app readable in one DPI class at one font size.
struct StyleGroup
{
    static const StyleGroup &choose(const DeviceMetrics &metrics, int fontSize);

    const char *name;
    int controlFontSize; ///< Of text inputs, text areas, check boxes and switches.
    CalendarSizes calendar;
};
