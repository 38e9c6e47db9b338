#pragma once

#include "views/controls/RecordModel.h"
#include "vo/AllRecords.h"
#include "vo/CashItemVO.h"
#include "vo/PatientSearchItemVO.h"

/// The texts, styles and icons of the list rows, each for the renderer of its name.
namespace Rows {

RowFormat<CustomerVO> customer();
RowFormat<PatientVO> patient();
RowFormat<PatientSearchItemVO> patientSearch();

RowFormat<TreatmentVO> treatment();

/// For TreatmentPositionRenderer and TreatmentPositionRowRenderer.
RowFormat<TreatmentPositionVO> treatmentPosition();
RowFormat<TreatmentImageVO> image();

/// Its count of withdrawal periods is for the current patient; refill the rows when that changes.
RowFormat<MedicineVO> medicine();

RowFormat<MedicVO> medic();
RowFormat<PatientVO> identities();
RowFormat<CashItemVO> cash();
RowFormat<IWendrixItem> synchronize();

} // namespace Rows
