/*
 * Keeps the current customer, patient and treatment consistent, announces their changes, and
 * starts the loading and saving of the data files. A switch cascades downwards: another customer
 * clears the patient and the treatment, another patient clears the treatment. The setters store
 * the new value before they emit, so a handler that reads the model back sees the new selection.
 */
#include "model/Model.h"

#include "utils/Versions.h"

#include <QPointer>

namespace {

// Addresses are joined with paths that begin with a slash, so "host//" becomes "host"; an empty
// string ends the loop at once.
QString withoutTrailingSlash(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

/// Another object with the same key is no switch.
bool isSwitch(const IWendrixItem *from, const IWendrixItem *to)
{
    return !from || !to || from->pkId() != to->pkId();
}

} // namespace

// Members are built in the order of their declaration: the URLs need serviceDomain before them,
// and `store` is built while `configuration` does not exist yet.
Model::Model(const Platform &backEnds, const QString &serverAddress)
    : platform(backEnds)
    , version(QStringLiteral(WENDRIX_VERSION))
    , serviceDomain(
          withoutTrailingSlash(serverAddress.isEmpty() ? QStringLiteral(WENDRIX_SERVER) : serverAddress))
    , configuration(std::make_shared<ConfigurationVO>())
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    connect(&platform.device, &Device::exiting, this, &Model::writeOutstandingSaves);
    connect(&platform.device, &Device::movedToBackground, this, &Model::writeOutstandingSaves);
}

Model::~Model()
{
    s_instance = nullptr;
}

int Model::versionNumber() const
{
    return int(WendrixUtils::getVersionNumber(version));
}

void Model::setCurrentCustomer(std::shared_ptr<CustomerVO> customer)
{
    // Compares objects, not keys: a new object for the same customer is stored and announced, yet
    // keeps the patient and treatment.
    if (customer == m_currentCustomer)
        return;
    const bool switched = isSwitch(m_currentCustomer.get(), customer.get());
    m_currentCustomer = customer;
    emit eventCurrentCustomerSet();
    if (!customer)
        emit eventCurrentCustomerRemoved();
    if (switched && m_currentPatient) {
        setCurrentPatient(nullptr);
        emit eventCurrentPatientRemoved();
    }
    // Clearing a patient has already cleared its treatment, so this catches one that was current
    // without a patient.
    if (switched && m_currentTreatment) {
        setCurrentTreatment(nullptr);
        emit eventCurrentTreatmentRemoved();
    }
    emit currentCustomerChanged();
}

void Model::setCurrentPatient(std::shared_ptr<PatientVO> patient)
{
    // A patient is current only together with its own customer, whichever way it was chosen: what is made
    // for it, such as a treatment, must never join one customer to another's animal.
    if (patient && !(m_currentCustomer && m_currentCustomer->customerId == patient->customerId))
        return;
    if (patient == m_currentPatient)
        return;
    // Has to be worked out before the assignment, which may destroy the old patient.
    const bool switched = isSwitch(m_currentPatient.get(), patient.get());
    m_currentPatient = patient;
    emit eventCurrentPatientSet();
    if (!patient)
        emit eventCurrentPatientRemoved();
    if (switched) {
        setCurrentTreatment(nullptr);
        // Also when none was current: the treatment screen filters its list anew on this.
        emit eventCurrentTreatmentRemoved();
    }
    emit currentPatientChanged();
}

void Model::setCurrentTreatment(std::shared_ptr<TreatmentVO> treatment)
{
    if (treatment == m_currentTreatment)
        return;
    m_currentTreatment = treatment;
    emit eventCurrentTreatmentSet();
    if (!treatment)
        emit eventCurrentTreatmentRemoved();
    emit currentTreatmentChanged();
}

void Model::setOnline(bool online)
{
    if (std::exchange(m_online, online) != online)
        emit onlineChanged(online);
}

void Model::loadAllLocalData()
{
    // The answer may come after the model is gone, hence the guarded pointer.
    platform.credentials.load([self = QPointer(this)] {
        if (!self)
            return;
        self->store.loadAll();
        self->appDataComplete = true;
        emit self->eventConfigurationLoaded();
    });
}

void Model::saveAllLocalData()
{
    for (const DataFileRow &row : DataFiles::table())
        store.requestSave(row.file);
}
