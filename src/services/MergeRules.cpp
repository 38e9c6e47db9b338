/*
 * Merges the lists that the server answers with into the lists of the Model. There is one merge()
 * for each record type, and it picks the way: by key under a Rule for deletions, by updating and
 * adding, or by replacing the whole list. In the first two ways an empty list simply takes over
 * the answer. Otherwise mergeEach() runs through the entries within a batch, and stored records
 * are updated in place, so that pointers to them stay good. Where a removal takes dependants
 * along, a CascadeBatch should already be held.
 */
#include "services/MergeRules.h"

#include "model/Model.h"
#include "utils/Filters.h"
#include "vo/Keys.h"

#include <QSet>

using WendrixUtils::arrayDeletedFilter;

namespace MergeRules {

namespace {

// What happens to the stored record; with Keep the server's entry is ignored.
enum class Action {
    Keep,
    Update,
    TakeOut, ///< Just this record.
    Remove,  ///< With its dependants.
};

/// What becomes of a stored record whose key comes again, by who has deleted it. If nobody has, it is
/// updated.
struct Rule
{
    Action deletedOnServer;
    Action deletedOnDevice;
    Action deletedOnBoth;

    Action actionFor(bool onServer, bool onDevice) const
    {
        // For a record deleted only by the server, takeOutOnServerDelete gives TakeOut; deleted
        // only on the device, it gives Update.
        if (onServer)
            return onDevice ? deletedOnBoth : deletedOnServer;
        return onDevice ? deletedOnDevice : Action::Update;
    }
};

constexpr Rule takeOut{Action::TakeOut, Action::TakeOut, Action::TakeOut};
constexpr Rule takeOutOnServerDelete{Action::TakeOut, Action::Update, Action::TakeOut};
// A record deleted on both sides stays in the list, and one deleted only on the device still takes
// the server's values.
constexpr Rule removeOnServerDelete{Action::Remove, Action::Update, Action::Keep};
// Differs from the rule above where only the device has deleted: the record is left untouched
// instead of updated.
constexpr Rule removeOnEitherDelete{Action::Remove, Action::Keep, Action::Keep};
constexpr Rule removeAlwaysOnDelete{Action::Remove, Action::Remove, Action::Remove};

/// Holds still the lists that a removal can reach.
struct CascadeBatch
{
    // Must stay the first member: members are initialised in this order, and the batches below
    // reach their lists through it.
    Model &model;
    ObservableList::Batch patients{model.patients};
    ObservableList::Batch treatments{model.treatments};
    ObservableList::Batch positions{model.treatmentPositions};
    ObservableList::Batch images{model.treatmentImages};
    ObservableList::Batch cash{model.cash};
};

/// The first download: an empty list takes the answer as it is, without its deleted entries.
template <class T>
bool fillIfEmpty(RecordList<T> &list, Records<T> &answer)
{
    // Asks the source, not the filtered view, since a list whose filter hides everything may still
    // hold records. On false the answer is untouched, and the caller can go on to merge it.
    if (!list.source().empty())
        return false;
    std::erase_if(answer, [](const auto &entry) { return arrayDeletedFilter(*entry); });
    list.setSource(std::move(answer));
    return true;
}

template <class T, class MergeEntry>
void mergeEach(RecordList<T> &list, const Records<T> &answer, MergeEntry mergeEntry)
{
    // Lasts to the end of the function, so the refresh below still falls within the batch.
    const auto batch = list.batch();
    for (const auto &entry : answer)
        mergeEntry(entry);
    list.refresh();
}

template <class T>
void apply(const Rule &rule, RecordList<T> &list, const std::shared_ptr<T> &match,
           const std::shared_ptr<T> &entry)
{
    // An unknown record is added unless the server has deleted it already.
    if (!match) {
        if (!entry->deleted)
            list.add(entry);
        return;
    }
    switch (rule.actionFor(entry->deleted, match->deleted)) {
    case Action::Keep:
        break;
    case Action::Update:
        match->setProperties(*entry);
        break;
    case Action::TakeOut:
        list.remove(*match);
        break;
    case Action::Remove:
        // Only types derived from IWendrixItem can take their dependants along. For others
        // Action::Remove does nothing, so their rules must use TakeOut.
        if constexpr (std::is_base_of_v<IWendrixItem, T>) {
            // Has to be a named variable: it must last until removeItem() has returned, and a
            // temporary would end before that.
            const auto fromServer = Model::getInstance()->unsent.serverDeletes();
            match->removeItem(IWendrixItem::Force::Yes);
        }
        break;
    }
}

template <class T>
void mergeByKey(const Rule &rule, RecordList<T> &list, Records<T> answer)
{
    const Matches<T> matches(list);
    if (!fillIfEmpty(list, answer))
        mergeEach(list, answer, [&](const auto &entry) { apply(rule, list, matches.of(*entry), entry); });
}

/// For the lists that show nothing until a screen installs its own filter.
template <class T>
void hideUnlessEmpty(RecordList<T> &list)
{
    // Must be called before the merge. Afterwards a first download would no longer find the list
    // empty, and its records would be hidden too.
    if (!list.source().empty())
        list.setFilter(WendrixUtils::clearCollectionFilter);
}

template <class T>
void updateOrAdd(RecordList<T> &list, Records<T> answer)
{
    if (fillIfEmpty(list, answer))
        return;
    // Nothing is taken out from here on: a stored record that the answer lacks stays.
    const Matches<T> matches(list);
    mergeEach(list, answer, [&](const auto &entry) {
        if (const auto match = matches.of(*entry))
            match->setProperties(*entry);
        else
            list.add(entry);
    });
}

template <class T>
void replaceWhenNotEmpty(RecordList<T> &list, Records<T> answer)
{
    // An empty answer leaves the stored list as it is.
    if (!answer.empty())
        list.setSource(std::move(answer));
}

// A dead patient leaves the list without dependants, while a deleted one goes through the rule,
// even when also dead. If patient 7 moves from customer 3 to 5, the new customerId is set first,
// the patient is deselected if current, and apply() then updates the rest.
void mergePatient(Model &model, const std::shared_ptr<PatientVO> &entry)
{
    const auto match = Matches<PatientVO>(model.patients).of(*entry);
    const auto deselect = [&] {
        // Compares the keys, not the pointers, so it also works when the current patient is
        // another object than the one in the list.
        if (model.currentPatient() && model.currentPatient()->patientId == entry->patientId)
            model.setCurrentPatient(nullptr);
    };

    if (entry->dead && !entry->deleted) {
        if (match) {
            deselect();
            model.patients.remove(*match);
        }
        // Also reached without a match: a dead patient unknown to the device is not added.
        return;
    }
    // A patient that has changed hands no longer belongs to the current customer.
    if (match && !entry->deleted && match->set(&PatientVO::customerId, entry->customerId))
        deselect();
    apply(removeOnServerDelete, model.patients, match, entry);
}

} // namespace

void merge(Model &model, Records<MedicVO> answer)
{
    RecordList<MedicVO> &medics = model.medics;
    // Set before the list is filled, so that the first download is sorted as well.
    medics.setSort(Model::medicsSort);
    if (fillIfEmpty(medics, answer))
        return;

    // Encloses the merge and the clearing out below, which mergeEach() alone would not cover.
    const auto batch = medics.batch();
    const Matches<MedicVO> matches(medics);
    QSet<int> answered;
    mergeEach(medics, answer, [&](const auto &entry) {
        answered.insert(entry->medicId);
        // The logged-in medic may be an object of its own, which the merge of the list would not
        // reach.
        if (model.medic && model.medic->medicId == entry->medicId)
            model.medic->setProperties(*entry);
        apply(takeOut, medics, matches.of(*entry), entry);
    });
    // The answer must be the full list: with 1, 2 and 3 stored and 1 and 3 answered, 2 is taken
    // out. The loop runs over a copy, because remove() changes the source.
    for (const auto &medic : Records<MedicVO>(medics.source())) {
        if (!answered.contains(medic->medicId))
            medics.remove(*medic);
    }
}

void merge(Model &model, Records<CountryVO> answer)
{
    if (fillIfEmpty(model.countries, answer))
        return;
    const Matches<CountryVO> matches(model.countries);
    // Once the list is filled, only known countries are updated; others in the answer are passed
    // over.
    mergeEach(model.countries, answer, [&](const auto &entry) {
        if (const auto match = matches.of(*entry))
            match->setProperties(*entry);
    });
}

void merge(Model &model, Records<CustomerVO> answer)
{
    // Removing a customer can reach patients, treatments and what hangs on them, so those lists
    // are held until the function ends.
    const CascadeBatch batch{model};
    mergeByKey(removeOnServerDelete, model.customers, std::move(answer));
}

void merge(Model &model, Records<PatientVO> answer)
{
    // Needed for patients deleted by the server, which take their dependants along.
    const CascadeBatch batch{model};
    hideUnlessEmpty(model.patients);
    if (!fillIfEmpty(model.patients, answer))
        mergeEach(model.patients, answer, [&](const auto &entry) { mergePatient(model, entry); });
}

void merge(Model &model, Records<TreatmentVO> answer)
{
    const CascadeBatch batch{model};
    hideUnlessEmpty(model.treatments);
    mergeByKey(removeOnEitherDelete, model.treatments, std::move(answer));
}

void merge(Model &model, Records<TreatmentPositionVO> answer)
{
    hideUnlessEmpty(model.treatmentPositions);
    mergeByKey(removeOnServerDelete, model.treatmentPositions, std::move(answer));
}

void merge(Model &model, Records<TreatmentImageVO> answer)
{
    hideUnlessEmpty(model.treatmentImages);
    mergeByKey(removeOnServerDelete, model.treatmentImages, std::move(answer));
}

// Strikes from the answer the photos about which the device knows better; it has to run before the
// answer is merged. A photo still under a temporary key would not be found by the server's key and
// would come in twice, and one deleted on the device would be updated by the merge.
void passOverOwnPhotos(const Model &model, Records<TreatmentImageVO> &answer)
{
    QSet<QString> own;
    bool anyDeleted = false;
    for (const auto &photo : model.treatmentImages.source()) {
        if (!photo->appUUID.isEmpty() && (Keys::isTemporaryKey(photo->imageId) || photo->deleted))
            own.insert(photo->appUUID);
        // Kept apart from `own`, because a deleted photo without an appUUID is missing there and
        // can be found only by its imageId.
        anyDeleted |= photo->deleted;
    }
    if (own.isEmpty() && !anyDeleted)
        return;
    std::erase_if(answer, [&](const auto &entry) {
        if (!entry->appUUID.isEmpty() && own.contains(entry->appUUID))
            return true;
        // Second way to find a photo deleted on the device, by key, for entries whose appUUID gave
        // no hit.
        const auto stored = model.treatmentImages.find(entry->imageId);
        return stored && stored->deleted;
    });
}

void merge(Model &model, Records<ScheduleVO> answer)
{
    // Here a deletion on either side is enough to remove the schedule.
    mergeByKey(removeAlwaysOnDelete, model.schedules, std::move(answer));
}

void merge(Model &model, Records<CompanyVO> answer)
{
    mergeByKey(takeOut, model.companies, std::move(answer));
}

void merge(Model &model, Records<MedicineVO> answer)
{
    // Unlike the companies above, a medicine deleted only on the device is updated and stays.
    mergeByKey(takeOutOnServerDelete, model.medicine, std::move(answer));
}

void merge(Model &model, Records<ChargeVO> answer)
{
    mergeByKey(takeOutOnServerDelete, model.chargeHistory, std::move(answer));
}

void merge(Model &model, Records<QSAmountUnitVO> answer)
{
    updateOrAdd(model.qsAmountUnits, std::move(answer));
}

void merge(Model &model, Records<QSApplicationVO> answer)
{
    updateOrAdd(model.qsApplications, std::move(answer));
}

void merge(Model &model, Records<QSIndicationVO> answer)
{
    updateOrAdd(model.qsIndications, std::move(answer));
}

void merge(Model &model, Records<WaitingTimeVO> answer)
{
    updateOrAdd(model.waitingTimes, std::move(answer));
}

void merge(Model &model, Records<SpeciesVO> answer)
{
    replaceWhenNotEmpty(model.species, std::move(answer));
}

void merge(Model &model, Records<ScaleVO> answer)
{
    replaceWhenNotEmpty(model.scales, std::move(answer));
}

void merge(Model &model, Records<ScheduleTypeVO> answer)
{
    // Replaced without a look at the answer, so an empty one empties the list, unlike species and
    // scales.
    model.scheduleTypes.setSource(std::move(answer));
}

} // namespace MergeRules
