/*
 * Builds the complete default style from the few colours, the font and the unit of a theme. Shared
 * strokes, text styles and the arrow are prepared first and then used in many parts, so changing
 * one of them changes each part that uses it. Lengths and font sizes scale with the unit, while
 * opacities and delays are fixed.
 */
#include "calendarmobile/skins/CalendarStyle.h"

using namespace std::chrono_literals;

namespace Calendar {

CalendarStyle CalendarStyle::defaults(const CalendarTheme &theme)
{
    // With a unit of 2, thin lines are 2 pixels wide, the control bar is 120 high and text of size
    // 18 becomes 36.
    const qreal unit = theme.unit;
    // This is a valid colour with no opacity. It differs from the empty QColor given for the
    // item's backgroundColorDown, which is invalid and makes the renderer keep the item's own
    // colour.
    const QColor none = Qt::transparent;
    // A quarter of full opacity leaves the cells and text beneath visible. The same tint marks
    // pressed day bars, month cell headers and week numbers.
    const QColor selection = withAlpha(theme.accent, 0.25);
    const Stroke line{theme.line, unit};
    // Font sizes are whole numbers, so the scaled size is rounded: 14 at a unit of 1.25 is 17.5
    // and becomes 18.
    const auto text = [&](int size, const QColor &color, bool bold = false) {
        return TextStyle{theme.fontFamily, qRound(size * unit), color, bold};
    };

    // The broad outline in the colour behind it makes the triangle smaller than its touch target.
    const ArrowStyle arrow{.rest = {theme.accent, {theme.band, 6 * unit}},
                           .down = {theme.text, {theme.band, 4 * unit}}};

    // The named fields must stay in the order in which the structs declare them, or this does not
    // compile. A field that is left out gets no error but its default or zero, so a new height
    // would silently be 0. Some values work together with the item renderer: a backgroundAlpha of
    // 0.4 lies below its limit of 0.5 for white text, while the pressed 0.7 lies above it, so the
    // label on a dark item turns white under the finger. startDragDelay is shorter than
    // longPressDelay, so a drag begins at 400 ms and a long press, without dragging, at 800.
    return {
        .frame = {theme.surface, {none, 0}},
        .controlBar =
            {
                .controlBarHeight = 60 * unit,
                .arrowPaddingTopBottom = 10 * unit,
                .arrowPaddingLeftRight = 10 * unit,
                .backgroundColor = theme.band,
                .text = text(22, theme.text, true),
                .arrow = arrow,
            },
        .dayBar =
            {
                .dayBarHeight = 35 * unit,
                .backgroundColor = none,
                .backgroundColorDown = selection,
                .dayBorder = line,
                .text = text(18, theme.textMuted, true),
            },
        .item =
            {
                // A tint keeps dark text readable on any colour, and lets the now-line through.
                .backgroundAlpha = 0.4,
                .backgroundAlphaDown = 0.7,
                .backgroundColorDown = {},
                .defaultBackgroundColor = theme.accent,
                .useGradientFill = false,
                // A middle grey, which shows on white as well as on black.
                .border = {QColor(0x69, 0x76, 0x73, 0xC0), unit},
                .borderDown = {theme.accent, 3 * unit},
                .padding = QMarginsF(4, 1, 2, 1) * unit,
                .paddingAllDayEvent = QMarginsF(4, 0, 2, 0) * unit,
                .text = text(18, theme.text),
                .startDragDelay = 400ms,
                .longPressDelay = 800ms,
            },
        .dayWeekView =
            {
                .backgroundColor = theme.band,
                .columnHeadersHeight = 30 * unit,
                .upArrowVisible = true,
                .upArrow = arrow,
            },
        .hourBar =
            {
                .hourBarWidth = 80 * unit,
                .paddingLeftHourLabel = 8 * unit,
                .paddingTopHourLabel = 4 * unit,
                .backgroundColor = theme.band,
                .hourLines = line,
                .text = text(20, theme.textMuted),
            },
        .columnHeader = {.backgroundAlpha = 1, .border = line, .text = text(14, theme.text)},
        .dayCells =
            {
                .backgroundColor = theme.surface,
                .selectionBackgroundColor = selection,
                .border = line,
                .borderColumn = {theme.band, unit},
                .currentHourBar = {theme.now, 2 * unit},
                .minimumItemHeight = 26 * unit,
            },
        .dayHeaders =
            {
                .itemHeight = 45 * unit,
                .freeSpaceHeight = 55 * unit,
                .backgroundColor = theme.band,
                .selectionBackgroundColor = selection,
                .dayBorder = line,
            },
        .monthView =
            {
                .itemHeight = 30 * unit,
                .itemPaddingTop = 30 * unit,
                .itemPaddingBottom = 25 * unit,
                .backgroundColor = theme.surface,
                .selectionBackgroundColor = selection,
                .dayCellBorder = line,
                .todayDayCell = {withAlpha(theme.accent, 0.12), {theme.accent, 2 * unit}},
                .selectedDateCell = {withAlpha(theme.text, 0.08), {theme.textMuted, 2 * unit}},
            },
        .monthDayCell =
            {
                .dayCellHeaderHeight = 30 * unit,
                .backgroundColor = none,
                .dayCellHeaderBackgroundColor = withAlpha(theme.text, 0.03),
                .dayCellHeaderBackgroundColorDown = selection,
                .text = text(18, theme.text),
                .todayDayCellLabelColor = theme.accent,
                .inactiveDayCellLabelColor = withAlpha(theme.textMuted, 0.6),
                .notDisplayedItemIndicator = text(16, theme.accent),
                .notDisplayedItemIndicatorInactive = text(16, theme.textMuted),
            },
        .monthWeekBar = {.weekBarWidth = 50 * unit, .backgroundColor = theme.band, .weekLines = line},
        .monthWeekNumber = {.backgroundColor = none,
                            .backgroundColorDown = selection,
                            .text = text(18, theme.textMuted)},
    };
}

} // namespace Calendar
