#pragma once

#include <QColor>
#include <QFont>
#include <QtQml/qqmlregistration.h>

struct LabelStyle
{
    Q_GADGET
    QML_VALUE_TYPE(labelStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QFont font;
    QColor color;
};

struct ButtonStyle
{
    Q_GADGET
    QML_VALUE_TYPE(buttonStyle)
    Q_PROPERTY(QColor gradientTop MEMBER gradientTop CONSTANT)
    Q_PROPERTY(QColor gradientBottom MEMBER gradientBottom CONSTANT)
    Q_PROPERTY(QColor border MEMBER border CONSTANT)
    Q_PROPERTY(QColor caption MEMBER caption CONSTANT)

public:
    QColor gradientTop;
    QColor gradientBottom;
    QColor border;
    QColor caption;
};

/// The look behind the style names. Several names are separated by blanks; unknown ones are skipped.
namespace StyleSheet {

/// Text sizes as shares of the style group's font size.
namespace Size {
inline constexpr double caption = 0.64;
inline constexpr double small = 0.74;
inline constexpr double body = 0.86;
inline constexpr double control = 1;
inline constexpr double title = 1.05;
inline constexpr double display = 1.45;
} // namespace Size

inline constexpr QLatin1StringView fontFamily{"Open Sans"};

QFont font(int controlFontSize, double size);

/// Each name overrides what those before it set.
LabelStyle label(const QString &styleNames, int controlFontSize);

/// The first name that has a face gives it.
ButtonStyle button(const QString &styleNames);

} // namespace StyleSheet
