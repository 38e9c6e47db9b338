/*
 * Numbers and stores the lines of a treatment and keeps the sum over its "V" lines.
 * calculateVSum() loads the sorted lines of one treatment and, by the flags of the office, hands
 * them to transferVSum(), writeVSumLine() or removeVSumLines(), which work on the stored records
 * and report whether a save is due. The numbering functions use positionsAtHand() instead, so they
 * look at the fast entry or the current treatment. The sum line is known by its fixed running
 * number alone, which is why the search for the next number leaves it out.
 */
#include "utils/TreatmentLines.h"

#include "model/Model.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "utils/Pricing.h"
#include "utils/StoredRecords.h"

namespace WendrixUtils {

namespace {

using Position = TreatmentPositionVO;

// Without a current treatment the list is empty, so the next number is 10 and no number counts as
// taken.
Records<Position> positionsAtHand(bool fastEntry)
{
    const Model *model = Model::getInstance();
    if (fastEntry)
        return model->fastEntryPositions.source();
    const auto &treatment = model->currentTreatment();
    return treatment ? positionsOfTreatment(treatment->treatmentId) : Records<Position>();
}

bool isVSumLine(const std::shared_ptr<Position> &position)
{
    return position->lineNo == Model::CONST_VSUM_LINE_NO;
}

/// None without a "V" line.
std::optional<double> grossOfVLines(const Records<Position> &positions)
{
    // Stays empty until the first "V" line, so that "V" lines adding up to 0 still get a sum line,
    // while having none removes it. The sum line is of type K and so never enters its own sum. A
    // net of 100 with a discount of 10 and a VAT of 17.1 adds 107.1.
    std::optional<double> sum;
    for (const auto &position : positions) {
        if (position->type == Constants::TYPE_V && !position->deleted) {
            const LineAmounts line = lineAmounts(getValidNumber(position->basePrice), *position);
            sum = sum.value_or(0) + (line.net - line.discount + line.vat);
        }
    }
    return sum;
}

// This and the two below return whether the positions need saving.
bool writeVSumLine(Model &model, double treatmentId, const Records<Position> &positions, double amount)
{
    // Deleted lines are searched too, so a deleted sum line is revived below instead of being
    // joined by a second one. Of several, the last is taken.
    const auto found = std::find_if(positions.rbegin(), positions.rend(), isVSumLine);
    const bool isNew = found == positions.rend();
    const auto line = isNew ? std::make_shared<Position>() : deepCopy(*found);
    if (isNew)
        line->setTemporaryPrimaryKey(temporaryPkId());

    // Has to precede the assignments below, since it compares with the old values. The flag is
    // only raised here: a line marked earlier stays marked and is reported for saving again.
    line->changed |= isNew || line->deleted || line->basePrice != amount;
    line->deleted = false;
    line->treatmentId = treatmentId;
    line->description = Model::CONST_VSUM_TITLE;
    line->lineNo = Model::CONST_VSUM_LINE_NO;
    line->type = Constants::TYPE_K;
    // Relies on calculateVSum() having checked that there is an office.
    line->tax = model.office->taxOther;
    line->posGUID = createUID();
    line->individualBatch.clear();
    line->quantity = 0;
    // The gross of the "V" lines as a net amount looks odd, but is what the desktop program gets and expects.
    line->basePrice = amount;
    line->factor = 0;
    line->discount = 0;

    if (isNew)
        model.treatmentPositions.add(line);
    else
        (*found)->setProperties(*line);
    return line->changed;
}

bool removeVSumLines(const Records<Position> &positions)
{
    bool removed = false;
    for (const auto &position : positions) {
        if (isVSumLine(position)) {
            position->removeItem();
            removed = true;
        }
    }
    return removed;
}

bool transferVSum(const Records<Position> &positions)
{
    const auto setAmount = [](Position &line, double amount) {
        line.set(&Position::basePrice, amount);
        line.setChanged(true);
    };

    bool changed = false;
    std::deque<Position *> pending;
    for (auto line = positions.rbegin(); line != positions.rend(); ++line) {
        Position &position = **line;
        // A price that is not finite would otherwise spread through the sum into the "L" line.
        if (position.deleted || !std::isfinite(position.basePrice))
            continue;
        const QString type = position.type.toUpper();
        if (type == Constants::TYPE_V) {
            pending.push_front(&position);
        } else if (type == Constants::TYPE_L) {
            double collected = 0;
            // Emptying the list here keeps these "V" lines from being counted again for an "L"
            // line further up.
            for (Position *source : std::exchange(pending, {})) {
                collected += source->basePrice;
                setAmount(*source, 0);
            }
            setAmount(position, roundDecimalValue(position.basePrice + collected));
            changed = true;
        }
    }
    return changed;
}

} // namespace

Records<TreatmentPositionVO> positionsOfTreatment(double treatmentId)
{
    auto positions = arrayFilterPostionByTreatmentId(treatmentId);
    // Lines that compare as equal keep their order, so the walk in transferVSum() meets them in
    // the same order each time.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto &a, const auto &b) { return Model::treatmentPositionSort(*a, *b); });
    return positions;
}

int getNextTreatmentLineNo(bool fastEntry)
{
    int highest = 0;
    for (const auto &position : positionsAtHand(fastEntry)) {
        if (!isVSumLine(position))
            highest = std::max(highest, position->lineNo);
    }
    // 34 gives 40, 40 gives 50, and an empty list gives 10. The 10.0 makes the sum a double, so it
    // cannot overflow an int before the conversion.
    return toInt32(highest + 10.0 - highest % 10);
}

bool isTreatmentLineNoValid(double positionId, int lineNo, bool fastEntry)
{
    const auto positions = positionsAtHand(fastEntry);
    return std::none_of(positions.begin(), positions.end(), [=](const auto &position) {
        // A position without a key cannot be recognised as itself; otherwise it would pass for any
        // other keyless one, and a duplicate number would go unnoticed.
        const bool isItself = positionId != NO_KEY && position->positionId == positionId;
        return !isItself && position->lineNo == lineNo;
    });
}

void addPosition(const std::shared_ptr<TreatmentPositionVO> &position, bool fastEntry)
{
    Model &model = *Model::getInstance();
    position->changed = true;
    if (fastEntry)
        return model.fastEntryPositions.add(position);
    // Reached for a stored treatment only: a fast entry line has returned above, marked as changed
    // but with no key assigned and no save requested.
    position->setTemporaryPrimaryKey(temporaryPkId());
    model.treatmentPositions.add(position);
    model.treatmentPositions.setFilter(filterTreatmentPositions());
    model.refreshTreatmentPositionCollection();
    model.saveLocalTreatmentPositions();
}

// Transfer wins over the sum line when both flags are set, as in calculateVSum().
bool keepsVSumLine()
{
    const auto &office = Model::getInstance()->office;
    return office && office->vSum && !office->vSumTransfer;
}

void calculateVSum(double treatmentId)
{
    Model &model = *Model::getInstance();
    const auto treatment = model.treatments.find(treatmentId);
    if (!model.office || !treatment || !treatment->isOpen() || treatment->deleted)
        return;
    // A bill that holds back a change of the practice stays as it is: every edit that ends here has been
    // refused, and told, before it stored anything.
    if (!ChangedRecords().addWithDependants(*treatment).why().isEmpty())
        return;

    const auto positions = positionsOfTreatment(treatmentId);
    bool changed = false;
    if (model.office->vSumTransfer) {
        changed = transferVSum(positions);
    } else if (model.office->vSum) {
        const auto gross = grossOfVLines(positions);
        changed = gross ? writeVSumLine(model, treatmentId, positions, roundDecimalValue(*gross))
                        : removeVSumLines(positions);
    }
    if (changed) {
        model.treatmentPositions.setFilter(filterTreatmentPositions());
        model.saveLocalTreatmentPositions();
    }
}

} // namespace WendrixUtils
