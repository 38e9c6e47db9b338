#include "views/treatment/AmountTransfer.h"

#include "model/Model.h"
#include "utils/StoredRecords.h"
#include "utils/TreatmentLines.h"

using namespace Constants;
using namespace WendrixUtils;

namespace AmountTransfer {

namespace {

/// A deleted line leaves the bill, and the VSum line is worked out again from the "V" lines: an amount moved
/// onto either, or taken from it, would be lost or counted twice.
bool carriesAmount(const TreatmentPositionVO &position)
{
    return !position.deleted && position.lineNo != Model::CONST_VSUM_LINE_NO && position.type != TYPE_T;
}

void setAmount(TreatmentPositionVO &position, double amount)
{
    position.set(&TreatmentPositionVO::basePrice, amount);
    position.setChanged(true);
}

} // namespace

Records<TreatmentPositionVO> targetsOf(const TreatmentPositionVO &source)
{
    if (source.positionId == NO_KEY || !carriesAmount(source))
        return {};
    auto targets = positionsOfTreatment(source.treatmentId);
    std::erase_if(targets, [&](const auto &target) {
        return target->positionId == source.positionId || !carriesAmount(*target);
    });
    return targets;
}

Verdict check(const TreatmentPositionVO &source, const TreatmentPositionVO &target)
{
    const auto &office = Model::getInstance()->office;
    if (office && office->differentCompanies && (source.type == TYPE_A) != (target.type == TYPE_A))
        return Verdict::OtherCompany;
    // A line without a rate is charged no VAT.
    const double sourceTax = getValidNumber(source.tax);
    const double targetTax = getValidNumber(target.tax);
    if (targetTax < sourceTax)
        return Verdict::LowerTax;
    return targetTax > sourceTax ? Verdict::HigherTax : Verdict::Allowed;
}

bool move(TreatmentPositionVO &source, TreatmentPositionVO &target)
{
    ChangedRecords changed;
    if (const auto treatment = Model::getInstance()->treatments.find(source.treatmentId))
        changed.addWithDependants(*treatment);
    if (!changed.add(source).add(target).allow(QStringLiteral("Betrag nicht übertragen")))
        return false;
    setAmount(target, getValidNumber(target.basePrice) + getValidNumber(source.basePrice));
    setAmount(source, 0);
    if (keepsVSumLine() && (source.type == TYPE_V || target.type == TYPE_V))
        calculateVSum(source.treatmentId);
    Model::getInstance()->saveLocalTreatmentPositions();
    return true;
}

} // namespace AmountTransfer
