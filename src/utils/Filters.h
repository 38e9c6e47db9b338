#pragma once

#include "collections/RecordList.h"
#include "vo/AllRecords.h"

namespace WendrixUtils {

// A kind of record that lacks a flag counts as having it unset.
template <class T>
bool arrayDeletedFilter([[maybe_unused]] const T &record)
{
    if constexpr (requires { record.deleted; })
        return record.deleted;
    else
        return false;
}

template <class T>
bool arrayNotDeletedFilter(const T &record)
{
    return !arrayDeletedFilter(record);
}

inline bool arrayChangedAndDeletedFilter(const IWendrixItem &item)
{
    return item.isPending();
}

/// The logged-in veterinarian's appointments that are not deleted.
bool arrayScheduleFilter(const ScheduleVO &schedule);

/// The customers whose search name begins with the text or whose name contains it, ignoring case.
ListFilter<CustomerVO> filterCustomers(const QString &searchText);

/// The veterinarians who keep a calendar.
bool filterMedics(const MedicVO &medic);

/// The appointments of the logged-in veterinarian and of the selected ones.
bool filterSchedules(const ScheduleVO &schedule);

/// The positions, or photos, of whichever treatment is current at the time.
ListFilter<TreatmentPositionVO> filterTreatmentPositions();
ListFilter<TreatmentImageVO> filterTreatmentImages();

/// Lets nothing through, in a list of any kind.
inline constexpr struct
{
    template <class T>
    operator ListFilter<T>() const
    {
        return {[](const T &) { return false; }, [] { return Records<T>(); }};
    }
} clearCollectionFilter;

/// The stored positions of a treatment, deleted ones included, in stored order.
Records<TreatmentPositionVO> arrayFilterPostionByTreatmentId(double treatmentId);

/// Shows only the logged-in veterinarian's appointments again.
void resetScheduleMedicFilter();

} // namespace WendrixUtils
