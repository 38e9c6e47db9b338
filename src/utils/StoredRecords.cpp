/*
 * Tells the user why a record can't be changed on the device, either because it is gone or because
 * a newer version from the practice was held back at the last synchronisation. The
 * heldBackChange() overloads return the reason as text, and an empty text means that nothing
 * stands in the way. ChangedRecords gathers a record with those that hang on it before an edit,
 * and allow() then shows the reason or lets the edit go on. EditTarget carries the title, names
 * and data file with which an edit reports its outcome and asks for the save.
 */
#include "utils/StoredRecords.h"

#include "model/Model.h"
#include "utils/RecordNames.h"
#include "vo/Keys.h"

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

/// Named only where it is held, as most edits ask for many records.
template <class T>
QString heldBackChangeOf(DataFile file, const T &record)
{
    // This cheap test comes before describe(), which may look up further records and build several
    // strings. The call below tests again, since it also serves callers that bring their own
    // description, and adds the check for temporary keys.
    if (!Model::getInstance()->heldBack.holds(file, record.pkId()))
        return {};
    return heldBackChange(file, record.pkId(), describe(record));
}

} // namespace

void sayDeletedMeanwhile(Alert &alert, const QString &title, const QString &record, const QString &pronoun)
{
    // Both texts go in with one arg() call, so a "%2" typed into a record's name stays as it is
    // and isn't replaced by the pronoun.
    alert.addShowAlert(title,
                       u"%1 ist nicht mehr auf dem Gerät: %2 wurde inzwischen in der Praxis gelöscht."_s.arg(
                           record, pronoun));
}

QString heldBackChange(DataFile file, double key, const QString &record)
{
    // One that the device made holds no change of the practice, even where the whole list is held.
    if (Keys::isTemporaryKey(key) || !Model::getInstance()->heldBack.holds(file, key))
        return {};
    return u"%1 wurde in der Praxis geändert, doch die Änderung fand bei der letzten Synchronisation "
           "keinen Platz auf dem Gerät. Damit die älteren Daten des Gerätes sie nicht überschreiben, lässt "
           "sich daran auf dem Gerät erst wieder etwas ändern, wenn eine Synchronisation die neuere Fassung "
           "der Praxis gebracht hat. Synchronisieren Sie erneut, sobald das Gerät Platz für sie hat: Bitten "
           "Sie dazu die Praxis, den Exportzeitraum zu verkürzen oder überlange Texte zu kürzen."_s.arg(
               record);
}

QString heldBackChange(const CustomerVO &customer)
{
    return heldBackChangeOf(DataFile::Customers, customer);
}

QString heldBackChange(const PatientVO &patient)
{
    return heldBackChangeOf(DataFile::Patients, patient);
}

QString heldBackChange(const TreatmentVO &treatment)
{
    // The treatment's own held change is named first; missing positions are looked for only when
    // there is none.
    if (QString why = heldBackChangeOf(DataFile::Treatments, treatment); !why.isEmpty())
        return why;
    // A treatment made on the device still has a temporary key, so missing lines are not asked
    // about for it.
    if (Keys::isTemporaryKey(treatment.treatmentId)
        || !Model::getInstance()->heldBack.lacksLinesOf(treatment.treatmentId))
        return {};
    return u"Nicht alle Positionen von %1 fanden bei der letzten Synchronisation Platz auf dem Gerät. Damit "
           "die Behandlung nicht aus den Positionen, die das Gerät hat, neu berechnet oder abgerechnet wird, "
           "lässt sich daran auf dem Gerät erst wieder etwas ändern, wenn eine Synchronisation alle ihre "
           "Positionen gebracht hat. Synchronisieren Sie erneut, sobald das Gerät Platz für sie hat: Bitten "
           "Sie dazu die Praxis, den Exportzeitraum zu verkürzen oder überlange Texte zu kürzen."_s.arg(
               describe(treatment));
}

// A line is one bill with its treatment: one of a treatment that lacks lines is held with it.
QString heldBackChange(const TreatmentPositionVO &position)
{
    if (QString why = heldBackChangeOf(DataFile::TreatmentPositions, position); !why.isEmpty())
        return why;
    // The treatment's reason covers both its own held change and its missing lines. If the
    // treatment isn't in the Model, only the position's own state counts.
    const auto treatment = Model::getInstance()->treatments.find(position.treatmentId);
    return treatment ? heldBackChange(*treatment) : QString();
}

QString heldBackChange(const TreatmentImageVO &photo)
{
    return heldBackChangeOf(DataFile::TreatmentImages, photo);
}

QString heldBackChange(const ScheduleVO &schedule)
{
    return heldBackChangeOf(DataFile::Schedules, schedule);
}

ChangedRecords &ChangedRecords::addWithDependants(const CustomerVO &customer)
{
    const Model &model = *Model::getInstance();
    add(customer);
    // Patients are added without their dependants, because the loop below already takes the
    // treatments by customer; going through the patients too would add the same treatments twice.
    add(model.patients.where(&PatientVO::customerId, customer.customerId));
    for (const auto &treatment : model.treatments.where(&TreatmentVO::customerId, customer.customerId))
        addWithDependants(*treatment);
    return *this;
}

ChangedRecords &ChangedRecords::addWithDependants(const PatientVO &patient)
{
    add(patient);
    for (const auto &treatment :
         Model::getInstance()->treatments.where(&TreatmentVO::patientId, patient.patientId))
        addWithDependants(*treatment);
    return *this;
}

// The innermost step of the chain: the overloads for customer and patient both come here for each
// treatment, so a further kind of record that hangs on a treatment needs adding only here.
ChangedRecords &ChangedRecords::addWithDependants(const TreatmentVO &treatment)
{
    const Model &model = *Model::getInstance();
    add(treatment);
    add(model.treatmentPositions.where(&TreatmentPositionVO::treatmentId, treatment.treatmentId));
    return add(model.treatmentImages.where(&TreatmentImageVO::treatmentId, treatment.treatmentId));
}

// Has a side effect besides its answer: on false the alert has already been shown, so the caller
// only has to stop.
bool ChangedRecords::allow(const QString &title) const
{
    if (m_why.isEmpty())
        return true;
    Model::getInstance()->alert.addShowAlert(title, m_why);
    return false;
}

void EditTarget::sayDeletedMeanwhile() const
{
    // The qualified name is needed: within the class, the member of the same name hides the free
    // function.
    WendrixUtils::sayDeletedMeanwhile(Model::getInstance()->alert, title, record, pronoun);
}

void EditTarget::sayNotStored(const QString &why) const
{
    Model::getInstance()->alert.addShowAlert(title, why);
}

void EditTarget::requestSave() const
{
    Model::getInstance()->store.requestSave(file);
}

} // namespace WendrixUtils
