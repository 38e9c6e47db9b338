#include "views/patient/PatientEditDialog.h"

#include "utils/DelayManager.h"
#include "utils/Items.h"
#include "utils/StoredRecords.h"
#include "views/controls/PlainTextFields.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

constexpr int identifierLength = 16;

/// The fields that are stored as typed, without the white space around them.
constexpr PlainTextField<PatientEditDialog, PatientVO> plainFields[] = {
    {&PatientEditDialog::tiName, &PatientVO::name},
    {&PatientEditDialog::tiIdentifier, &PatientVO::identifier},
    {&PatientEditDialog::tiRace, &PatientVO::race},
    {&PatientEditDialog::tiGender, &PatientVO::gender},
    {&PatientEditDialog::tiColor, &PatientVO::color},
    {&PatientEditDialog::tiPetPass, &PatientVO::petPass},
    {&PatientEditDialog::tiChipCode, &PatientVO::chipCode},
    {&PatientEditDialog::tiLifeId, &PatientVO::lifeId},
    {&PatientEditDialog::taMemo, &PatientVO::memo},
};

/// What the spinner, which cannot be empty, shows for no birth date.
QDateTime defaultBirthDate()
{
    return QDate(1970, 1, 1).startOfDay();
}

std::shared_ptr<SpeciesVO> findSpecies(const Records<SpeciesVO> &entries, const QString &name)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto &entry) { return entry->species == name; });
    return name.isEmpty() || found == entries.end() ? nullptr : *found;
}

} // namespace

PatientEditDialog::PatientEditDialog()
{
    cmbSpecies->setList(m_model.species);
    connect(tiName, &FieldText::edited, this, &PatientEditDialog::proposeIdentifier);
    connect(dateSpinner, &FieldDate::turned, this, &PatientEditDialog::takeBirthDate);
    connect(cmbSpecies, &ChoiceModel::chosen, infoMode, &InfoMode::close);
}

void PatientEditDialog::setRequest(const Request &request)
{
    if (!request.patient)
        return;
    m_patient = deepCopy(request.patient);
    fillForm(*m_patient);
}

QString PatientEditDialog::ownerName() const
{
    return m_model.currentCustomer() ? m_model.currentCustomer()->name : QString();
}

void PatientEditDialog::onShown()
{
    m_identifierUUID = createUID();
    infoMode->close();
}

void PatientEditDialog::onHidden()
{
    m_patient.reset();
    fillForm(PatientVO());
}

void PatientEditDialog::fillForm(const PatientVO &patient)
{
    fillPlainTextFields(*this, plainFields, patient);
    tiScilSpeciesId->setText(patient.scilSpeciesId);
    cmbSpecies->setSelectedItem(findSpecies(cmbSpecies->records(), patient.species));
    // A species that the list lacks is kept, so it is shown too.
    cmbSpecies->setText(patient.species);
    if (patient.birthDate.isValid())
        dateSpinner->setSelectedDate(patient.birthDate);
    else
        dateSpinner->proposeDate(isNew() ? m_model.clock().now() : defaultBirthDate());
    m_dead = patient.dead;
    m_foodProvider = patient.foodProvider;
    emit patientChanged();
}

void PatientEditDialog::proposeIdentifier()
{
    if (m_patient && m_patient->patientId < 0) {
        tiIdentifier->setText(
            generateIdentifier(tiName->text().toUpper().trimmed(), m_identifierUUID, identifierLength));
    }
}

void PatientEditDialog::takeBirthDate()
{
    infoMode->close();
    if (!m_patient)
        return;
    m_patient->birthDate = dateSpinner->selectedDate();
    emit patientChanged();
}

void PatientEditDialog::save()
{
    commitFocusedField();
    if (!m_patient)
        return;
    if (tiName->text().trimmed().isEmpty()) {
        m_model.alert.addShowAlert(u"Fehlende Angaben"_s, u"Bitte geben Sie einen Namen ein."_s);
        return;
    }

    // From here on a second tap finds nothing to add.
    if (m_patient->patientId == NO_KEY)
        add(std::exchange(m_patient, nullptr));
    else
        update();
}

// The birth date that the form shows is the copy's, which a turn of the spinner sets.
void PatientEditDialog::readForm(PatientVO &patient, const PatientVO &copy) const
{
    readPlainTextFields(*this, plainFields, patient);
    if (const auto &species = cmbSpecies->selectedItem())
        patient.species = species->species;
    patient.birthDate =
        dateSpinner->selectedDate() != defaultBirthDate() ? dateSpinner->selectedDate() : copy.birthDate;
    patient.dead = m_dead;
    patient.foodProvider = m_foodProvider;
    patient.changed = true;
}

// A synchronisation may have run under the dialog and taken the customer away, whom the new patient would
// belong to.
void PatientEditDialog::add(const std::shared_ptr<PatientVO> &patient)
{
    const auto customer = m_model.currentCustomer();
    if (!isStillStored(m_model.customers, customer)) {
        m_patient = patient;
        sayDeletedMeanwhile(m_model.alert, u"Patient nicht gespeichert"_s, u"Der Kunde"_s, u"Er"_s);
        return;
    }
    readForm(*patient, *patient);
    patient->customerId = customer->customerId;
    patient->customerAddress = getCustomerAddress(patient->customerId);
    patient->setTemporaryPrimaryKey(temporaryPkId());
    m_model.patients.add(patient);
    m_model.saveLocalPatients(Resort::No);
    DelayManager::callLater(this, [this, patient] {
        m_model.setCurrentPatient(patient);
        close();
    });
}

// A synchronisation may have run under the dialog: an upload gives the patient the server's key, and a
// download may take it away.
void PatientEditDialog::update()
{
    static const EditTarget patients{DataFile::Patients, u"Patient nicht gespeichert"_s, u"Der Patient"_s,
                                     u"Er"_s};
    const auto copy = m_patient;
    if (editStoredRecord(m_model.patients, *copy, patients,
                         [&](PatientVO &patient) { readForm(patient, *copy); }))
        close();
}
