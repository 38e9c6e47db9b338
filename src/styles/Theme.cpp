/*
 * Installs the app's fonts and answers the size and style questions that QML asks of the theme.
 * The metrics and the style group are settled in the constructor, and the later calls just read
 * them.
 */
#include "styles/Theme.h"

#include "model/Model.h"

#include <QFontDatabase>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

void installFonts()
{
    static bool installed = false;
    // Later calls return here, so the font files are registered once per process.
    if (std::exchange(installed, true))
        return;
    QFontDatabase::addApplicationFont(u":/qt/qml/Wendrix/Styles/fonts/OpenSans-Regular.ttf"_s);
    QFontDatabase::addApplicationFont(u":/qt/qml/Wendrix/Styles/fonts/OpenSans-Bold.ttf"_s);
    QGuiApplication::setFont(QFont(StyleSheet::fontFamily));
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
    , m_metrics(Model::getInstance()->metrics)
    , m_group(StyleGroup::choose(m_metrics, Model::getInstance()->fontSize))
{
    installFonts();
}

// For example, 12 becomes 17 in class 320 (16.8 rounded) and 28 in class 480 (27.6 rounded).
int Theme::dp(double length) const
{
    // Lengths grow as the style groups' texts do, which is slower than the density.
    return qRound(length * byClass(100, 100, 140, 230, 240) / 100);
}

// Tested from the highest class down; with no flag set, the value for 160 applies.
int Theme::byClass(int dpi160, int dpi240, int dpi320, int dpi480, int dpi640) const
{
    if (m_metrics.dpi640)
        return dpi640;
    if (m_metrics.dpi480)
        return dpi480;
    if (m_metrics.dpi320)
        return dpi320;
    return m_metrics.dpi240 ? dpi240 : dpi160;
}

LabelStyle Theme::labelStyle(const QString &styleNames) const
{
    return StyleSheet::label(styleNames, m_group.controlFontSize);
}

ButtonStyle Theme::buttonStyle(const QString &styleNames) const
{
    return StyleSheet::button(styleNames);
}
