/*
 * Carries a patient's changes through the model: updates, a new key, removal and restoring. Each
 * operation changes the records in memory first and then saves the lists concerned. Treatments
 * refer to their patient by key, so they are removed and restored along with it.
 */
#include "vo/PatientVO.h"

#include "model/Model.h"
#include "model/Referrers.h"
#include "vo/Cascade.h"

namespace {

// Compares keys, not addresses, so another object with the open patient's key counts as current
// too.
bool isCurrent(const PatientVO &patient)
{
    const auto &current = Model::getInstance()->currentPatient();
    return current && current->patientId == patient.patientId;
}

} // namespace

void PatientVO::setProperties(const PatientVO &other)
{
    copyFields(other, {"patientId", "customerId", "selected"});
    if (isCurrent(*this))
        emit Model::getInstance()->eventUpdatePatient();
}

void PatientVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->patients, *this, newKey))
        return;
    // Must come before setPkId(): pkId() still returns the old key here, by which the referrers
    // are found.
    Referrers::repoint(*Model::getInstance(), Referrers::Kind::Patient, pkId(), newKey);
    setPkId(newKey);
    Model::getInstance()->saveLocalPatients();
}

void PatientVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // A copy of the pointer, so that the current patient outlives setCurrentPatient(nullptr) while
    // this method still uses it.
    const auto keptAlive = model->currentPatient();
    model->unsent.noteRemoval(*this);
    setDeleted(true);
    if (isCurrent(*this))
        model->setCurrentPatient(nullptr);
    Cascade::remove(model->patients, *this, force);
    model->saveLocalPatients();
}

void PatientVO::removeChildren(double parentKey, Force force)
{
    Model *model = Model::getInstance();
    if (Cascade::removeAll(model->treatments, &TreatmentVO::patientId, parentKey, force))
        model->saveLocalTreatments();
}

void PatientVO::restoreItem(Save save)
{
    Model *model = Model::getInstance();
    Cascade::restore(*this);
    // Save::No holds back the patient list only; the treatments below are saved whenever
    // restoreAll() returns true.
    if (save == Save::Yes)
        model->saveLocalPatients();
    model->refreshPatientCollection();
    if (Cascade::restoreAll(model->treatments, &TreatmentVO::patientId, patientId))
        model->saveLocalTreatments();
}
