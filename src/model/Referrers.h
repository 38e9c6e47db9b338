#pragma once

#include <optional>

class CustomerVO;
class Model;
class NamedRecords;
class PatientVO;
class TreatmentVO;

/// Who refers to whom among the records that the device makes, in one table, and what a record must agree
/// with in what it refers to. A record's place changes in two ways: it takes the server's key, or a start
/// leaves it out for the practice's record of its identity, which the server has taken it for.
namespace Referrers {

/// The kinds that other records refer to by key. Appointments refer to none of them, and holdings refer only
/// to the practice's customers.
enum class Kind { Customer, Patient, Treatment };

template <class T>
inline constexpr std::optional<Kind> kindOf = std::nullopt;
template <>
inline constexpr std::optional<Kind> kindOf<CustomerVO> = Kind::Customer;
template <>
inline constexpr std::optional<Kind> kindOf<PatientVO> = Kind::Patient;
template <>
inline constexpr std::optional<Kind> kindOf<TreatmentVO> = Kind::Treatment;

/// The records that refer to the record of `kind` under `oldKey` refer to `newKey` from now on, as the
/// record takes that key and stays what it was. Requests the save of each list that it changes.
void repoint(Model &model, Kind kind, double oldKey, double newKey);

/// A record of `kind` under the temporary key `from` leaves the device, and the record under `to` stands in
/// its place: the practice's record of its identity, or the one that kept its key. What the device made that
/// referred to it refers to `to` and agrees with what it then refers to: a patient carries its customer's
/// address, a treatment belongs to its patient's customer and to a holding of that customer or to none, and
/// a booking belongs to the customer of the lines that it paid. A booking whose lines now belong to two
/// customers cannot agree with both: it is left out and named in `leftOut`. What changes waits for the
/// upload, and the save of each list that changes is requested. The practice's own records are not asked
/// to agree: a treatment that it billed to an animal's former owner stays his.
void moveTo(Model &model, Kind kind, double from, double to, NamedRecords &leftOut);

} // namespace Referrers
