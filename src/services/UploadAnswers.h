#pragma once

#include "amf/Value.h"
#include "vo/AllRecords.h"

#include <functional>
#include <optional>

class Model;

/// Decides what the server's answer to an upload says, and writes it into the records. Every answer of every
/// kind and operation goes through storedKey(); an entry is done only where it says that the server has
/// stored the record. If it is not, nothing has been changed and the record still waits for the upload.
namespace UploadAnswers {

/// What an upload does with a record.
enum class Operation {
    New,    ///< The record has a temporary key, which the server's replaces.
    Edit,   ///< The server knows the record by its key.
    Delete, ///< The server knows it, and is to flag it deleted.
};

Operation operationOf(const IWendrixItem &record);

/// What an answer must be to say that the server has stored a record.
enum class Receipt {
    FreshKey, ///< A server key that no other record of the kind holds, which the record takes.
    OwnKey,   ///< The record's own key: the server has the edit or the deletion of that record.
    Taken,    ///< A server key, true, or a record with members: a booking leaves the device, keyless.
};

/// The receipt that each kind needs for each operation.
template <class T>
constexpr Receipt receiptFor(Operation operation)
{
    if constexpr (std::is_same_v<T, CashVO>)
        return Receipt::Taken;
    return operation == Operation::New ? Receipt::FreshKey : Receipt::OwnKey;
}

/// The one rule: the key that the record has once the answer is taken, or none when the answer does not say
/// that the server has stored it. `heldByAnother` tells whether another record of the kind holds a key.
std::optional<double> storedKey(Receipt receipt, double ownKey, const amf::Value &answer,
                                const std::function<bool(double)> &heldByAnother);

/// Whether the answer says that the server has stored the photo's record, before its file leaves.
bool confirms(const Model &model, const TreatmentImageVO &photo, const amf::Value &answer);

bool apply(Model &model, CashVO &booking, const amf::Value &answer);
bool apply(Model &model, CustomerVO &customer, const amf::Value &answer);
bool apply(Model &model, PatientVO &patient, const amf::Value &answer);
bool apply(Model &model, ScheduleVO &schedule, const amf::Value &answer);
bool apply(Model &model, TreatmentImageVO &photo, const amf::Value &answer);
/// Each record of the bundle is answered by the first entry of its type and, for a position, its old key;
/// the bundle is done only when every one of them is.
bool apply(Model &model, TreatmentAndPositionsVO &bundle, const amf::Value &answer);

} // namespace UploadAnswers
