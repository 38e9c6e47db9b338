/*
 * Holds the fixed table of style groups and picks one by DPI class and font size. The rows run
 * through four DPI classes, with small, medium and large inside each, and the index arithmetic in
 * choose() depends on that order.
 */
#include "styles/StyleGroup.h"

#include "model/Model.h"

namespace {

// Three font sizes for each DPI class; the calendar's values stand in the order of CalendarSizes.
// clang-format off
constexpr StyleGroup groups[] = {
    {"Small160dpi", 22, {40, 60, 20, 10, 10, 60, 16, 18, 14, 35, 45, 16, 30, 16, 25, 25, 20, 16, 25, 14}},
    {"Medium160dpi", 24, {50, 80, 22, 10, 10, 60, 18, 20, 14, 45, 55, 18, 35, 18, 30, 30, 25, 18, 30, 16}},
    {"Large160dpi", 26, {60, 90, 24, 10, 10, 60, 20, 22, 14, 55, 65, 20, 40, 20, 35, 35, 30, 20, 35, 18}},
    {"Small240dpi", 22, {40, 65, 20, 10, 10, 60, 16, 18, 14, 35, 45, 16, 30, 16, 25, 25, 20, 16, 25, 14}},
    {"Medium240dpi", 25, {45, 75, 22, 10, 10, 65, 19, 21, 13, 40, 50, 19, 35, 19, 30, 30, 25, 19, 30, 17}},
    {"Large240dpi", 28, {50, 80, 24, 10, 10, 70, 22, 22, 13, 45, 55, 22, 40, 22, 35, 35, 30, 22, 35, 20}},
    {"Small320dpi", 30, {50, 90, 28, 15, 10, 75, 26, 22, 20, 50, 70, 24, 50, 24, 35, 35, 25, 26, 35, 22}},
    {"Medium320dpi", 34, {60, 100, 32, 15, 10, 75, 30, 26, 20, 50, 70, 28, 50, 28, 40, 35, 30, 30, 35, 26}},
    {"Large320dpi", 38, {70, 110, 36, 15, 10, 75, 34, 30, 20, 50, 70, 32, 50, 32, 45, 35, 30, 34, 35, 30}},
    {"Small480dpi", 50, {80, 150, 44, 15, 15, 130, 44, 40, 20, 65, 80, 42, 75, 42, 80, 50, 30, 44, 50, 36}},
    {"Medium480dpi", 55, {90, 170, 48, 15, 15, 130, 48, 44, 20, 65, 80, 46, 75, 46, 80, 50, 30, 48, 50, 40}},
    {"Large480dpi", 60, {100, 190, 52, 15, 15, 130, 52, 48, 20, 65, 80, 50, 75, 50, 80, 50, 30, 52, 50, 44}},
};
// clang-format on

} // namespace

// The reference points into the static table, so it stays valid for as long as the program runs.
const StyleGroup &StyleGroup::choose(const DeviceMetrics &metrics, int fontSize)
{
    // The highest class wins, and 640 shares the rows of 480.
    const int dpiRow = metrics.dpi480 || metrics.dpi640 ? 3 : metrics.dpi320 ? 2 : metrics.dpi240 ? 1 : 0;
    // A font size that is neither large nor medium counts as small.
    const int fontRow = fontSize == Model::CONST_FONT_SIZE_LARGE ? 2
        : fontSize == Model::CONST_FONT_SIZE_MEDIUM              ? 1
                                                                 : 0;
    // For example, DPI 320 at medium size gives 2 * 3 + 1 = 7, which is Medium320dpi.
    return groups[dpiRow * 3 + fontRow];
}
