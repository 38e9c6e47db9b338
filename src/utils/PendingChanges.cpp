/*
 * Gathers everything that waits for the upload into one queue. Gathering also changes records:
 * deletions are passed down and treatments flagged along the way, and later steps pick up what
 * earlier ones marked. Positions do not enter the queue by themselves but travel in the bundle of
 * their treatment.
 */
#include "utils/PendingChanges.h"

#include "model/Model.h"
#include "utils/Filters.h"

#include <map>

namespace WendrixUtils {

namespace {

template <class T>
Records<T> pendingOf(const Records<T> &records)
{
    Records<T> pending;
    std::copy_if(records.begin(), records.end(), std::back_inserter(pending),
                 [](const auto &record) { return arrayChangedAndDeletedFilter(*record); });
    return pending;
}

/// A download may have brought dependants since the record was deleted.
template <class T>
Records<T> withDeletionsPassedOn(Records<T> pending)
{
    for (const auto &record : pending) {
        if (record->deleted)
            record->removeChildren(record->pkId());
    }
    return pending;
}

void setTreatmentChanged(Model &model, double treatmentId)
{
    // Saves only when the flag was not yet set, so several pending positions of one treatment
    // cause a single save.
    const auto treatment = model.treatments.find(treatmentId);
    if (treatment && treatment->set(&TreatmentVO::changed, true))
        model.saveLocalTreatments();
}

Records<TreatmentAndPositionsVO> pendingBundles(Model &model)
{
    // Must run before the treatments are gathered: an unchanged treatment would get no bundle, and
    // its pending positions would stay behind.
    for (const auto &position : pendingOf(model.treatmentPositions.source()))
        setTreatmentChanged(model, position->treatmentId);

    // Ordered by the key's text, which puts the new treatments first, the oldest of them in front.
    std::multimap<QString, std::shared_ptr<TreatmentVO>> treatments;
    for (const auto &treatment : withDeletionsPassedOn(pendingOf(model.treatments.source())))
        treatments.emplace(getNumberString(treatment->treatmentId), treatment);

    Records<TreatmentAndPositionsVO> bundles;
    for (const auto &[keyText, treatment] : treatments) {
        auto bundle = std::make_shared<TreatmentAndPositionsVO>();
        bundle->treatment = treatment;
        // Read after the deletions were passed on, so the positions of a deleted treatment are
        // included.
        bundle->positions = pendingOf(arrayFilterPostionByTreatmentId(treatment->treatmentId));
        bundles.push_back(std::move(bundle));
    }
    return bundles;
}

} // namespace

void getSynchronizeData()
{
    Model &model = *Model::getInstance();
    const BusyCall busy = model.busy.begin();

    Records<IWendrixItem> queue;
    const auto append = [&](const auto &records) {
        queue.insert(queue.end(), records.begin(), records.end());
    };
    // The order counts: this step flags the patients of a deleted customer, which the next one
    // then finds pending.
    append(withDeletionsPassedOn(pendingOf(model.customers.source())));
    append(withDeletionsPassedOn(pendingOf(model.patients.source())));
    append(pendingBundles(model));
    append(pendingOf(model.schedules.source()));
    // Queued whole, without a test for pending records.
    append(model.cash.source());
    append(pendingOf(model.treatmentImages.source()));
    model.synchronizeData.setSource(std::move(queue));
}

} // namespace WendrixUtils
