/*
 * Builds the calendar's style in two layers. The calendar's own defaults are first derived from
 * the app's font, palette and pixel unit, then single measures are overwritten with those of the
 * theme's current style group. A measure not assigned below therefore keeps its derived default.
 */
#include "views/schedule/ScheduleStyle.h"

#include "styles/Theme.h"

Calendar::CalendarStyle scheduleStyle()
{
    const Theme theme;
    // The unit is the factor from dp to pixels, taken over 100 dp and divided as a double to keep
    // the fraction: if dp(100) gives 150, the unit is 1.5.
    Calendar::CalendarStyle style = Calendar::CalendarStyle::defaults({
        .fontFamily = StyleSheet::fontFamily,
        .unit = theme.dp(100) / 100.0,
        .accent = Palette::accent,
        .text = Palette::text,
        .textMuted = Palette::textMuted,
        .surface = Palette::surface,
        .band = Palette::background,
        .line = Palette::divider,
        .now = Palette::danger,
    });

    const CalendarSizes &sizes = theme.styleGroup().calendar;
    style.controlBar.controlBarHeight = sizes.controlBarHeight;
    style.controlBar.arrowPaddingTopBottom = sizes.arrowPaddingTopBottom;
    style.controlBar.arrowPaddingLeftRight = sizes.arrowPaddingLeftRight;
    style.controlBar.text.fontSize = sizes.controlBarFontSize;
    style.dayBar.dayBarHeight = sizes.dayBarHeight;
    style.dayBar.text.fontSize = sizes.dayBarFontSize;
    style.item.text.fontSize = sizes.itemFontSize;
    style.hourBar.hourBarWidth = sizes.hourBarWidth;
    style.hourBar.paddingTopHourLabel = sizes.paddingTopHourLabel;
    style.hourBar.text.fontSize = sizes.hourBarFontSize;
    style.dayHeaders.itemHeight = sizes.dayHeadersItemHeight;
    style.dayHeaders.freeSpaceHeight = sizes.freeSpaceHeight;
    style.monthView.itemHeight = sizes.monthItemHeight;
    style.monthView.itemPaddingTop = sizes.itemPaddingTop;
    style.monthView.itemPaddingBottom = sizes.itemPaddingBottom;
    style.monthWeekBar.weekBarWidth = sizes.weekBarWidth;
    style.monthWeekNumber.text.fontSize = sizes.weekNumberFontSize;

    // A reference, so the assignments below land in the style that is returned.
    Calendar::MonthDayCellStyle &cell = style.monthDayCell;
    cell.dayCellHeaderHeight = sizes.dayCellHeaderHeight;
    cell.text.fontSize = sizes.dayCellFontSize;
    // Both indicators are replaced whole, with font, size and colour, so nothing of their defaults
    // remains. Their colours come from CalendarSizes, not from the palette.
    cell.notDisplayedItemIndicator = {StyleSheet::fontFamily, sizes.notDisplayedItemIndicatorFontSize,
                                      CalendarSizes::notDisplayedItemIndicatorColor};
    cell.notDisplayedItemIndicatorInactive = {StyleSheet::fontFamily, sizes.notDisplayedItemIndicatorFontSize,
                                              CalendarSizes::notDisplayedItemIndicatorInactiveColor};
    return style;
}
