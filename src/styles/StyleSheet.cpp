/*
 * Turns style names into fonts and colours through two tables that are built on first use. A label
 * starts from the body look and lays the rule of each name over it, so names combine and their
 * order matters. A button takes one complete face and mixes nothing. Text sizes are shares of the
 * control font size that the caller passes in.
 */
#include "styles/StyleSheet.h"

#include "styles/Palette.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace StyleSheet {
namespace {

/// What a name leaves unset stays as it was.
struct LabelRule
{
    // Zero means unset, as label() takes over positive sizes alone.
    double size = 0;
    // A default QColor is invalid, which label() reads as unset.
    QColor color;
    // False means unset as well, so a rule can add bold or a stroke but cannot take away what an
    // earlier name gave.
    bool bold = false;
    bool struckOut = false;
};

const QHash<QString, LabelRule> &labelRules()
{
    // The looks that several names share. The two treatmentPosition labels use the row looks the
    // other way round, with the strong one at the bottom.
    constexpr LabelRule rowTop{Size::body, Palette::text, true};
    constexpr LabelRule rowBottom{Size::small, Palette::textMuted};
    constexpr LabelRule body{Size::body, Palette::text};
    static const QHash<QString, LabelRule> rules{
        {u"display"_s, {Size::display, Palette::text, true}},
        {u"title"_s, {Size::title, Palette::text, true}},
        {u"heading"_s, {Size::body, Palette::accent, true}},
        {u"control"_s, {Size::control}},
        {u"small"_s, {Size::small}},
        {u"caption"_s, {Size::caption, Palette::textMuted}},
        {u"fieldLabel"_s, {Size::small, Palette::textMuted}},
        {u"prompt"_s, {Size::small, Palette::textFaint}},
        {u"bold"_s, {.bold = true}},
        {u"muted"_s, {.color = Palette::textMuted}},
        {u"accent"_s, {.color = Palette::accent}},
        {u"inverse"_s, {.color = Palette::surface}},

        {u"red"_s, {.color = Palette::danger}},
        {u"darkGreen"_s, {.color = Palette::success}},
        {u"purple"_s, {.color = Palette::purple}},
        // The stroke keeps a deleted row recognisable when a colour class follows.
        {u"deleted"_s, {.color = Palette::textFaint, .struckOut = true}},

        {u"customerRendererLabel"_s, rowTop},
        {u"customerRendererLabelBottom"_s, rowBottom},
        {u"patientRendererLabel"_s, rowTop},
        {u"patientRendererLabelBottom"_s, rowBottom},
        {u"treatmentRendererLabel"_s, rowTop},
        {u"treatmentRendererLabelBottom"_s, rowBottom},
        {u"treatmentPositionRendererLabel"_s, rowBottom},
        {u"treatmentPositionRendererLabelBottom"_s, rowTop},
        {u"imageRenderer"_s, body},
        {u"medicineRendererLabel"_s, rowTop},
        {u"medicineRendererLabelBottom"_s, rowBottom},
        {u"waitingTimeLabel"_s, {Size::small, Palette::warning, true}},
        {u"scheduleMedicListLabel"_s, body},
        {u"treatmentIdentityListLabel"_s, body},
        {u"cashItemListLabel"_s, body},
        {u"cashItemListLabelCustomer"_s, rowBottom},
        {u"cashItemListAmount"_s, rowTop},
        {u"synchronizeLabel"_s, body},
        {u"new"_s, {.color = Palette::success}},
        {u"changed"_s, {.color = Palette::warning}},
        {u"syncDeleted"_s, {.color = Palette::danger}},
    };
    return rules;
}

} // namespace

// The size is in whole pixels: a control size of 24 at 0.86 gives 20.64, so 21.
QFont font(int controlFontSize, double size)
{
    QFont font(fontFamily);
    font.setPixelSize(qRound(controlFontSize * size));
    return font;
}

// For example, "title red" is bold at 1.05 in the danger colour, and "deleted red" is struck out
// in the danger colour, since the later colour replaces the faint one while the stroke stays.
LabelStyle label(const QString &styleNames, int controlFontSize)
{
    LabelRule look{Size::body, Palette::text};
    for (const QString &name : styleNames.split(u' ')) {
        // An unknown or empty name yields a default rule, which changes nothing below.
        const LabelRule rule = labelRules().value(name);
        if (rule.size > 0)
            look.size = rule.size;
        if (rule.color.isValid())
            look.color = rule.color;
        look.bold |= rule.bold;
        look.struckOut |= rule.struckOut;
    }

    LabelStyle style{font(controlFontSize, look.size), look.color};
    style.font.setBold(look.bold);
    style.font.setStrikeOut(look.struckOut);
    return style;
}

// With "flatButton formButton" the flat face is returned and the second name is never looked at.
ButtonStyle button(const QString &styleNames)
{
    using namespace Palette;
    constexpr QColor clear(0, 0, 0, 0);
    // Each face lists gradient top, gradient bottom, border and caption, in the order of
    // ButtonStyle's fields. Equal top and bottom colours give a plain area.
    static const QHash<QString, ButtonStyle> faces{
        {u"buttonGreen"_s, {accent, accent, accent, surface}},
        {u"buttonRed"_s, {dangerSoft, dangerSoft, dangerSoft, danger}},
        {u"buttonBlack"_s, {surface, surface, border, text}},
        {u"formButton"_s, {accentSoft, accentSoft, accentSoft, accentDark}},
        {u"flatButton"_s, {clear, clear, clear, textMuted}},
    };
    for (const QString &name : styleNames.split(u' ')) {
        if (const auto face = faces.find(name); face != faces.end())
            return *face;
    }
    // Names without a face, or no name, end here with the dark gradient and a light caption.
    return {QColor(0x545454), QColor(0x0A0A0B), Qt::black, surface};
}

} // namespace StyleSheet
