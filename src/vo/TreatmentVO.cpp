/*
 * Keeps a treatment in step with what hangs on it: its lines, its photos, the records that hold
 * its key and the model's current treatment. Removal and restoring reach the children by
 * treatmentId, and each list touched is saved on its own.
 */
#include "vo/TreatmentVO.h"

#include "model/Model.h"
#include "model/Referrers.h"
#include "utils/TreatmentLines.h"
#include "vo/Cascade.h"

namespace {

bool isCurrent(const TreatmentVO &treatment)
{
    // Compares keys, not addresses, so another object with the same key counts as current too.
    const auto &current = Model::getInstance()->currentTreatment();
    return current && current->treatmentId == treatment.treatmentId;
}

} // namespace

void TreatmentVO::setProperties(const TreatmentVO &other)
{
    copyFields(other, {"treatmentId"});
    if (isCurrent(*this))
        emit Model::getInstance()->eventUpdateTreatment();
}

void TreatmentVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->treatments, *this, newKey))
        return;
    // Has to come before setPkId(), while pkId() still gives the old key: when -5 becomes 812, the
    // records holding -5 are pointed to 812.
    Referrers::repoint(*Model::getInstance(), Referrers::Kind::Treatment, pkId(), newKey);
    setPkId(newKey);
    Model::getInstance()->saveLocalTreatments();
}

void TreatmentVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // A shared pointer of its own: clearing the current treatment or leaving the list could
    // otherwise destroy this object while the method runs.
    const auto keptAlive = model->currentTreatment();
    model->unsent.noteRemoval(*this);
    setDeleted(true);
    if (isCurrent(*this))
        model->setCurrentTreatment(nullptr);
    Cascade::remove(model->treatments, *this, force);
    model->saveLocalTreatments();
}

void TreatmentVO::removeChildren(double parentKey, Force force)
{
    Model *model = Model::getInstance();
    if (Cascade::removeAll(model->treatmentPositions, &TreatmentPositionVO::treatmentId, parentKey, force))
        model->saveLocalTreatmentPositions();
    if (Cascade::removeAll(model->treatmentImages, &TreatmentImageVO::treatmentId, parentKey, force))
        model->saveLocalTreatmentImages();
}

void TreatmentVO::restoreItem(Save save)
{
    Model *model = Model::getInstance();
    Cascade::restore(*this);
    if (save == Save::Yes)
        model->saveLocalTreatments();
    model->refreshTreatmentCollection();
    // The save argument governs only the treatment's own list; restored lines and photos are saved
    // with Save::No too.
    if (Cascade::restoreAll(model->treatmentPositions, &TreatmentPositionVO::treatmentId, treatmentId)) {
        model->saveLocalTreatmentPositions();
        // Lines that were deleted on their own come back too, and the VSum line has not counted them.
        WendrixUtils::calculateVSum(treatmentId);
    }
    if (Cascade::restoreAll(model->treatmentImages, &TreatmentImageVO::treatmentId, treatmentId))
        model->saveLocalTreatmentImages();
}
