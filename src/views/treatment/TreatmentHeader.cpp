/*
 * Moves a treatment's header between the record and the input fields. load fills the fields and,
 * for a treatment without a key, proposes values from the current customer and patient; writeTo
 * puts the fields back and completes who made the treatment. The switches live in plain members,
 * whose setters keep their rules and report through reportSwitch.
 */
#include "views/treatment/TreatmentHeader.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "views/controls/PlainTextFields.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

constexpr int weightDecimals = 3;

/// The fields that are stored as typed, without the white space around them.
constexpr PlainTextField<TreatmentHeader, TreatmentVO> textFields[] = {
    {&TreatmentHeader::type, &TreatmentVO::treatmentType},
    {&TreatmentHeader::info, &TreatmentVO::info},
    {&TreatmentHeader::identity, &TreatmentVO::aabIdentity},
    {&TreatmentHeader::location, &TreatmentVO::aabLocation},
    {&TreatmentHeader::animalQuantity, &TreatmentVO::aabAnimalQuantity},
    {&TreatmentHeader::diagnosis, &TreatmentVO::aabDiagnosis},
};

} // namespace

TreatmentHeader::TreatmentHeader()
{
    // The fields are created by the member initialisers with this object as parent, so they
    // already exist here. The search is limited to direct children, which leaves out text fields
    // nested in another control.
    for (const FieldText *field : findChildren<FieldText *>(Qt::FindDirectChildrenOnly))
        connect(field, &FieldText::edited, this, &TreatmentHeader::edited);
    connect(date, &FieldDate::turned, this, &TreatmentHeader::edited);
    connect(company, &ChoiceModel::chosen, this, &TreatmentHeader::edited);
    connect(qsIndication, &ChoiceModel::chosen, this, &TreatmentHeader::edited);
}

void TreatmentHeader::load(const TreatmentVO &treatment)
{
    const Model &model = *Model::getInstance();
    fillPlainTextFields(*this, textFields, treatment);
    if (treatment.treatmentDate.isValid())
        date->setSelectedDate(treatment.treatmentDate);
    else
        date->proposeDate(model.clock().now());
    // Zero and negative numbers appear as an empty field here and for the weight below, where
    // writeTo uses -1 for text that is no number.
    qsAnimalQuantity->setText(treatment.qsAnimalQuantity > 0 ? QString::number(treatment.qsAnimalQuantity)
                                                             : QString());
    animalWeight->setText(
        treatment.animalWeight > 0 ? formatDecimalNumber(treatment.animalWeight, weightDecimals) : QString());
    loadCompanies(treatment.companyId);
    qsIndication->setRecords(model.qsIndications.view());
    qsIndication->setSelectedItem(getCollectionItem(model.qsIndications, treatment.qsIndicationId));

    m_isNew = treatment.treatmentId == NO_KEY;
    m_repetition = treatment.aabRepetition;
    m_chargeReceipt = treatment.aabMail;
    // Applies the rule of setLedger to stored data too: a treatment with aabOrderMail but without
    // aabMail loads with the ledger off.
    m_ledger = treatment.aabMail && treatment.aabOrderMail;
    m_patient = getPatientById(treatment.patientId);
    if (m_isNew)
        proposeFromSelection();
    // Must follow the proposal, which may have set the patient, so that a new treatment starts out
    // bound to the proposed one.
    m_patientBound = m_patient != nullptr;
    emit switchesChanged();
}

void TreatmentHeader::writeTo(TreatmentVO &treatment) const
{
    writeOrigin(treatment);
    readPlainTextFields(*this, textFields, treatment);
    treatment.treatmentDate = date->selectedDate();
    treatment.aabRepetition = m_repetition;
    treatment.aabMail = m_chargeReceipt;
    treatment.aabOrderMail = m_ledger;
    treatment.companyId = company->selectedItem() ? company->selectedItem()->companyId : NO_KEY;
    treatment.qsIndicationId =
        qsIndication->selectedItem() ? qsIndication->selectedItem()->indicationId : NO_KEY;
    treatment.qsAnimalQuantity = convertStringToInt(qsAnimalQuantity->text());
    treatment.animalWeight = getNumberFromString(animalWeight->text(), -1);
    treatment.changed = true;
}

