#include "services/UploadAnswers.h"

#include "model/Model.h"
#include "utils/Filters.h"
#include "utils/Items.h"
#include "utils/PhotoFiles.h"
#include "vo/Keys.h"

#include <functional>
#include <unordered_set>

using WendrixUtils::updateCollection;

namespace UploadAnswers {

namespace {

/// One line of the answer to a treatment with its positions.
struct KeyEntry
{
    explicit KeyEntry(const amf::Value &entry)
        : type(entry[u"type"].to<QString>())
        , oldId(entry[u"oldId"].to(NaN))
        , newId(entry[u"newId"])
        , treatmentId(Keys::plain(entry[u"treatmentId"].to(NaN)))
        , treatmentIdGiven(!entry[u"treatmentId"].isNull())
    {
    }

    /// An entry with an odd key shows that the whole answer cannot be trusted, whichever record it is for.
    /// One of another kind, or an empty one, is for no record and gives no key: it is passed over.
    bool hasValidKeys() const
    {
        if (type != Model::CONST_TREATMENT && type != Model::CONST_TREATMENT_POSITION)
            return true;
        return Keys::isServerKey(newId.to(NaN)) && (!treatmentIdGiven || Keys::isServerKey(treatmentId));
    }

    bool isFor(const TreatmentVO &) const { return type == Model::CONST_TREATMENT; }
    bool isFor(const TreatmentPositionVO &position) const
    {
        return type == Model::CONST_TREATMENT_POSITION && oldId == position.positionId;
    }

    QString type;
    double oldId;
    amf::Value newId;
    double treatmentId;
    bool treatmentIdGiven;
};

template <class T>
bool heldByAnother(const RecordList<T> &list, const T &record, double key)
{
    const auto found = list.find(key);
    return found && found.get() != &record;
}

/// The rule for a record of its list, by its kind and what its upload does with it.
template <class T>
std::optional<double> storedKeyOf(const RecordList<T> &list, const T &record, const amf::Value &answer,
                                  const std::function<bool(double)> &alsoHeld = {})
{
    return storedKey(receiptFor<T>(operationOf(record)), record.pkId(), answer, [&](double key) {
        return heldByAnother(list, record, key) || (alsoHeld && alsoHeld(key));
    });
}

/// The first entry for the record; only that one speaks for it.
template <class T>
const KeyEntry *entryFor(const T &record, const std::vector<KeyEntry> &entries)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const KeyEntry &entry) { return entry.isFor(record); });
    return found == entries.end() ? nullptr : &*found;
}

template <class T>
bool take(T &record, RecordList<T> &list, const amf::Value &answer)
{
    const auto key = storedKeyOf(list, record, answer);
    return key && updateCollection(*key, record, list);
}

bool saveIf(bool done, Model &model, DataFile file)
{
    if (done)
        model.store.requestSave(file);
    return done;
}

/// A position of the bundle, the entry that answers it and the key that it takes.
struct PositionAnswer
{
    TreatmentPositionVO &position;
    const KeyEntry &entry;
    double key;
};

} // namespace

Operation operationOf(const IWendrixItem &record)
{
    if (record.pkId() < 0)
        return Operation::New;
    return record.isDeleted() ? Operation::Delete : Operation::Edit;
}

std::optional<double> storedKey(Receipt receipt, double ownKey, const amf::Value &answer,
                                const std::function<bool(double)> &heldByAnother)
{
    if (receipt == Receipt::Taken) {
        if (const bool *flag = answer.get<bool>())
            return *flag ? std::optional(ownKey) : std::nullopt;
        if (const auto *record = answer.get<amf::Object>())
            return record->members.empty() ? std::nullopt : std::optional(ownKey);
    }
    const double *number = answer.get<double>();
    if (!number || !Keys::isServerKey(*number))
        return std::nullopt;
    const double key = Keys::plain(*number);
    switch (receipt) {
    case Receipt::FreshKey:
        return heldByAnother(key) ? std::nullopt : std::optional(key);
    case Receipt::OwnKey:
        return key == ownKey ? std::optional(key) : std::nullopt;
    case Receipt::Taken:
        return ownKey;
    }
    return std::nullopt;
}

