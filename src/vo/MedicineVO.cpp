/*
 * Builds the texts of an article's row and picks the waiting times that apply to it. The badge
 * counts what waitingTimesFor() returns, so both follow one matching rule.
 */
#include "vo/MedicineVO.h"

#include "vo/PatientVO.h"
#include "vo/WaitingTimeVO.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

QString MedicineVO::rendererTopLabel() const
{
    return name + u' ' + description;
}

QString MedicineVO::rendererBottomLabel() const
{
    // Tax is a percentage on top of the net price: 10 with tax 19 gives 10 * 1.19 = 11.9.
    const QString gross = formatDecimalNumber(getValidNumber(salesPrice1 * (1 + tax / 100)));
    const QString prices = std::isnan(salesPrice1)
        ? u"(VK Brutto: %1 €)"_s.arg(gross)
        : u"(VK Netto: %1 € - VK Brutto: %2 €)"_s.arg(formatDecimalNumber(salesPrice1), gross);
    QStringList parts{getNumberString(quantity), unit.trimmed(), prices};
    // A null QString equals an empty one, so a blank unit goes too and leaves no double space.
    parts.removeAll(QString());
    return parts.join(u' ');
}

Records<WaitingTimeVO> MedicineVO::waitingTimesFor(const PatientVO *patient,
                                                   const Records<WaitingTimeVO> &entries) const
{
    Records<WaitingTimeVO> matches;
    if (!patient || patient->species.isEmpty() || name.isEmpty())
        return matches;
    for (const auto &entry : entries) {
        // An entry without a species applies to every species.
        if (entry->identifier == name && (entry->species.isEmpty() || entry->species == patient->species))
            matches.push_back(entry);
    }
    return matches;
}

QString MedicineVO::getWaitingTimeLabel(const PatientVO *patient, const Records<WaitingTimeVO> &entries) const
{
    const auto count = waitingTimesFor(patient, entries).size();
    return count > 0 ? u"%1 AS"_s.arg(count) : QString();
}