void TreatmentHeader::setRepetition(bool on)
{
    m_repetition = on;
    reportSwitch();
}

void TreatmentHeader::setChargeReceipt(bool on)
{
    m_chargeReceipt = on;
    // Goes through setLedger so that switching the receipt off takes the ledger along. With both
    // on, switching the receipt off and on again leaves the ledger off. setLedger also does the
    // reporting.
    setLedger(m_ledger);
}

void TreatmentHeader::setLedger(bool on)
{
    m_ledger = on && m_chargeReceipt;
    reportSwitch();
}

void TreatmentHeader::setPatientBound(bool bound)
{
    if (m_isNew && m_patient) {
        m_patientBound = bound;
        // Unbinding clears the identity even if it was typed by hand, while binding fills in the
        // patient's name only where the field is empty.
        if (!bound)
            identity->setText({});
        else if (identity->text().isEmpty())
            identity->setText(m_patient->name);
    }
    // Reported even when the change was not accepted, so that the form can return to the state
    // that was kept.
    reportSwitch();
}

QString TreatmentHeader::patientLabel() const
{
    return m_patient ? u"Patient: "_s + m_patient->name : QString();
}

void TreatmentHeader::loadCompanies(double companyId)
{
    const Model &model = *Model::getInstance();
    Records<CompanyVO> choices;
    if (const auto &customer = model.currentCustomer())
        choices = model.companies.where(&CompanyVO::customerId, customer->customerId);
    std::erase_if(choices, [](const auto &choice) { return choice->deleted; });
    const auto chosen = std::find_if(choices.begin(), choices.end(),
                                     [=](const auto &choice) { return choice->companyId == companyId; });
    // A company that is deleted or belongs to another customer is not among the choices and leaves
    // nothing selected, which writeTo stores as NO_KEY. The iterator is used before the insertion
    // below, which would invalidate it.
    company->setSelectedItem(chosen == choices.end() ? nullptr : *chosen);

    const auto none = std::make_shared<CompanyVO>();
    none->name = u"Kein Betrieb"_s;
    choices.insert(choices.begin(), none);
    company->setRecords(std::move(choices));
}

void TreatmentHeader::proposeFromSelection()
{
    const Model &model = *Model::getInstance();
    const auto &patient = model.currentPatient();
    // Both switches start on for a patient marked as foodProvider, and off for another patient or
    // none.
    m_chargeReceipt = m_ledger = patient && patient->foodProvider;
    if (const auto &customer = model.currentCustomer()) {
        m_patient = patient;
        identity->setText(patient ? patient->name : QString());
        location->setText(customer->street + ", "_L1 + customer->postCode + u' ' + customer->city);
    }
}

/// Who made the treatment, and for which patient.
void TreatmentHeader::writeOrigin(TreatmentVO &treatment) const
{
    const Model &model = *Model::getInstance();
    if (m_isNew && model.medic)
        treatment.medicCode = model.medic->code;
    // An existing treatment keeps its patient, as does a new one for which there is no patient to
    // bind.
    if (m_isNew && m_patient) {
        treatment.patientId = m_patientBound ? m_patient->patientId : NO_KEY;
        treatment.patient = m_patientBound ? m_patient->name : QString();
    }
    // The first positive key wins, and one already in the treatment stays. If the treatment has 0,
    // model.medic has no positive key and the configured medic has 7, the result is 7.
    for (const auto &medic : {model.medic, model.configuration->medic}) {
        if (treatment.medicId <= 0 && medic && medic->medicId > 0)
            treatment.medicId = medic->medicId;
    }
    if (treatment.creator.isEmpty())
        treatment.creator = model.configuration->user;
}

// Tells the form to read the switches again and counts as user input. load emits switchesChanged
// alone: the dialog answers edited on a closed treatment with another load, which would otherwise
// go on without end.
void TreatmentHeader::reportSwitch()
{
    emit switchesChanged();
    emit edited();
}
