#include "views/patient/PatientSearchView.h"

#include "utils/DelayManager.h"
#include "utils/RecordNames.h"

using namespace Qt::StringLiterals;

PatientSearchView::PatientSearchView()
{
    m_rows.sort(&PatientSearchItemVO::patient);
    liPatients->setList(m_rows.dataCollection());
    connect(liPatients, &RowModel::tapped, this, [this](int row) { choose(*liPatients->at(row)); });
}

void PatientSearchView::onShown()
{
    WendrixUtils::showSplashScreen(u"Suche wird vorbereitet."_s, this, [this, busy = m_model.busy.begin()] {
        if (isShown())
            prepare();
        busy.release();
    });
}

void PatientSearchView::onHidden()
{
    tiSearch->setText({});
    liPatients->setCurrent(nullptr);
    m_rows.setSource({});
    m_prepared = false;
    emit preparedChanged();
}

void PatientSearchView::prepare()
{
    // All rows in one block, which each row's pointer keeps alive: a search copies the pointers of the rows
    // it lists, and with one count for all of them that touches one place in memory rather than one for
    // each of 40,000 rows.
    const Records<PatientVO> &patients = m_model.patients.source();
    auto block = std::make_shared<std::vector<PatientSearchItemVO>>();
    block->reserve(patients.size());
    Records<PatientSearchItemVO> rows;
    rows.reserve(patients.size());
    for (const auto &patient : patients) {
        if (!QStringView(patient->name).trimmed().isEmpty())
            rows.emplace_back(block, &block->emplace_back(*patient));
    }
    m_rows.setSource(std::move(rows));
    m_prepared = true;
    emit preparedChanged();
}

void PatientSearchView::search()
{
    liPatients->setCurrent(nullptr);
    if (tiSearch->text().trimmed().isEmpty())
        m_rows.resetFilter();
    else
        m_rows.filter(tiSearch->text().toLower());
}

void PatientSearchView::choose(const PatientSearchItemVO &row)
{
    const auto patient = m_model.patients.find(row.patientId);
    // Without its own customer on the device the patient does not become current (the model refuses it), and
    // the customer who is current stays so.
    const auto customer = m_model.customers.find(patient ? patient->customerId : row.customerId);
    if (customer)
        m_model.setCurrentCustomer(customer);
    if (patient)
        m_model.setCurrentPatient(patient);

    if (customer && patient) {
        m_model.alert.addShowAlert(
            u"Kunde und Patient aktiviert"_s,
            u"Der Patient \"%1\" und der Kunde \"%2\" wurden aktiviert."_s.arg(
                WendrixUtils::textInAlert(patient->name), WendrixUtils::textInAlert(customer->name)));
    } else if (customer) {
        m_model.alert.addShowAlert(
            u"Kunde aktiviert"_s,
            u"Der Kunde \"%1\" wurden aktiviert."_s.arg(WendrixUtils::textInAlert(customer->name)));
    } else if (patient) {
        m_model.alert.addShowAlert(u"Kunde nicht gefunden"_s,
                                   u"Der Kunde zum Patient \"%1\" wurden nicht gefunden."_s.arg(
                                       WendrixUtils::textInAlert(patient->name)));
    }
}
