#include "services/Purge.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"

namespace Purge {

namespace {

template <class T>
void collectTreatmentsOfPending(const RecordList<T> &list, QSet<double> &keys)
{
    for (const auto &record : list.source()) {
        if (record->isPending())
            keys.insert(record->treatmentId);
    }
}

/// True when a record was taken out.
template <class T, class Predicate>
bool takeOutIf(RecordList<T> &list, Predicate goes)
{
    const auto batch = list.batch();
    Records<T> going;
    std::copy_if(list.source().begin(), list.source().end(), std::back_inserter(going),
                 [&](const auto &record) { return goes(*record); });
    for (const auto &record : going)
        list.remove(*record);
    return !going.empty();
}

} // namespace

Instant cutOff(QDate today, int months)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    return firstOfMonth.addMonths(-months).addDays(today.day() - 1).startOfDay();
}

void removeEnteredBefore(Model &model, Instant cutOff)
{
    QSet<double> waiting;
    collectTreatmentsOfPending(model.treatments, waiting);
    collectTreatmentsOfPending(model.treatmentPositions, waiting);
    collectTreatmentsOfPending(model.treatmentImages, waiting);

    const auto isOld = [&](const TreatmentVO &treatment) {
        return treatment.treatmentId >= 0 && treatment.entryDate.isValid() && treatment.entryDate < cutOff
            && !waiting.contains(treatment.treatmentId);
    };
    const auto isOrphan = [&](const auto &record) { return !model.treatments.find(record.treatmentId); };
    // What was not sent goes with a word, and a photo that was not sent keeps its file: it cannot be taken
    // again.
    const auto isOrphanLine = [&](const TreatmentPositionVO &line) {
        if (!isOrphan(line))
            return false;
        model.unsent.noteOrphan(line);
        return true;
    };
    const auto isOrphanPhoto = [&](const TreatmentImageVO &photo) {
        if (!isOrphan(photo))
            return false;
        if (!model.unsent.noteOrphan(photo))
            model.store.removeFileOnceWritten(photo);
        return true;
    };

    // Else the next position would go to a treatment that is gone, and never be uploaded.
    if (model.currentTreatment() && isOld(*model.currentTreatment()))
        model.setCurrentTreatment(nullptr);
    if (takeOutIf(model.treatments, isOld))
        model.saveLocalTreatments();
    if (takeOutIf(model.treatmentPositions, isOrphanLine))
        model.saveLocalTreatmentPositions();
    if (takeOutIf(model.treatmentImages, isOrphanPhoto))
        model.saveLocalTreatmentImages();
}

} // namespace Purge
