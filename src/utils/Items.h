#pragma once

#include "collections/RecordList.h"
#include "vo/AllRecords.h"
#include "vo/Keys.h"

// Keys, lookups and the operations that work on records of any kind.
namespace WendrixUtils {

/// A key for a new record. Each record draws its own; they count down.
double temporaryPkId();

/// Today at 0:00 local time.
Instant getToday();

/// Writes an upload that the server has stored into the list: a deleted record leaves it, any other takes
/// the key that the answer gave it and is no longer `changed`. Whether an answer says so, and which key it
/// gives, the upload's answer rule has decided before. False when the record is no longer in the list, or
/// is new and the key is none that it can take: no server key, or one that another record holds.
template <class T>
bool updateCollection(double newKey, T &item, RecordList<T> &list)
{
    const auto batch = list.batch();
    list.refresh();
    const auto stored = list.find(item.pkId());
    if (!stored)
        return false;
    if (stored->deleted)
        return list.remove(*stored);
    if (stored->pkId() < 0 && (!Keys::isServerKey(newKey) || list.find(newKey)))
        return false;
    item.updatePkId(newKey);
    item.setChanged(false);
    return true;
}

/// The entry with this key among those that the list shows.
template <IWendrixCollectionItem T>
std::shared_ptr<T> getCollectionItem(const RecordList<T> &list, double key)
{
    if (key == NO_KEY)
        return nullptr;
    const auto &shown = list.view();
    const auto found =
        std::find_if(shown.begin(), shown.end(), [=](const auto &item) { return item->pkId() == key; });
    return found == shown.end() ? nullptr : *found;
}

template <std::derived_from<IWendrixItem> T>
std::shared_ptr<T> getWendrixItem(const RecordList<T> &list, double key)
{
    return getCollectionItem(list, key);
}

/// Restores the highest deleted record above this one, and so everything deleted below that. Restores
/// nothing where one of them holds back a change of the practice (ChangedRecords), which the user is told;
/// returns whether it restored.
bool removeItemReverse(TreatmentPositionVO &position);
bool removeItemReverse(TreatmentVO &treatment);
bool removeItemReverse(PatientVO &patient);
bool removeItemReverse(CustomerVO &customer);

// These search the whole list, whatever it shows.
std::shared_ptr<CountryVO> getCountryById(int countryId);
std::shared_ptr<PatientVO> getPatientById(double patientId);
/// The customer's address as a patient holds a copy of it, cut to 1 KiB of UTF-8.
QString getCustomerAddress(double customerId);

/// Brings the copies of the customer's address in its patients up to date.
void setCustomerAddress(const CustomerVO &customer);

QStringList aabIdentitiesToArray(const QString &identities);

/// The names of the selected patients, as a treatment's `aabIdentity` holds them.
QString aabIdentitiesToList(const Records<PatientVO> &patients);

/// Wipes the device for a new registration. Only the key-value store stays. False when the empty data files
/// could not be written: the user has been told, and the device is as it was, on the disk and in memory.
[[nodiscard]] bool resetLocalData();

} // namespace WendrixUtils
