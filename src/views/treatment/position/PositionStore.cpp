#include "views/treatment/position/PositionStore.h"

#include "model/Model.h"
#include "utils/DelayManager.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/position/PositionChecks.h"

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
    const int lineNo = toInt32(position.lineNo + 1.0);
    if (request.description.isEmpty() || !PositionChecks::isLineNoFree(*row, lineNo, request.fastEntry))
        return;
    row->treatmentId = position.treatmentId;
    row->lineNo = lineNo;
    row->type = Constants::TYPE_T;
    row->description = request.description;
    row->quantity = 0;
    addPosition(row, request.fastEntry);
}

bool isDescribedByNextRow(const std::shared_ptr<Position> &position, const QString &description)
{
    const auto rows = positionsOfTreatment(position->treatmentId);
    const auto describes = [&](const auto &row, const auto &next) {
        return row == position && (next->type == Constants::TYPE_T || next->description == description);
    };
    return std::adjacent_find(rows.begin(), rows.end(), describes) != rows.end();
}

void storeNew(const std::shared_ptr<Position> &position, const Request &request)
{
    addPosition(position, request.fastEntry);
    addDescriptionRow(*position, request);
    if (!request.fastEntry) {
        Model *model = Model::getInstance();
        DelayManager::callLater(model, [=] { emit model->eventAddTreatmentPosition(position); });
    }
}

/// Writes an edited position onto the stored one that it stands for, which it finds anew.
void updateStoredPosition(const Position &position, const Request &request)
{
    Model &model = *Model::getInstance();
    const auto stored = storedOf(position);
    if (!stored)
        return;
    stored->setProperties(position);
    model.treatmentPositions.setFilter(filterTreatmentPositions());
    model.refreshTreatmentPositionCollection();
    model.saveLocalTreatmentPositions();
    if (!isDescribedByNextRow(stored, request.description))
        addDescriptionRow(position, request);
}

/// Fills what the treatment's head still lacks from the chosen article.
void completeTreatment(TreatmentVO &treatment, const Request &request)
{
    bool changed = false;
    if (treatment.qsIndicationId == NO_KEY)
        changed |= treatment.set(&TreatmentVO::qsIndicationId, request.qsIndicationId);
    if (treatment.aabDiagnosis.isEmpty())
        changed |= treatment.set(&TreatmentVO::aabDiagnosis, request.indication);
    if (treatment.aabAnimalQuantity.isEmpty())
        changed |= treatment.set(&TreatmentVO::aabAnimalQuantity, request.animalType);
    if (changed)
        markChanged(treatment);
}

} // namespace

std::shared_ptr<Position> storedOf(const Position &copy)
{
    return storedRecordOf(Model::getInstance()->treatmentPositions, copy);
}

void save(const std::shared_ptr<Position> &position, const Request &request)
{
    const auto treatment = Model::getInstance()->currentTreatment();
    // An edited one keeps the treatment that it is stored under.
    if (!request.fastEntry && position->positionId == NO_KEY)
        position->treatmentId = treatment->treatmentId;
    if (position->positionId == NO_KEY)
        storeNew(position, request);
    else
        updateStoredPosition(*position, request);

    if (!treatment)
        return;
    if (position->aabObligation)
        markChanged(*treatment);
    completeTreatment(*treatment, request);
    calculateVSum(treatment->treatmentId);
}

void remove(double positionId)
{
    Model &model = *Model::getInstance();
    const auto stored = model.treatmentPositions.find(positionId);
    if (stored) {
        stored->removeItem();
        model.refreshTreatmentPositionCollection();
    }
    if (const auto treatment = model.currentTreatment()) {
        if (!stored || stored->lineNo != Model::CONST_VSUM_LINE_NO)
            calculateVSum(treatment->treatmentId);
        markChanged(*treatment);
    }
}

} // namespace PositionStore
