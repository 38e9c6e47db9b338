#pragma once

#include <QColor>

#include <chrono>

// The look of the calendar, one struct for each of its parts. Sizes are pixels. A colour carries its own
// opacity, and a transparent one switches its fill or line off.
namespace Calendar {

struct Stroke
{
    QColor color = Qt::transparent;
    qreal thickness = 1;

    bool isOn() const { return color.alpha() > 0; }

    /// For lines whose opacity only switches them on.
    Stroke opaque() const { return {isOn() ? QColor(color.rgb()) : color, thickness}; }
};

/// A fill with an outline that is drawn only together with it.
struct Panel
{
    QColor backgroundColor = Qt::transparent;
    Stroke border;
};

struct TextStyle
{
    bool operator==(const TextStyle &) const = default;

    QString fontFamily; ///< None is the application's font.
    int fontSize = 16;
    QColor color;
    bool bold = false;
};

struct ArrowStyle
{
    Panel rest;
    Panel down;
};

struct ControlBarStyle
{
    qreal controlBarHeight;
    qreal arrowPaddingTopBottom;
    qreal arrowPaddingLeftRight;
    QColor backgroundColor;
    TextStyle text;
    ArrowStyle arrow;
};

struct DayBarStyle
{
    qreal dayBarHeight;
    QColor backgroundColor;
    QColor backgroundColorDown;
    Stroke dayBorder;
    TextStyle text;
};

struct ItemStyle
{
    qreal backgroundAlpha;
    qreal backgroundAlphaDown;
    QColor backgroundColorDown; ///< Invalid for the item's own colour.
    QColor defaultBackgroundColor;
    bool useGradientFill;
    Stroke border;
    Stroke borderDown;
    QMarginsF padding;
    QMarginsF paddingAllDayEvent;
    TextStyle text; ///< On a dark fill it turns white.
    std::chrono::milliseconds startDragDelay;
    std::chrono::milliseconds longPressDelay;
};

struct DayWeekViewStyle
{
    QColor backgroundColor;
    qreal columnHeadersHeight;
    bool upArrowVisible;
    ArrowStyle upArrow;
};

struct HourBarStyle
{
    qreal hourBarWidth;
    qreal paddingLeftHourLabel;
    qreal paddingTopHourLabel;
    QColor backgroundColor;
    Stroke hourLines;
    TextStyle text;
};

struct ColumnHeaderStyle
{
    qreal backgroundAlpha;
    Stroke border;
    TextStyle text;
};

struct DayCellsStyle
{
    QColor backgroundColor;
    QColor selectionBackgroundColor;
    Stroke border;
    Stroke borderColumn;
    Stroke currentHourBar;
    qreal minimumItemHeight;
};

struct DayHeadersStyle
{
    qreal itemHeight;
    qreal freeSpaceHeight;
    QColor backgroundColor;
    QColor selectionBackgroundColor;
    Stroke dayBorder;
};

struct MonthViewStyle
{
    qreal itemHeight;
    qreal itemPaddingTop;
    qreal itemPaddingBottom;
    QColor backgroundColor;
    QColor selectionBackgroundColor;
    Stroke dayCellBorder;
    Panel todayDayCell;
    Panel selectedDateCell;
};

struct MonthDayCellStyle
{
    qreal dayCellHeaderHeight;
    QColor backgroundColor;
    QColor dayCellHeaderBackgroundColor;
    QColor dayCellHeaderBackgroundColorDown;
    TextStyle text;
    QColor todayDayCellLabelColor;
    QColor inactiveDayCellLabelColor;
    TextStyle notDisplayedItemIndicator;
    TextStyle notDisplayedItemIndicatorInactive;
};

struct MonthWeekBarStyle
{
    qreal weekBarWidth;
    QColor backgroundColor;
    Stroke weekLines;
};

struct MonthWeekNumberStyle
{
    QColor backgroundColor;
    QColor backgroundColorDown;
    TextStyle text;
};

/// The few values from which the default style is made.
struct CalendarTheme
{
    QString fontFamily;
    qreal unit = 1; ///< The pixels of a thin line; every size is a multiple.
    QColor accent{0x0B, 0x6B, 0x61};
    QColor text{0x14, 0x20, 0x1E};
    QColor textMuted{0x4E, 0x5D, 0x5A};
    QColor surface{0xFF, 0xFF, 0xFF};
    QColor band{0xF1, 0xF5, 0xF4};
    QColor line{0xD8, 0xE0, 0xDE};
    QColor now{0xB3, 0x26, 0x1E};
};

struct CalendarStyle
{
    static CalendarStyle defaults(const CalendarTheme &theme = {});

    Panel frame; ///< Everything else lies the border's thickness inside it.
    ControlBarStyle controlBar;
    DayBarStyle dayBar;
    ItemStyle item;
    DayWeekViewStyle dayWeekView;
    HourBarStyle hourBar;
    ColumnHeaderStyle columnHeader;
    DayCellsStyle dayCells;
    DayHeadersStyle dayHeaders;
    MonthViewStyle monthView;
    MonthDayCellStyle monthDayCell;
    MonthWeekBarStyle monthWeekBar;
    MonthWeekNumberStyle monthWeekNumber;
};

inline QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace Calendar
