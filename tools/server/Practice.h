#pragma once

#include "vo/AllRecords.h"

#include <QHash>

/// Everything that the stand-in server knows of one practice. Its records are plain data in no list.
struct Practice
{
    enum class Size {
        Demo,  ///< A mixed country practice, to try the app on.
        Small, ///< A tenth of Large.
        Large, ///< 20,000 customers, 40,000 patients, 50,000 treatments, 200,000 positions.
    };

    /// Always the same practice for a size, its dates relative to the day of `now`. Nothing in it has changed
    /// since the day before. The first veterinarian's login name is "anna".
    /// `times` makes it so many practices of that size in one, each of its kinds that many times over.
    static Practice generate(Size size, Instant now, int times = 1);

    std::shared_ptr<OfficeVO> office = std::make_shared<OfficeVO>();
    Records<MedicVO> medics;
    Records<CompanyVO> companies;
    Records<CountryVO> countries;
    Records<CustomerVO> customers;
    Records<SpeciesVO> species;
    Records<PatientVO> patients;
    Records<TreatmentVO> treatments;
    Records<TreatmentPositionVO> treatmentPositions;
    Records<TreatmentImageVO> treatmentImages;
    Records<CashVO> cash;
    Records<ScheduleTypeVO> scheduleTypes;
    Records<ScheduleVO> schedules;
    Records<MedicineVO> medicine;
    Records<ChargeVO> chargeHistory;
    Records<ScaleVO> scales;
    Records<WaitingTimeVO> waitingTimes;
    Records<QSAmountUnitVO> qsAmountUnits;
    Records<QSApplicationVO> qsApplications;
    Records<QSIndicationVO> qsIndications;

    /// The JPEG files by their names.
    QHash<QString, QByteArray> photoFiles;

    /// When the device was last given the changes of a list, by the operation that gives them.
    QHash<QString, Instant> served;
};
