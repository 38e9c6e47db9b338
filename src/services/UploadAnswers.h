#pragma once

#include "amf/Value.h"
#include "vo/AllRecords.h"

class Model;

/// Writes the server's answer to an upload into the records and asks for the saves. The result tells whether
/// the entry is done; if it is not, nothing has been changed and the record still waits for the upload.
namespace UploadAnswers {

/// Whether the answer is a key of the server's.
bool isKey(const amf::Value &answer);

/// Whether the answer to a cash booking says that the server has taken it: a key, true, or a record. False,
/// a number that is no key, a text, and an empty list or record say nothing of the kind.
bool tookBooking(const amf::Value &answer);

/// Whether the photo may take the key that the answer gives: its own, or one that no other photo holds.
bool takesKey(const Model &model, const TreatmentImageVO &photo, const amf::Value &answer);

bool apply(Model &model, CashVO &booking, const amf::Value &answer);
bool apply(Model &model, CustomerVO &customer, const amf::Value &answer);
bool apply(Model &model, PatientVO &patient, const amf::Value &answer);
bool apply(Model &model, ScheduleVO &schedule, const amf::Value &answer);
bool apply(Model &model, TreatmentImageVO &photo, const amf::Value &answer);
bool apply(Model &model, TreatmentAndPositionsVO &bundle, const amf::Value &answer);

} // namespace UploadAnswers
