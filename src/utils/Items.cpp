#include "utils/Items.h"

#include "amf/Reader.h"
#include "model/Model.h"
#include "utils/Filters.h"
#include "utils/PhotoFiles.h"
#include "utils/StoredRecords.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

/// The record of the list with this key where it is deleted, none where it is not.
template <class T>
std::shared_ptr<T> deletedIn(const RecordList<T> &list, double key)
{
    const auto record = list.find(key);
    return record && arrayDeletedFilter(*record) ? record : nullptr;
}

/// Restores the record with all that was deleted below it, unless one of them holds back a change of the
/// practice, which the user is told.
template <class T>
bool restoreWithDependants(T &record)
{
    if (!ChangedRecords().addWithDependants(record).allow(u"Nicht wiederhergestellt"_s))
        return false;
    record.restoreItem();
    return true;
}

} // namespace

double temporaryPkId()
{
    Model *model = Model::getInstance();
    return model->temporaryKeys.next(model->clock().now());
}

Instant getToday()
{
    return Model::getInstance()->clock().now().localDate().startOfDay();
}

bool removeItemReverse(TreatmentPositionVO &position)
{
    const Model *model = Model::getInstance();
    if (const auto treatment = deletedIn(model->treatments, position.treatmentId))
        return removeItemReverse(*treatment);
    // The treatment's VSum line counts the line again.
    ChangedRecords changed;
    if (const auto treatment = model->treatments.find(position.treatmentId))
        changed.addWithDependants(*treatment);
    if (!changed.add(position).allow(u"Nicht wiederhergestellt"_s))
        return false;
    position.restoreItem();
    return true;
}

bool removeItemReverse(TreatmentVO &treatment)
{
    const Model *model = Model::getInstance();
    if (const auto patient = deletedIn(model->patients, treatment.patientId))
        return removeItemReverse(*patient);
    if (const auto customer = deletedIn(model->customers, treatment.customerId))
        return removeItemReverse(*customer);
    return restoreWithDependants(treatment);
}

bool removeItemReverse(PatientVO &patient)
{
    if (const auto customer = deletedIn(Model::getInstance()->customers, patient.customerId))
        return removeItemReverse(*customer);
    return restoreWithDependants(patient);
}

bool removeItemReverse(CustomerVO &customer)
{
    return restoreWithDependants(customer);
}

std::shared_ptr<CountryVO> getCountryById(int countryId)
{
    return Model::getInstance()->countries.find(countryId);
}

std::shared_ptr<PatientVO> getPatientById(double patientId)
{
    return Model::getInstance()->patients.find(patientId);
}

namespace {

/// The longest copy of an address that a patient holds, in bytes of UTF-8: far above any real address line.
/// One customer's copies stand in the patients' file by reference, each at its size, and a text whose
/// references would stand for more than a reader takes is written out again; whole, a million letters in a
/// few hundred patients would make a file that can be neither written nor read.
constexpr qsizetype longestAddressCopy = 1 << 10;

QString addressCopyOf(const CustomerVO &customer)
{
    return amf::withinBytes(customer.getAdress(), longestAddressCopy);
}

} // namespace

QString getCustomerAddress(double customerId)
{
    const auto customer = Model::getInstance()->customers.find(customerId);
    return customer ? addressCopyOf(*customer) : QString();
}

void setCustomerAddress(const CustomerVO &customer)
{
    if (customer.customerId == NO_KEY)
        return;
    Model *model = Model::getInstance();
    const QString address = addressCopyOf(customer);
    bool changed = false;
    for (const auto &patient : model->patients.where(&PatientVO::customerId, customer.customerId))
        changed |= patient->set(&PatientVO::customerAddress, address);
    if (changed)
        model->saveLocalPatients();
}

QStringList aabIdentitiesToArray(const QString &identities)
{
    QStringList names = identities.split(u',');
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

QString aabIdentitiesToList(const Records<PatientVO> &patients)
{
    QStringList names;
    for (const auto &patient : patients) {
        if (patient->selected)
            names << patient->name;
    }
    return names.join(", "_L1);
}

bool resetLocalData()
{
    Model *model = Model::getInstance();
    // What a reset whose writes fail puts back, so that no later save writes the empty lists: a device that
    // had been wiped only so would keep the photo files of the practice left before.
    std::vector<std::function<void()>> putBack;
    model->forEachList([&](auto &list) {
        putBack.push_back([&list, records = list.source()]() mutable { list.setSource(std::move(records)); });
    });
    putBack.push_back(
        [model, configuration = model->configuration, office = model->office, medic = model->medic] {
            model->configuration = configuration;
            model->office = office;
            model->medic = medic;
            // The failed write has rebuilt the reminders of the empty list.
            model->setLocalNotifications();
        });

    model->configuration = std::make_shared<ConfigurationVO>();
    model->office.reset();
    model->medic.reset();
    model->setCurrentCustomer(nullptr);
    model->setCurrentPatient(nullptr);
    model->setCurrentTreatment(nullptr);
    model->clearCollections();
    model->saveAllLocalData();
    if (!model->writeOutstandingSaves()) {
        for (const auto &each : putBack)
            each();
        return false;
    }
    model->platform.credentials.removePassword();
    // The photo files go once no data file names them; until then a loss of power must keep both. Every one
    // goes, those kept on purpose too: a name that the store still holds after a failure names no file, and
    // goes from the store with the next write of the data files.
    (void)model->unsent.keepPhotoFiles({});
    model->heldBack.clear();
    deleteAllPhotoFiles();
    return true;
}

} // namespace WendrixUtils
