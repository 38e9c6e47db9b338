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
    if (Cascade::leavesAtOnce(*this, force) && model->treatmentImages.find(imageId))
        WendrixUtils::deletePhotoFile(*this);
    Cascade::remove(model->treatmentImages, *this, force);
    model->saveLocalTreatmentImages();
}

void TreatmentImageVO::restoreItem(Save save)
{
    Cascade::restore(*this);
    if (save == Save::Yes)
        Model::getInstance()->saveLocalTreatmentImages();
}
