/*
 * Offers QML one object with the colours, fonts and measures of the app. The constructor first
 * fixes the device metrics and the style group; the initialisers of the members below then compute
 * their values through font(), dp() and byClass(). The order of declaration is therefore part of
 * the logic, since C++ initialises members in that order. The properties are CONSTANT over const
 * members, so bindings never need to be told of a change.
 */
#pragma once

#include "styles/Palette.h"
#include "styles/StyleGroup.h"
#include "styles/StyleSheet.h"
#include "utils/Metrics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Colours, type and sizes for every screen. It reads the model's metrics and font size once, when QML first
/// asks for it, so a new font size shows at the next start.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor accentDark MEMBER m_accentDark CONSTANT)
    Q_PROPERTY(QColor accentSoft MEMBER m_accentSoft CONSTANT)
    Q_PROPERTY(QColor background MEMBER m_background CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor surfaceMuted MEMBER m_surfaceMuted CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER m_scrim CONSTANT)
    Q_PROPERTY(QColor text MEMBER m_text CONSTANT)
    Q_PROPERTY(QColor textMuted MEMBER m_textMuted CONSTANT)
    Q_PROPERTY(QColor textFaint MEMBER m_textFaint CONSTANT)
    Q_PROPERTY(QColor border MEMBER m_border CONSTANT)
    Q_PROPERTY(QColor divider MEMBER m_divider CONSTANT)
    Q_PROPERTY(QColor separator MEMBER m_separator CONSTANT)
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)

    Q_PROPERTY(QFont fontSmall MEMBER m_fontSmall CONSTANT)
    Q_PROPERTY(QFont fontBody MEMBER m_fontBody CONSTANT)
    Q_PROPERTY(QFont fontControl MEMBER m_fontControl CONSTANT)

    Q_PROPERTY(int spaceSmall MEMBER m_spaceSmall CONSTANT)
    Q_PROPERTY(int space MEMBER m_space CONSTANT)
    Q_PROPERTY(int spaceLarge MEMBER m_spaceLarge CONSTANT)
    Q_PROPERTY(int radius MEMBER m_radius CONSTANT)
    Q_PROPERTY(int radiusLarge MEMBER m_radiusLarge CONSTANT)
    Q_PROPERTY(int line MEMBER m_line CONSTANT)
    Q_PROPERTY(int iconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(int touchSize MEMBER m_touchSize CONSTANT)
    Q_PROPERTY(int rowHeight MEMBER m_rowHeight CONSTANT)
    Q_PROPERTY(int compactWidth MEMBER m_compactWidth CONSTANT)

    Q_PROPERTY(int applicationDPI MEMBER m_applicationDPI CONSTANT)
    Q_PROPERTY(int titlebarHeight MEMBER m_titlebarHeight CONSTANT)
    Q_PROPERTY(int formPadding MEMBER m_formPadding CONSTANT)
    Q_PROPERTY(int formGap MEMBER m_formGap CONSTANT)
    Q_PROPERTY(int buttonHeight MEMBER m_buttonHeight CONSTANT)
    Q_PROPERTY(int toggleButtonWidth MEMBER m_toggleButtonWidth CONSTANT)
    Q_PROPERTY(int alertButtonMaxWidth MEMBER m_alertButtonMaxWidth CONSTANT)
    Q_PROPERTY(int navigationButtonWidth MEMBER m_navigationButtonWidth CONSTANT)
    Q_PROPERTY(int navigationButtonHeight MEMBER m_navigationButtonHeight CONSTANT)

    Q_PROPERTY(int textInputHeight MEMBER m_textInputHeight CONSTANT)
    Q_PROPERTY(int textAreaHeight MEMBER m_textAreaHeight CONSTANT)
    Q_PROPERTY(int comboArrowWidth MEMBER m_comboArrowWidth CONSTANT)
    Q_PROPERTY(int comboRowHeight MEMBER m_comboRowHeight CONSTANT)
    Q_PROPERTY(int comboListHeight MEMBER m_comboListHeight CONSTANT)
    Q_PROPERTY(int listRowHeight MEMBER m_listRowHeight CONSTANT)
    Q_PROPERTY(int infoGroupWidth MEMBER m_infoGroupWidth CONSTANT)
    Q_PROPERTY(int spacerWidth MEMBER m_spacerWidth CONSTANT)
    Q_PROPERTY(int photoHeight MEMBER m_photoHeight CONSTANT)

public:
    explicit Theme(QObject *parent = nullptr);

    // Gives C++ code the whole group, including the calendar sizes, which have no property here.
    const StyleGroup &styleGroup() const { return m_group; }

    /// A length given for the DPI class 160, in the pixels of this device.
    Q_INVOKABLE int dp(double length) const;

    /// The one of these values that belongs to the device's DPI class.
    Q_INVOKABLE int byClass(int dpi160, int dpi240, int dpi320, int dpi480, int dpi640) const;

    Q_INVOKABLE LabelStyle labelStyle(const QString &styleNames) const;
    Q_INVOKABLE ButtonStyle buttonStyle(const QString &styleNames) const;

private:
    // Called by initialisers below, so it may use nothing but members declared before them, here
    // m_group.
    QFont font(double size) const { return StyleSheet::font(m_group.controlFontSize, size); }

    // A copy, so later changes to the model's metrics do not reach the theme. It must stay the
    // first member: the choice of m_group, dp() and byClass() all read it.
    const DeviceMetrics m_metrics;
    // Refers to a row of StyleGroup's static table, so nothing has to be kept alive for it. It
    // must stand before the fonts, which take their base size from it.
    const StyleGroup &m_group;

    // A MEMBER property needs a data member of the class, so the palette's constants are repeated
    // as members.
    const QColor m_accent = Palette::accent;
    const QColor m_accentDark = Palette::accentDark;
    const QColor m_accentSoft = Palette::accentSoft;
    const QColor m_background = Palette::background;
    const QColor m_surface = Palette::surface;
    const QColor m_surfaceMuted = Palette::surfaceMuted;
    const QColor m_scrim = Palette::scrim;
    const QColor m_text = Palette::text;
    const QColor m_textMuted = Palette::textMuted;
    const QColor m_textFaint = Palette::textFaint;
    const QColor m_border = Palette::border;
    const QColor m_divider = Palette::divider;
    const QColor m_separator = Palette::separator;
    const QColor m_danger = Palette::danger;

    // With a control size of 34 the three fonts come to 25, 29 and 34 pixels.
    const QFont m_fontSmall = font(StyleSheet::Size::small);
    const QFont m_fontBody = font(StyleSheet::Size::body);
    const QFont m_fontControl = font(StyleSheet::Size::control);

    // The lengths up to m_compactWidth are given for class 160 and scaled by dp(). A 6 stays 6
    // there and becomes 8 in class 320 and 14 in class 480.
    const int m_spaceSmall = dp(6);
    const int m_space = dp(12);
    const int m_spaceLarge = dp(20);
    const int m_radius = dp(8);
    const int m_radiusLarge = dp(14);
    // Rounding never makes the line vanish: it is 1 pixel up to class 320 and 2 pixels in classes
    // 480 and 640.
    const int m_line = dp(1);
    // Icon::classBegin() reads this through the property name "iconSize" as a string, so renaming
    // the property would break the default icon size without an error from the compiler.
    const int m_iconSize = dp(28);
    const int m_touchSize = dp(48);
    const int m_rowHeight = dp(68);
    const int m_compactWidth = dp(640);

    // The values from here to m_navigationButtonHeight are taken from the metrics as they are,
    // without dp().
    const int m_applicationDPI = m_metrics.applicationDPI;
    const int m_titlebarHeight = m_metrics.titlebarHeight;
    const int m_formPadding = m_metrics.formPadding;
    const int m_formGap = m_metrics.formGap;
    const int m_buttonHeight = m_metrics.buttonHeight;
    const int m_toggleButtonWidth = m_metrics.toggleButtonWidth;
    const int m_alertButtonMaxWidth = m_metrics.alertButtonMaxWidth;
    const int m_navigationButtonWidth = m_metrics.navigationButtonWidth;
    const int m_navigationButtonHeight = m_metrics.navigationButtonHeight;

    const int m_textInputHeight = WendrixUtils::getTextInputHeightByDPI();
    const int m_textAreaHeight = WendrixUtils::getTextAreaHeightByDPI();
    // The numbers given to byClass() are pixels for each class already, so they must not go
    // through dp() as well.
    const int m_comboArrowWidth = byClass(50, 50, 70, 120, 120);
    const int m_comboRowHeight = byClass(50, 50, 70, 100, 130);
    // Four times m_comboRowHeight in every class, for example 4 * 70 = 280 in class 320, so the
    // list shows four whole rows. Change the two together.
    const int m_comboListHeight = byClass(200, 200, 280, 400, 520);
    // Unlike the other byClass() measures here, this one differs between classes 160 and 240.
    const int m_listRowHeight = byClass(50, 65, 80, 120, 120);
    // Uses m_formGap, which therefore has to be declared above.
    const int m_infoGroupWidth = byClass(45, 45, 60, 80, 80) + m_formGap;
    const int m_spacerWidth = byClass(5, 5, 5, 15, 15);
    const int m_photoHeight = byClass(100, 100, 200, 300, 300);
};
