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
        , newId(Keys::plain(entry[u"newId"].to(NaN)))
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
        return Keys::isServerKey(newId) && (!treatmentIdGiven || Keys::isServerKey(treatmentId));
    }

    bool isFor(const TreatmentVO &) const { return type == Model::CONST_TREATMENT; }
    bool isFor(const TreatmentPositionVO &position) const
    {
        return type == Model::CONST_TREATMENT_POSITION && oldId == position.positionId;
    }

    QString type;
    double oldId;
    double newId;
    double treatmentId;
    bool treatmentIdGiven;
};

/// Any answer confirms a deletion; everything else needs a key.
template <class T>
bool accept(T &record, RecordList<T> &list, const amf::Value &answer)
{
    const bool accepted = record.deleted ? !answer.isNull() : isKey(answer);
    return accepted && updateCollection(Keys::plain(answer.to(NaN)), record, list);
}

bool saveIf(bool done, Model &model, DataFile file)
{
    if (done)
        model.store.requestSave(file);
    return done;
}

bool leavesNoTemporaryKey(const TreatmentAndPositionsVO &bundle, const std::vector<KeyEntry> &entries)
{
    const auto getsKey = [&](const auto &record) {
        return record->pkId() >= 0 || std::any_of(entries.begin(), entries.end(), [&](const KeyEntry &entry) {
                   return entry.isFor(*record) && Keys::isServerKey(entry.newId);
               });
    };
    return getsKey(bundle.treatment)
        && std::all_of(bundle.positions.begin(), bundle.positions.end(), getsKey);
}

/// The key that the answer gives to a new record of the bundle, and the list in which no other record may
/// hold it. Only the first entry for a record gives it a key.
template <class T>
std::optional<double> keyGivenTo(const T &record, const std::vector<KeyEntry> &entries)
{
    if (record.pkId() >= 0)
        return std::nullopt;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const KeyEntry &each) { return each.isFor(record); });
    return entry == entries.end() ? std::nullopt : std::optional(entry->newId);
}

/// Whether each new key goes to one record: none that the kind's list holds already, none twice.
bool givesEachKeyOnce(Model &model, const TreatmentAndPositionsVO &bundle,
                      const std::vector<KeyEntry> &entries)
{
    if (const auto key = keyGivenTo(*bundle.treatment, entries); key && model.treatments.find(*key))
        return false;
    std::unordered_set<double> given;
    return std::all_of(bundle.positions.begin(), bundle.positions.end(), [&](const auto &position) {
        const auto key = keyGivenTo(*position, entries);
        return !key || (!model.treatmentPositions.find(*key) && given.insert(*key).second);
    });
}

bool applyToPosition(Model &model, const Records<TreatmentPositionVO> &positions, const KeyEntry &entry)
{
    const auto found = std::find_if(positions.begin(), positions.end(),
                                    [&](const auto &position) { return entry.isFor(*position); });
    if (found == positions.end())
        return false;
    TreatmentPositionVO &position = **found;
    if (position.treatmentId <= 0 && Keys::isServerKey(entry.treatmentId))
        position.set(&TreatmentPositionVO::treatmentId, entry.treatmentId);
    return updateCollection(entry.newId, position, model.treatmentPositions);
}

void applyEntries(Model &model, TreatmentAndPositionsVO &bundle, const std::vector<KeyEntry> &entries)
{
    const auto batch = model.treatmentPositions.batch();
    bool treatmentFound = false;
    bool positionFound = false;

    // The treatment goes first: its new key reaches its dependants only through the old one.
    for (const KeyEntry &entry : entries) {
        if (entry.isFor(*bundle.treatment))
            treatmentFound |= updateCollection(entry.newId, *bundle.treatment, model.treatments);
    }
    for (const KeyEntry &entry : entries)
        positionFound |= applyToPosition(model, bundle.positions, entry);
    saveIf(treatmentFound, model, DataFile::Treatments);
    saveIf(positionFound, model, DataFile::TreatmentPositions);
}

} // namespace

bool isKey(const amf::Value &answer)
{
    return Keys::isServerKey(answer.to(NaN));
}

bool tookBooking(const amf::Value &answer)
{
    if (const bool *flag = answer.get<bool>())
        return *flag;
    if (const auto *record = answer.get<amf::Object>())
        return !record->members.empty();
    return isKey(answer);
}

bool takesKey(const Model &model, const TreatmentImageVO &photo, const amf::Value &answer)
{
    return photo.pkId() >= 0 || !model.treatmentImages.find(answer.to(NaN));
}

// A booking that leaves on a doubtful answer is on neither side: it goes only when the server has taken it.
bool apply(Model &model, CashVO &booking, const amf::Value &answer)
{
    if (!tookBooking(answer))
        return false;
    const auto stored = model.cash.where(&CashVO::cashId, booking.cashId);
    for (const auto &each : stored)
        model.cash.remove(*each);
    return saveIf(!stored.empty(), model, DataFile::Cash);
}

bool apply(Model &model, CustomerVO &customer, const amf::Value &answer)
{
    return saveIf(isKey(answer) && accept(customer, model.customers, answer), model, DataFile::Customers);
}

bool apply(Model &model, PatientVO &patient, const amf::Value &answer)
{
    return saveIf(accept(patient, model.patients, answer), model, DataFile::Patients);
}

bool apply(Model &model, ScheduleVO &schedule, const amf::Value &answer)
{
    if (!accept(schedule, model.schedules, answer))
        return false;
    model.schedules.setFilter({WendrixUtils::filterSchedules});
    model.saveLocalSchedules();
    return true;
}

bool apply(Model &model, TreatmentImageVO &photo, const amf::Value &answer)
{
    const bool done = accept(photo, model.treatmentImages, answer);
    if (done && photo.deleted)
        WendrixUtils::deletePhotoFile(photo);
    return saveIf(done, model, DataFile::TreatmentImages);
}

bool apply(Model &model, TreatmentAndPositionsVO &bundle, const amf::Value &answer)
{
    const auto *list = answer.get<amf::Array>();
    if (!list)
        return bundle.isDeleted() && !answer.isNull();

    const std::vector<KeyEntry> entries(list->begin(), list->end());
    const bool keysValid = std::all_of(entries.begin(), entries.end(), std::mem_fn(&KeyEntry::hasValidKeys));
    if (!keysValid || !leavesNoTemporaryKey(bundle, entries) || !givesEachKeyOnce(model, bundle, entries))
        return false;
    applyEntries(model, bundle, entries);
    return true;
}

} // namespace UploadAnswers
