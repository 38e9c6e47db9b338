#include "model/Collections.h"

Collections::Collections() = default;

Collections::~Collections() = default;

bool Collections::chargeSort(const ChargeVO &a, const ChargeVO &b)
{
    return a.deliveryDate > b.deliveryDate;
}

bool Collections::treatmentSort(const TreatmentVO &a, const TreatmentVO &b)
{
    if (a.treatmentDate != b.treatmentDate)
        return a.treatmentDate > b.treatmentDate;
    return a.treatmentType < b.treatmentType;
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

void Collections::refreshScheduleCollection()
{
    schedules.setSort(sort<ScheduleVO>);
    schedules.refresh();
}

void Collections::refreshTreatmentCollection()
{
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
    const auto clear = [](auto &...lists) { (lists.clear(), ...); };
    clear(cash, chargeHistory, companies, countries, customers, medicine, medics, patients, qsAmountUnits,
          qsApplications, qsIndications, scales, schedules, scheduleTypes, species, treatments,
          treatmentImages, treatmentPositions, waitingTimes, fastEntryPositions, synchronizeData,
          rendererImageCollection);
}
