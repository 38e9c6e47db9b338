/*
 * Derives the sizes of the user interface from a DPI class and the font size, using one table with
 * a row per class. setDeviceButtonWidth() stores the class in the model and fills the metrics from
 * its row. The text height functions look the row up again by that stored class, so they give the
 * right heights only after it has run.
 */
#include "utils/Metrics.h"

#include "model/Model.h"

namespace WendrixUtils {

namespace {

// The button sizes for one font size. The table fills them by position, so the fields must keep
// their order.
struct Buttons
{
    int height;
    int toggleWidth;
    int alertMaxWidth;
    int navigationWidth;
    int navigationHeight;
};

struct DpiClass
{
    int dpi;
    bool DeviceMetrics::*flag;
    int titlebarHeight;
    double scrollbarPaddingRight;
    int formSpacing;
    int textInputHeight;
    int textAreaHeight;
    Buttons small;
    Buttons medium;
    Buttons large;
};

// clang-format off
constexpr DpiClass classes[] = {
    {640, &DeviceMetrics::dpi640, 160, 0.3, 50, 150, 500,
     {100, 130, 230, 200, 150}, {110, 140, 280, 235, 160}, {120, 150, 340, 270, 170}},
    {480, &DeviceMetrics::dpi480, 110, 0.3, 40, 120, 400,
     {120, 120, 240, 210, 150}, {130, 125, 260, 230, 160}, {140, 130, 290, 260, 170}},
    {320, &DeviceMetrics::dpi320, 80, 0.27, 30, 70, 300,
     {70, 70, 160, 150, 120}, {75, 75, 180, 180, 130}, {80, 80, 200, 200, 140}},
    {240, &DeviceMetrics::dpi240, 60, 0.2, 20, 50, 200,
     {60, 60, 120, 100, 85}, {65, 63, 135, 105, 88}, {70, 66, 150, 130, 91}},
    {160, &DeviceMetrics::dpi160, 60, 0.4, 20, 50, 200,
     {60, 60, 120, 100, 85}, {65, 63, 135, 110, 88}, {70, 66, 150, 130, 91}},
    {120, &DeviceMetrics::dpi160, 60, 0.4, 20, 30, 100,
     {60, 60, 120, 100, 85}, {65, 63, 135, 110, 88}, {70, 66, 150, 130, 91}},
};
// clang-format on

/// The last row also serves every class that has none.
const DpiClass &currentClass()
{
    const int dpi = Model::getInstance()->metrics.applicationDPI;
    // The search ends before the last row, so without a match it returns that row and the
    // dereference stays valid.
    return *std::find_if(std::begin(classes), std::end(classes) - 1,
                         [=](const DpiClass &row) { return row.dpi == dpi; });
}

const Buttons &buttonsOf(const DpiClass &row, int fontSize)
{
    // Any size other than large and medium counts as small.
    if (fontSize == Model::CONST_FONT_SIZE_LARGE)
        return row.large;
    return fontSize == Model::CONST_FONT_SIZE_MEDIUM ? row.medium : row.small;
}

} // namespace

void setDeviceButtonWidth(int dpiClass)
{
    Model *model = Model::getInstance();
    // Assigning a whole new value resets the flags of an earlier class. The class must be in place
    // before currentClass() reads it.
    DeviceMetrics &metrics = model->metrics = {.applicationDPI = dpiClass};

    const DpiClass &row = currentClass();
    metrics.*row.flag = true;
    // Judged by the row, not the argument: an unlisted class of 600 takes the 120 row and sets
    // neither flag.
    metrics.fullHdResolution = row.dpi >= 480;
    metrics.highResolution = row.dpi >= 320;
    metrics.titlebarHeight = row.titlebarHeight;
    metrics.scrollbarPaddingRight = row.scrollbarPaddingRight;
    metrics.formPadding = row.formSpacing;
    metrics.formGap = row.formSpacing;

    const Buttons &buttons = buttonsOf(row, model->fontSize);
    metrics.buttonHeight = buttons.height;
    metrics.toggleButtonWidth = buttons.toggleWidth;
    metrics.alertButtonMaxWidth = buttons.alertMaxWidth;
    metrics.navigationButtonWidth = buttons.navigationWidth;
    metrics.navigationButtonHeight = buttons.navigationHeight;
}

int getTextInputHeightByDPI()
{
    return currentClass().textInputHeight;
}

int getTextAreaHeightByDPI()
{
    return currentClass().textAreaHeight;
}

} // namespace WendrixUtils
