#include "vo/TreatmentImageVO.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"
#include "vo/Cascade.h"

void TreatmentImageVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->treatmentImages, *this, newKey))
        return;
    setPkId(newKey);
    Model::getInstance()->saveLocalTreatmentImages();
}

void TreatmentImageVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // A photo that the device has not sent cannot be taken again: a deletion in the practice keeps its file.
    const bool keepsFile = model->unsent.noteRemoval(*this);
    if (Cascade::leavesAtOnce(*this, force) && !keepsFile && model->treatmentImages.find(imageId))
        model->store.removeFileOnceWritten(*this);
    Cascade::remove(model->treatmentImages, *this, force);
    model->saveLocalTreatmentImages();
}

void TreatmentImageVO::restoreItem(Save save)
{
    Cascade::restore(*this);
    if (save == Save::Yes)
        Model::getInstance()->saveLocalTreatmentImages();
}
