#pragma once

#include "vo/AllRecords.h"

class Model;

/// How each kind of downloaded record gets into the model. The time taken grows with the answer, and each
/// list is refreshed once. Saving the merged list is left to the caller.
namespace MergeRules {

/// The answer stands for all the practice's veterinarians.
void merge(Model &model, Records<MedicVO> answer);

/// Once there are countries, they are only updated.
void merge(Model &model, Records<CountryVO> answer);

// A deletion on the server takes the record's dependants along.
void merge(Model &model, Records<CustomerVO> answer);
void merge(Model &model, Records<PatientVO> answer);
void merge(Model &model, Records<TreatmentVO> answer);
void merge(Model &model, Records<TreatmentPositionVO> answer);
void merge(Model &model, Records<TreatmentImageVO> answer);
void merge(Model &model, Records<ScheduleVO> answer);

/// Takes out of the answer the photos that the device holds under a temporary key, or flagged deleted: the
/// practice has one of them once its record has come in, before the device has its key, and would come
/// as a second photo, or bring back one whose deletion waits for the upload. The device's own goes on.
void passOverOwnPhotos(const Model &model, Records<TreatmentImageVO> &answer);

// A deletion on the server takes out just that record.
void merge(Model &model, Records<CompanyVO> answer);
void merge(Model &model, Records<MedicineVO> answer);
void merge(Model &model, Records<ChargeVO> answer);

// Updated or added, never deleted.
void merge(Model &model, Records<QSAmountUnitVO> answer);
void merge(Model &model, Records<QSApplicationVO> answer);
void merge(Model &model, Records<QSIndicationVO> answer);
void merge(Model &model, Records<WaitingTimeVO> answer);

// The answer replaces the list; an empty one does so only for the appointment types.
template <class T>
inline constexpr bool replacesList =
    std::is_same_v<T, SpeciesVO> || std::is_same_v<T, ScaleVO> || std::is_same_v<T, ScheduleTypeVO>;
void merge(Model &model, Records<SpeciesVO> answer);
void merge(Model &model, Records<ScaleVO> answer);
void merge(Model &model, Records<ScheduleTypeVO> answer);

} // namespace MergeRules
