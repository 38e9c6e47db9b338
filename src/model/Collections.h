#pragma once

#include "collections/RecordList.h"
#include "vo/AllRecords.h"

// Compiled once, in Collections.cpp, instead of in every file that uses the model.
extern template class RecordList<CashVO>;
extern template class RecordList<ChargeVO>;
extern template class RecordList<CompanyVO>;
extern template class RecordList<CountryVO>;
extern template class RecordList<CustomerVO>;
extern template class RecordList<IWendrixItem>;
extern template class RecordList<MedicVO>;
extern template class RecordList<MedicineVO>;
extern template class RecordList<PatientVO>;
extern template class RecordList<QSAmountUnitVO>;
extern template class RecordList<QSApplicationVO>;
extern template class RecordList<QSIndicationVO>;
extern template class RecordList<ScaleVO>;
extern template class RecordList<ScheduleTypeVO>;
extern template class RecordList<ScheduleVO>;
extern template class RecordList<SpeciesVO>;
extern template class RecordList<TreatmentImageVO>;
extern template class RecordList<TreatmentPositionVO>;
extern template class RecordList<TreatmentVO>;
extern template class RecordList<WaitingTimeVO>;

/// The model's lists and their sorts. A list of records that have a key is indexed by it.
class Collections
{
public:
    RecordList<CashVO> cash;            ///< Also by customerId.
    RecordList<ChargeVO> chargeHistory; ///< Also by medicineId.
    RecordList<CompanyVO> companies;    ///< Also by customerId.
    RecordList<CountryVO> countries;
    RecordList<CustomerVO> customers;
    RecordList<MedicineVO> medicine;
    RecordList<MedicVO> medics;
    RecordList<PatientVO> patients; ///< Also by customerId.
    RecordList<QSAmountUnitVO> qsAmountUnits;
    RecordList<QSApplicationVO> qsApplications;
    RecordList<QSIndicationVO> qsIndications;
    RecordList<ScaleVO> scales;
    RecordList<ScheduleVO> schedules;
    RecordList<ScheduleTypeVO> scheduleTypes;
    RecordList<SpeciesVO> species;
    RecordList<TreatmentVO> treatments;                 ///< Also by customerId and patientId.
    RecordList<TreatmentImageVO> treatmentImages;       ///< Also by treatmentId.
    RecordList<TreatmentPositionVO> treatmentPositions; ///< Also by treatmentId.
    RecordList<WaitingTimeVO> waitingTimes;

    // Never stored.
    RecordList<TreatmentPositionVO> fastEntryPositions;
    RecordList<IWendrixItem> synchronizeData;             ///< The upload queue.
    RecordList<TreatmentImageVO> rendererImageCollection; ///< A photo for each shown treatment.

    /// By name, for patients, appointments and service packages.
    template <class T>
    static bool sort(const T &a, const T &b)
    {
        return a.sortKey() < b.sortKey();
    }
    static bool customerSort(const CustomerVO &a, const CustomerVO &b) { return sort(a, b); }
    static bool medicsSort(const MedicVO &a, const MedicVO &b) { return sort(a, b); }
    static bool chargeSort(const ChargeVO &a, const ChargeVO &b);
    static bool treatmentSort(const TreatmentVO &a, const TreatmentVO &b);
    static bool treatmentPositionSort(const TreatmentPositionVO &a, const TreatmentPositionVO &b);

    // Each installs the list's sort and refreshes it.
    void refreshChargeCollection();
    void refreshCustomerCollection();
    void refreshPatientCollection();
    void refreshScaleCollection();
    void refreshScheduleCollection();
    void refreshTreatmentCollection();
    void refreshTreatmentPositionCollection();

    void clearCollections();

    /// Calls `each` with every list, those never stored included.
    template <class Each>
    void forEachList(Each each)
    {
        const auto all = [&](auto &...lists) { (each(lists), ...); };
        all(cash, chargeHistory, companies, countries, customers, medicine, medics, patients, qsAmountUnits,
            qsApplications, qsIndications, scales, schedules, scheduleTypes, species, treatments,
            treatmentImages, treatmentPositions, waitingTimes, fastEntryPositions, synchronizeData,
            rendererImageCollection);
    }

protected:
    Collections();
    ~Collections();
};
