/*
 * Carries a line's new key, removal or restoring into the model's list of positions and saves that
 * list locally.
 */
#include "vo/TreatmentPositionVO.h"

#include "model/Model.h"
#include "vo/Cascade.h"

void TreatmentPositionVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->treatmentPositions, *this, newKey))
        return;
    setPkId(newKey);
    Model::getInstance()->saveLocalTreatmentPositions();
}

void TreatmentPositionVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    model->unsent.noteRemoval(*this);
    Cascade::remove(model->treatmentPositions, *this, force);
    model->saveLocalTreatmentPositions();
}

void TreatmentPositionVO::restoreItem(Save save)
{
    Model *model = Model::getInstance();
    Cascade::restore(*this);
    if (save == Save::Yes)
        model->saveLocalTreatmentPositions();
    // Stands outside the condition, so the collection is refreshed with Save::No too, when saving
    // is left to the caller.
    model->refreshTreatmentPositionCollection();
}
