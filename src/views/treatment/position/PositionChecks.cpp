/*
 * Checks the fields of the position editor before they are saved. firstFailure() parses the
 * numbers, lists each rule with its message and returns the first that is broken; isLineNoFree()
 * supplies the rule for running numbers, with special care for the VSum line.
 */
#include "views/treatment/position/PositionChecks.h"

#include "model/Model.h"
#include "utils/TreatmentLines.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace PositionChecks {

std::optional<Failure> firstFailure(const PositionFields &fields, const TreatmentPositionVO &position,
                                    bool fastEntry)
{
    const double lineNo = parseNumber(fields.lineNo->text());
    const double quantity = PositionFields::amount(fields.quantity);
    const double net = PositionFields::amount(fields.price);
    const double tax = PositionFields::amount(fields.tax);
    const double discount = PositionFields::amount(fields.discount);
    // The fraction is cut off before the limit is tested, so 999999.5 counts as 999999 and passes.
    const double qsDuration = std::trunc(parseNumber(fields.qsApplicationDuration->text()));
    const double qsAmount = PositionFields::amount(fields.qsAmount);

    const QString missing = u"Fehlende Angaben"_s;
    const QString wrong = u"Fehlerhafte Angabe"_s;
    // The order of the rows decides which message appears when several rules are broken. All
    // conditions and texts are evaluated before the loop, so isLineNoFree() is called even when no
    // number was entered. Comparisons with NaN are false: a missing value passes its upper limit
    // and is reported only where a row tests for NaN, which the factor and QS rows do not.
    const struct
    {
        bool fails;
        QString title;
        QString text;
    } checks[] = {
        {std::isnan(lineNo), missing,
         u"Bitte geben Sie eine laufende Nummer ein. Die laufende Nummer muß je Behandlung eindeutig sein."_s},
        {!isLineNoFree(position, toInt32(lineNo), fastEntry), wrong,
         u"Die laufende Nummer \"%1\" ist bereits vergeben, bitte geben Sie einen anderen Wert ein."_s.arg(
             toInt32(lineNo))},
        {std::isnan(quantity), missing, u"Bitte geben Sie eine Menge ein."_s},
        {quantity > 999'999, wrong, u"Die Menge darf den Wert 999.999 nicht überschreiten."_s},
        {std::isnan(net), missing, u"Bitte geben Sie eine Nettowert ein."_s},
        {net > 9'999'999, wrong, u"Der Preis darf den Wert 9.999.999 nicht überschreiten."_s},
        {std::isnan(tax), missing, u"Bitte geben Sie eine Mehrwertsteuer ein."_s},
        {tax > 100, wrong, u"Die Mwst. darf den Wert 100 nicht überschreiten."_s},
        {std::isnan(discount) || discount > 100, missing, u"Bitte geben Sie eine Rabatt (0-100) ein."_s},
        {fields.factorValue() > 999'999, wrong, u"Der Faktor darf den Wert 999999 nicht überschreiten."_s},
        {qsDuration > 999'999, wrong,
         u"Die QS-Applikationsdauer darf den Wert 999999 nicht überschreiten."_s},
        {qsAmount > 999'999, wrong, u"Die QS-Menge darf den Wert 999999 nicht überschreiten."_s},
    };
    for (const auto &check : checks) {
        if (check.fails)
            return Failure{check.title, check.text};
    }
    return std::nullopt;
}

bool isLineNoFree(const TreatmentPositionVO &position, int lineNo, bool fastEntry)
{
    // The next VSum calculation would overwrite or delete any other line of that number.
    const bool isVSumLine = position.positionId != NO_KEY && position.lineNo == Model::CONST_VSUM_LINE_NO;
    // The reserved number is refused only while a VSum line is kept, and not to the stored line
    // that already has it. A new position does not count as that line, even if it carries the
    // number. In the remaining cases the ordinary test below decides.
    if (lineNo == Model::CONST_VSUM_LINE_NO && !isVSumLine && keepsVSumLine())
        return false;
    return isTreatmentLineNoValid(position.positionId, lineNo, fastEntry);
}

} // namespace PositionChecks
