/*
 * Runs the header dialog on a copy of the requested treatment, so that nothing reaches the model
 * before save. That commits the focused field and then goes by isNew: storeNew adds the copy to
 * the model, storeEditWhileOpen writes the header into the stored record. The dialog closes when
 * that succeeds and stays open with its input otherwise. In a new treatment the first addPosition
 * reserves a key that the positions and, on saving, the treatment share. The signals for the fast
 * entry's completion or abort tell the treatment screen what to do with those positions.
 */
#include "views/treatment/TreatmentEditDialog.h"

#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/ReadOnlyStatus.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

TreatmentEditDialog::TreatmentEditDialog()
{
    connect(&m_header, &TreatmentHeader::edited, this, &TreatmentEditDialog::onEdited);
    connect(&m_model.fastEntryPositions, &ObservableList::collectionChanged, this,
            &TreatmentEditDialog::statusChanged);
}

void TreatmentEditDialog::setRequest(const Request &request)
{
    if (!request.treatment)
        return;
    m_treatment = deepCopy(request.treatment);
    // Held as the stored object, not a copy: storeNew checks whether it is still stored and reads
    // its key as it is by then.
    m_customer = m_model.customers.find(m_treatment->customerId);
    m_header.load(*m_treatment);
    emit statusChanged();
}

QString TreatmentEditDialog::title() const
{
    return isNew() ? u"Neue Behandlung"_s : dialogEnabled() ? u"Behandlung bearbeiten"_s : u"Behandlung"_s;
}

QString TreatmentEditDialog::status() const
{
    // The reason for being read-only takes precedence over the count of positions.
    if (m_treatment && !m_treatment->isOpen())
        return readOnlyStatus(*m_treatment);
    const auto count = m_model.fastEntryPositions.source().size();
    if (count == 0)
        return {};
    return count == 1 ? u"1 Position erfasst"_s : u"%1 Positionen erfasst"_s.arg(count);
}

void TreatmentEditDialog::addPosition()
{
    if (!dialogEnabled() || !isNew())
        return;
    // Must come before the date is read below, or a date still being typed would be missing from
    // the position.
    commitFocusedField();
    // Reserved once and kept until the dialog is hidden, so a second position gets the same key as
    // the first.
    if (!m_newTreatmentId)
        m_newTreatmentId = temporaryPkId();
    const auto position = std::make_shared<TreatmentPositionVO>();
    position->treatmentId = *m_newTreatmentId;
    position->examinationDate = m_header.date->selectedDate();
    emit m_model.eventShowContentDialog(SystemEvent::PickMedicine{.position = position, .fastEntry = true});
}

void TreatmentEditDialog::chooseIdentities()
{
    const auto &customer = m_model.currentCustomer();
    if (!dialogEnabled() || !customer)
        return;
    commitFocusedField();
    const QStringList names = aabIdentitiesToArray(m_header.identity->text().toLower());
    const auto patients = m_model.patients.where(&PatientVO::customerId, customer->customerId);
    for (const auto &patient : patients) {
        const QString name = patient->name.trimmed().toLower();
        // Sets the flag on each of the customer's patients, which also removes ticks left from an
        // earlier choice. A patient without a name is not ticked, even if the split text contains
        // an empty entry.
        patient->set(&PatientVO::selected, !name.isEmpty() && names.contains(name));
    }
    // The answer replaces the whole identity text instead of adding to it.
    const auto takeOver = [this](const QString &identities) { m_header.identity->setText(identities); };
    emit m_model.eventShowContentDialog(SystemEvent::ChooseIdentities{patients, takeOver});
}

void TreatmentEditDialog::save()
{
    if (!dialogEnabled())
        return;
    commitFocusedField();
    if (!(isNew() ? storeNew() : storeEditWhileOpen()))
        return;
    close();
}

void TreatmentEditDialog::dismiss()
{
    abort();
}

void TreatmentEditDialog::abort()
{
    emit m_model.eventAddFastEntryAbort();
    close();
}

void TreatmentEditDialog::onHidden()
{
    // Without a treatment dialogEnabled is false. Dropping the reserved key keeps the next new
    // treatment from sharing it with this one.
    m_treatment.reset();
    m_customer.reset();
    m_newTreatmentId.reset();
    infoMode->close();
}

void TreatmentEditDialog::onEdited()
{
    infoMode->close();
    // Input to a closed or billed treatment is undone by loading the copy again.
    if (m_treatment && !m_treatment->isOpen())
        m_header.load(*m_treatment);
}

// A synchronisation under the dialog may have taken its customer or patient away, whom the new treatment
// would belong to.
bool TreatmentEditDialog::storeNew()
{
    const QString title = u"Behandlung nicht gespeichert"_s;
    if (m_customer && !isStillStored(m_model.customers, m_customer)) {
        sayDeletedMeanwhile(m_model.alert, title, u"Der Kunde"_s, u"Er"_s);
        return false;
    }
    if (const auto patient = m_header.boundPatient(); patient && !isStillStored(m_model.patients, patient)) {
        sayDeletedMeanwhile(m_model.alert, title, u"Der Patient"_s, u"Er"_s);
        return false;
    }
    m_header.writeTo(*m_treatment);
    // The customer's key as it stands: an upload under the dialog may have given it the server's.
    if (m_customer)
        m_treatment->customerId = m_customer->customerId;
    // Positions of the fast entry already carry the reserved key, so the treatment must take that
    // one; a fresh key would separate them.
    m_treatment->setTemporaryPrimaryKey(m_newTreatmentId ? *m_newTreatmentId : temporaryPkId());
    m_model.treatments.add(m_treatment);
    m_model.setCurrentTreatment(m_treatment);
    m_model.saveLocalTreatments(Resort::No);
    // Comes after the treatment was added and made current, since the positions are now handed
    // over to it. If addPosition never reserved a key, the abort signal just brings the screen
    // back to the stored positions.
    if (m_newTreatmentId)
        emit m_model.eventAddFastEntryComplete(*m_newTreatmentId);
    else
        emit m_model.eventAddFastEntryAbort();
    return true;
}

// A synchronisation may have run under the dialog, as when an alert's answer started one: an upload gives the
// treatment the server's key, and may close it for its AAB receipt; a download may bill it or take it away.
bool TreatmentEditDialog::storeEditWhileOpen()
{
    static const EditTarget treatments{DataFile::Treatments, u"Behandlung nicht gespeichert"_s,
                                       u"Die Behandlung"_s, u"Sie"_s};
    const auto refusal = [](const TreatmentVO &stored) {
        if (!stored.isOpen()) {
            return u"Die Behandlung wurde inzwischen abgeschlossen oder abgerechnet und kann nicht "
                   "mehr geändert werden."_s;
        }
        // Its lines are summed anew.
        return ChangedRecords().addWithDependants(stored).why();
    };
    const auto stored = editStoredRecord(
        m_model.treatments, *m_treatment, treatments,
        [this](TreatmentVO &treatment) { m_header.writeTo(treatment); }, refusal);
    if (!stored)
        return false;
    // Taken from the stored record, as the copy may still hold the key from before an upload.
    const double treatmentId = stored->treatmentId;
    // Announced here as well as by setProperties.
    if (const auto &current = m_model.currentTreatment(); current && current->treatmentId == treatmentId)
        emit m_model.eventUpdateTreatment();
    calculateVSum(treatmentId);
    return true;
}