bool confirms(const Model &model, const TreatmentImageVO &photo, const amf::Value &answer)
{
    return storedKeyOf(model.treatmentImages, photo, answer).has_value();
}

// A booking that leaves on a doubtful answer is on neither side: it goes only when the server has taken it.
bool apply(Model &model, CashVO &booking, const amf::Value &answer)
{
    if (!storedKeyOf(model.cash, booking, answer))
        return false;
    const auto stored = model.cash.where(&CashVO::cashId, booking.cashId);
    for (const auto &each : stored)
        model.cash.remove(*each);
    return saveIf(!stored.empty(), model, DataFile::Cash);
}

bool apply(Model &model, CustomerVO &customer, const amf::Value &answer)
{
    return saveIf(take(customer, model.customers, answer), model, DataFile::Customers);
}

bool apply(Model &model, PatientVO &patient, const amf::Value &answer)
{
    return saveIf(take(patient, model.patients, answer), model, DataFile::Patients);
}

bool apply(Model &model, ScheduleVO &schedule, const amf::Value &answer)
{
    if (!take(schedule, model.schedules, answer))
        return false;
    model.schedules.setFilter({WendrixUtils::filterSchedules});
    model.saveLocalSchedules();
    return true;
}

bool apply(Model &model, TreatmentImageVO &photo, const amf::Value &answer)
{
    const bool done = take(photo, model.treatmentImages, answer);
    if (done && photo.deleted)
        model.store.removeFileOnceWritten(photo);
    return saveIf(done, model, DataFile::TreatmentImages);
}

bool apply(Model &model, TreatmentAndPositionsVO &bundle, const amf::Value &answer)
{
    const auto *list = answer.get<amf::Array>();
    if (!list || !bundle.treatment)
        return false;
    const std::vector<KeyEntry> entries(list->begin(), list->end());
    if (!std::all_of(entries.begin(), entries.end(), std::mem_fn(&KeyEntry::hasValidKeys)))
        return false;

    // Every record decided before any is written: a bundle is taken whole or not at all.
    TreatmentVO &treatment = *bundle.treatment;
    const KeyEntry *treatmentEntry = entryFor(treatment, entries);
    const auto treatmentKey =
        treatmentEntry ? storedKeyOf(model.treatments, treatment, treatmentEntry->newId) : std::nullopt;
    if (!treatmentKey)
        return false;
    std::vector<PositionAnswer> positions;
    std::unordered_set<double> given; // One key to two new positions would make them one.
    for (const auto &position : bundle.positions) {
        const KeyEntry *entry = entryFor(*position, entries);
        const auto key = entry ? storedKeyOf(model.treatmentPositions, *position, entry->newId,
                                             [&](double each) { return given.contains(each); })
                               : std::nullopt;
        if (!key)
            return false;
        given.insert(*key);
        positions.push_back({*position, *entry, *key});
    }

    // The treatment goes first: its new key reaches its dependants only through the old one.
    const auto batch = model.treatmentPositions.batch();
    saveIf(updateCollection(*treatmentKey, treatment, model.treatments), model, DataFile::Treatments);
    bool positionFound = false;
    for (const auto &[position, entry, key] : positions) {
        // A line belongs to the bundle's treatment, whose key 0 is a key like any other: an entry that
        // names another treatment does not move it there.
        if (!Keys::isServerKey(position.treatmentId) && entry.treatmentId == treatment.treatmentId)
            position.set(&TreatmentPositionVO::treatmentId, entry.treatmentId);
        positionFound |= updateCollection(key, position, model.treatmentPositions);
    }
    saveIf(positionFound, model, DataFile::TreatmentPositions);
    return true;
}

} // namespace UploadAnswers
