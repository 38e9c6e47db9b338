/*
 * Instantiates the list template for the record types, sets up each list's keys, and holds the
 * orderings that the refresh methods install. A refresh first sets the list's sort and then calls
 * refresh() on it. The data file table runs several of these after a write, so they must be fit to
 * repeat.
 */
#include "model/Collections.h"

#include "vo/ClassNames.h"

// These pair with the extern declarations in the header. A type declared there but missing here
// would leave its users with unresolved symbols at link time.
template class RecordList<CashVO>;
template class RecordList<ChargeVO>;
template class RecordList<CompanyVO>;
template class RecordList<CountryVO>;
template class RecordList<CustomerVO>;
template class RecordList<IWendrixItem>;
template class RecordList<MedicVO>;
template class RecordList<MedicineVO>;
template class RecordList<PatientVO>;
template class RecordList<QSAmountUnitVO>;
template class RecordList<QSApplicationVO>;
template class RecordList<QSIndicationVO>;
template class RecordList<ScaleVO>;
template class RecordList<ScheduleTypeVO>;
template class RecordList<ScheduleVO>;
template class RecordList<SpeciesVO>;
template class RecordList<TreatmentImageVO>;
template class RecordList<TreatmentPositionVO>;
template class RecordList<TreatmentVO>;
template class RecordList<WaitingTimeVO>;

// The first pointer is the record's own key; those after it are further lookups. The scales and
// fastEntryPositions lists are given no key.
Collections::Collections()
    : cash{&CashVO::cashId, &CashVO::customerId}
    , chargeHistory{&ChargeVO::chargeId, &ChargeVO::medicineId}
    , companies{&CompanyVO::companyId, &CompanyVO::customerId}
    , countries{&CountryVO::countryId}
    , customers{&CustomerVO::customerId}
    , medicine{&MedicineVO::medicineId}
    , medics{&MedicVO::medicId}
    , patients{&PatientVO::patientId, &PatientVO::customerId}
    , qsAmountUnits{&QSAmountUnitVO::unitId}
    , qsApplications{&QSApplicationVO::applicationId}
    , qsIndications{&QSIndicationVO::indicationId}
    , schedules{&ScheduleVO::scheduleId}
    , scheduleTypes{&ScheduleTypeVO::typeId}
    , species{&SpeciesVO::speciesId}
    , treatments{&TreatmentVO::treatmentId, &TreatmentVO::customerId, &TreatmentVO::patientId}
    , treatmentImages{&TreatmentImageVO::imageId, &TreatmentImageVO::treatmentId}
    , treatmentPositions{&TreatmentPositionVO::positionId, &TreatmentPositionVO::treatmentId}
    , waitingTimes{&WaitingTimeVO::timeId}
    , synchronizeData{BorrowedRecords()}
    , rendererImageCollection{BorrowedRecords()}
{
    customers.setTexts(CustomerVO::searchTexts);
}

Collections::~Collections() = default;

bool Collections::chargeSort(const ChargeVO &a, const ChargeVO &b)
{
    // Newest delivery first. The comparison must stay strict: with >=, two equal dates would each
    // come before the other, which sorting does not allow.
    return a.deliveryDate > b.deliveryDate;
}

bool Collections::treatmentSort(const TreatmentVO &a, const TreatmentVO &b)
{
    // Newest day first; the type decides only between equal dates. On one date, type "B" (code 66)
    // comes before "a" (code 97).
    if (a.treatmentDate != b.treatmentDate)
        return a.treatmentDate > b.treatmentDate;
    return a.treatmentType < b.treatmentType; // Case-sensitive: by character codes, unlike the other lists.
}

bool Collections::treatmentPositionSort(const TreatmentPositionVO &a, const TreatmentPositionVO &b)
{
    return a.lineNo < b.lineNo;
}

void Collections::refreshChargeCollection()
{
    chargeHistory.setSort(chargeSort);
    chargeHistory.refresh();
}

void Collections::refreshCustomerCollection()
{
    customers.setSort(customerSort);
    customers.refresh();
}

void Collections::refreshPatientCollection()
{
    patients.setSort(sort<PatientVO>);
    patients.refresh();
}

void Collections::refreshScaleCollection()
{
    scales.setSort(sort<ScaleVO>);
    scales.refresh();
}

void Collections::refreshScheduleCollection()
{
    schedules.setSort(sort<ScheduleVO>);
    schedules.refresh();
}

void Collections::refreshTreatmentCollection()
{
    // Only the sort is set here, so the filter that the loading step gave this list is not
    // replaced.
    treatments.setSort(treatmentSort);
    treatments.refresh();
}

void Collections::refreshTreatmentPositionCollection()
{
    treatmentPositions.setSort(treatmentPositionSort);
    treatmentPositions.refresh();
}

void Collections::clearCollections()
{
    // This also empties the upload queue and the fast entry positions, which have no data file to
    // be loaded from again.
    forEachList([](auto &list) { list.clear(); });
}
