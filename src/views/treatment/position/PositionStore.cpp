/*
 * Carries the outcome of the position editor into the model: a line is added, changed or deleted,
 * and its treatment is brought up to date afterwards. Each way in first asks whether the treatment
 * and its lines may change, and leaves the model alone if not. Saving then adds the description
 * row where one is wanted and completes the treatment's head; a deletion goes straight to the sum.
 * Sums come last because they have to see the lines as they are by then.
 */
#include "views/treatment/position/PositionStore.h"

#include "model/Model.h"
#include "utils/DelayManager.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/position/PositionChecks.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace PositionStore {

namespace {

using Position = TreatmentPositionVO;
using Request = SystemEvent::EditPosition;

void markChanged(TreatmentVO &treatment)
{
    treatment.setChanged(true);
    Model::getInstance()->saveLocalTreatments();
}

/// The article's second description as a text line; none when the number after the position is taken.
void addDescriptionRow(const Position &position, const Request &request)
{
    const auto row = std::make_shared<Position>();
    // Added as a double, so the largest int does not overflow in the addition.
    const int lineNo = toInt32(position.lineNo + 1.0);
    if (request.description.isEmpty() || !PositionChecks::isLineNoFree(*row, lineNo, request.fastEntry))
        return;
    row->treatmentId = position.treatmentId;
    row->lineNo = lineNo;
    row->type = Constants::TYPE_T;
    row->description = request.description;
    // The row only carries text, so it has no quantity to charge.
    row->quantity = 0;
    addPosition(row, request.fastEntry);
}

// Compares pointers, so it needs the stored position itself and not a copy of it. Any text row
// right behind it counts, whatever it says, as does a row of another type with the same
// description. A position in the last row has no neighbour and gives false.
bool isDescribedByNextRow(const std::shared_ptr<Position> &position, const QString &description)
{
    const auto rows = positionsOfTreatment(position->treatmentId);
    const auto describes = [&](const auto &row, const auto &next) {
        return row == position && (next->type == Constants::TYPE_T || next->description == description);
    };
    return std::adjacent_find(rows.begin(), rows.end(), describes) != rows.end();
}

/// Fills what the current treatment's head still lacks from the chosen article, and sums it anew.
void completeTreatment(const Position &position, const Request &request)
{
    const auto treatment = Model::getInstance()->currentTreatment();
    if (!treatment)
        return;
    // An article with this obligation marks the treatment as changed even if its head needs
    // nothing filled in.
    if (position.aabObligation)
        markChanged(*treatment);
    bool changed = false;
    // Only empty entries are filled, so what the treatment already holds wins over what the
    // article suggests.
    if (treatment->qsIndicationId == NO_KEY)
        changed |= treatment->set(&TreatmentVO::qsIndicationId, request.qsIndicationId);
    if (treatment->aabDiagnosis.isEmpty())
        changed |= treatment->set(&TreatmentVO::aabDiagnosis, request.indication);
    if (treatment->aabAnimalQuantity.isEmpty())
        changed |= treatment->set(&TreatmentVO::aabAnimalQuantity, request.animalType);
    if (changed)
        markChanged(*treatment);
    calculateVSum(treatment->treatmentId);
}

/// A treatment and its lines are one bill, whose VSum line is summed anew: a change of a line changes them.
bool mayChangeLinesOf(double treatmentId, const QString &title)
{
    const auto treatment = Model::getInstance()->treatments.find(treatmentId);
    // A position whose treatment is not found has nothing that could hold it back, so it may be
    // changed.
    return !treatment || ChangedRecords().addWithDependants(*treatment).allow(title);
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const EditTarget &editTarget()
{
    static const EditTarget positions{DataFile::TreatmentPositions, u"Position nicht gespeichert"_s,
                                      u"Die Position"_s, u"Sie"_s};
    return positions;
}

std::shared_ptr<Position> storedOf(const Position &copy)
{
    return storedRecordOf(Model::getInstance()->treatmentPositions, copy);
}

bool saveNew(const std::shared_ptr<Position> &copy, const Request &request, const WriteForm &writeForm)
{
    const auto treatment = Model::getInstance()->currentTreatment();
    const auto position = editOf(copy, writeForm);
    // Has to come before the question below, which finds the treatment by this key. In fast entry
    // the key stays as the copy brought it.
    if (!request.fastEntry)
        position->treatmentId = treatment->treatmentId;
    if (!mayChangeLinesOf(position->treatmentId, editTarget().title))
        return false;
    // Nothing has reached the model up to here, so a refusal above leaves no trace. The position
    // goes in before its description row, which takes the number after it.
    addPosition(position, request.fastEntry);
    addDescriptionRow(*position, request);
    if (!request.fastEntry) {
        Model *model = Model::getInstance();
        // The lambda holds the shared pointer by value, which keeps the position alive until the
        // delayed signal is sent.
        DelayManager::callLater(model, [=] { emit model->eventAddTreatmentPosition(position); });
    }
    completeTreatment(*position, request);
    return true;
}

bool saveEdited(const Position &copy, const Request &request, const WriteForm &writeForm)
{
    Model &model = *Model::getInstance();
    const auto stored =
        editStoredRecord(model.treatmentPositions, copy, editTarget(), writeForm, [](const Position &line) {
            // Gives the reason that holds the change back; an empty text lets it through, as for a
            // line without a treatment.
            const auto treatment = Model::getInstance()->treatments.find(line.treatmentId);
            return treatment ? ChangedRecords().addWithDependants(*treatment).why() : QString();
        });
    if (!stored)
        return false;
    model.treatmentPositions.setFilter(filterTreatmentPositions());
    model.refreshTreatmentPositionCollection();
    // Without this test, saving the same line again could add its description a second time.
    if (!isDescribedByNextRow(stored, request.description))
        addDescriptionRow(*stored, request);
    completeTreatment(*stored, request);
    return true;
}

// A position that is no longer there counts as deleted: the treatment is still summed and marked,
// and the result is true, so the dialog can close.
bool remove(double positionId)
{
    Model &model = *Model::getInstance();
    const auto stored = model.treatmentPositions.find(positionId);
    if (stored && !mayChangeLinesOf(stored->treatmentId, u"Position nicht gelöscht"_s))
        return false;
    if (stored) {
        stored->removeItem();
        model.refreshTreatmentPositionCollection();
    }
    if (const auto treatment = model.currentTreatment()) {
        // Deleting the VSum line itself is the one case that is not followed by a new sum.
        if (!stored || stored->lineNo != Model::CONST_VSUM_LINE_NO)
            calculateVSum(treatment->treatmentId);
        markChanged(*treatment);
    }
    return true;
}

} // namespace PositionStore
