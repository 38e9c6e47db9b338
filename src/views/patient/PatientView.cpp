#include "views/patient/PatientView.h"

#include "utils/Items.h"
#include "utils/RecordNames.h"
#include "utils/StoredRecords.h"

using namespace Qt::StringLiterals;

namespace {

ListFilter<PatientVO> currentCustomersPatients(const Model &model, const QString &searchText)
{
    return {
        .accepts =
            [&model, text = searchText.toLower()](const PatientVO &patient) {
                const auto &customer = model.currentCustomer();
                return customer && patient.customerId == customer->customerId
                    && patient.name.toLower().contains(text);
            },
        .candidates =
            [&model] {
                const auto &customer = model.currentCustomer();
                return customer ? model.patients.where(&PatientVO::customerId, customer->customerId)
                                : Records<PatientVO>();
            },
    };
}

} // namespace

void PatientView::creationComplete()
{
    connect(liPatients, &RowModel::tapped, this, [this](int row) { choose(liPatients->at(row)); });
    connect(&m_model, &Model::eventCurrentPatientSet, this, &PatientView::showCurrent);
    connect(&m_model, &Model::eventUpdatePatient, this, &PatientView::showCurrent);
    connect(&m_model, &Model::eventCurrentPatientRemoved, this, &PatientView::forgetSearch);
    emit m_model.eventPatientViewComplete();
}

QString PatientView::title() const
{
    const QString owner = m_model.currentCustomer() ? m_model.currentCustomer()->name : QString();
    return m_model.currentPatient() ? u"%1 (%2)"_s.arg(owner, m_model.currentPatient()->name) : owner;
}

void PatientView::onShown()
{
    applyFilter();
    liPatients->setList(m_model.patients);
    showCurrent();
}

void PatientView::onHidden()
{
    liPatients->setRecords({});
}

void PatientView::search()
{
    applyFilter();
    if (tiSearch->text().trimmed().isEmpty())
        emit scrollToTopRequested();
}

// The list is shared, and a download replaces its filter.
void PatientView::applyFilter()
{
    m_model.patients.setFilter(currentCustomersPatients(m_model, tiSearch->text()));
    m_model.refreshPatientCollection();
}

void PatientView::showCurrent()
{
    liPatients->setCurrent(m_model.currentPatient());
    emit titleChanged();
}

void PatientView::forgetSearch()
{
    if (isShown() || m_model.currentPatient())
        return;
    tiSearch->setText({});
    applyFilter();
}

void PatientView::choose(const std::shared_ptr<PatientVO> &patient)
{
    if (m_model.currentPatient() && m_model.currentPatient()->patientId == patient->patientId)
        return;
    m_model.setCurrentPatient(patient);
    if (!patient->deleted)
        return;
    m_model.alert.addConfirmAlert(
        u"Patienten wiederherstellen?"_s,
        u"Der selektierte Patient ist als gelöscht markiert, möchten Sie das Löschen rückgängig machen? "
        "Alle abhängigen Daten werden dabei wieder hergestellt!"_s,
        Alert::Button::Red, [this](bool confirmed) {
            if (const auto current = m_model.currentPatient(); confirmed && current)
                WendrixUtils::removeItemReverse(*current);
        });
}

void PatientView::patientEditHandler(StripAction action)
{
    using enum StripAction;
    const auto patient = m_model.currentPatient();
    if (action == ADD_PATIENT)
        emit m_model.eventShowContentDialog(SystemEvent::EditPatient{std::make_shared<PatientVO>()});
    else if (action == EDIT_PATIENT && patient
             && WendrixUtils::ChangedRecords().add(patient).allow(u"Patient nicht bearbeitbar"_s))
        emit m_model.eventShowContentDialog(SystemEvent::EditPatient{patient});
    else if (action == REMOVE_PATIENT && patient)
        askToRemove(*patient);
    else if (action == SHOW_PATIENT_TREATMENTS && patient)
        emit m_model.eventChangeView({.view = Model::TREATMENT_VIEW, .newItem = true});
}

void PatientView::askToRemove(const PatientVO &patient)
{
    if (patient.patientId >= 0) {
        m_model.alert.addShowAlert(
            u"Patient nicht löschbar"_s,
            u"In der App können nur neu angelegte Patienten gelöscht werden. Löschen Sie den Patienten bitte "
            "über die Wendrix Software und führen Sie anschließend eine Synchronisation aus."_s);
        return;
    }
    m_model.alert.addConfirmAlert(
        u"Patient löschen"_s,
        u"Möchten Sie den Patienten \"%1\" wirklich löschen? Es werden darüber hinaus alle mit dem Patienten "
        "verbundenen Daten gelöscht."_s.arg(WendrixUtils::textInAlert(patient.name)),
        Alert::Button::Red, [this](bool confirmed) {
            if (const auto current = m_model.currentPatient(); confirmed && current)
                current->removeItem();
        });
}
