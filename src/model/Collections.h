#pragma once

#include "collections/RecordList.h"
#include "vo/AllRecords.h"

/// The model's lists, each with the fields that it can be searched by, and their sorts.
class Collections
{
public:
    RecordList<CashVO> cash{&CashVO::cashId, &CashVO::customerId};
    RecordList<ChargeVO> chargeHistory{&ChargeVO::chargeId, &ChargeVO::medicineId};
    RecordList<CompanyVO> companies{&CompanyVO::companyId, &CompanyVO::customerId};
    RecordList<CountryVO> countries{&CountryVO::countryId};
    RecordList<CustomerVO> customers{&CustomerVO::customerId};
    RecordList<MedicineVO> medicine{&MedicineVO::medicineId};
    RecordList<MedicVO> medics{&MedicVO::medicId};
    RecordList<PatientVO> patients{&PatientVO::patientId, &PatientVO::customerId};
    RecordList<QSAmountUnitVO> qsAmountUnits{&QSAmountUnitVO::unitId};
    RecordList<QSApplicationVO> qsApplications{&QSApplicationVO::applicationId};
    RecordList<QSIndicationVO> qsIndications{&QSIndicationVO::indicationId};
    RecordList<ScaleVO> scales;
    RecordList<ScheduleVO> schedules{&ScheduleVO::scheduleId};
    RecordList<ScheduleTypeVO> scheduleTypes{&ScheduleTypeVO::typeId};
    RecordList<SpeciesVO> species{&SpeciesVO::speciesId};
    RecordList<TreatmentVO> treatments{&TreatmentVO::treatmentId, &TreatmentVO::customerId,
                                       &TreatmentVO::patientId};
    RecordList<TreatmentImageVO> treatmentImages{&TreatmentImageVO::imageId, &TreatmentImageVO::treatmentId};
    RecordList<TreatmentPositionVO> treatmentPositions{&TreatmentPositionVO::positionId,
                                                       &TreatmentPositionVO::treatmentId};
    RecordList<WaitingTimeVO> waitingTimes{&WaitingTimeVO::timeId};

    // Never stored.
    RecordList<TreatmentPositionVO> fastEntryPositions;
    RecordList<IWendrixItem> synchronizeData{BorrowedRecords()}; ///< The upload queue.
    RecordList<TreatmentImageVO> rendererImageCollection{
        BorrowedRecords()}; ///< A photo for each shown treatment.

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
    void refreshScheduleCollection();
    void refreshTreatmentCollection();
    void refreshTreatmentPositionCollection();

    void clearCollections();

protected:
    Collections();
    ~Collections();
};
