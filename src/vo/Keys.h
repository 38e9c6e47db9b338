#pragma once

#include "amf/Reader.h"
#include "vo/AllRecords.h"

#include <array>
#include <optional>
#include <unordered_map>

/// Which numbers can be keys. The device makes its temporary keys itself; every other key comes from the
/// server or from a data file and is checked before a record that carries it is kept, for a key that is not a
/// whole number finds no record, and one that equals another record's makes it that record's.
namespace Keys {

/// Doubles hold every whole number up to 2^53, and no server key goes beyond it.
inline constexpr double largestServerKey = 0x1p53;

/// The temporary keys that a data file may hold. The device gives out minus the milliseconds since 1970, but
/// takes them from its clock only down to -2^52 and counts down by one from there where the clock stands
/// still or was set back; the range leaves room for more keys than it can ever make, and doubles hold every
/// whole number in it.
inline constexpr double lowestTemporaryKey = -0x1.8p52;
inline constexpr double lowestKeyFromClock = -0x1p52;
inline constexpr double highestTemporaryKey = NO_KEY - 1;

/// Whether the key is a whole number from `lowest` to `highest`, which lie within 2^63. Cheaper than
/// std::trunc(), which is a library call on plain x86-64, and false for NaN.
inline bool isWholeWithin(double key, double lowest, double highest)
{
    return key >= lowest && key <= highest && double(qint64(key)) == key;
}

inline bool isServerKey(double key)
{
    return isWholeWithin(key, 0, largestServerKey);
}

inline bool isTemporaryKey(double key)
{
    return isWholeWithin(key, lowestTemporaryKey, highestTemporaryKey);
}

/// The keys of lookup lists and the references to them are ints. The codec reads a number that is no whole
/// int as amf::notAnIntKey, which is negative like every other int that no key can be.
inline bool isServerIntKey(int key)
{
    return key >= 0;
}

/// -0 is the key 0; it is stored as 0, so that its text and its bits are those of 0 too.
inline double plain(double key)
{
    return key + 0.0;
}

/// Where a record came from.
enum class Origin {
    Server,
    DataFile, ///< May hold the device's temporary keys as well.
};

/// The key fields of a kind: its own key, and the references to parents by which records are found.
template <class T, std::size_t N>
struct Fields
{
    double T::*own;
    std::array<double T::*, N> references;
};

using std::type_identity;

// clang-format off
constexpr Fields<CashVO, 2> fieldsOf(type_identity<CashVO>) { return {&CashVO::cashId, {&CashVO::customerId, &CashVO::officeId}}; }
constexpr Fields<ChargeVO, 1> fieldsOf(type_identity<ChargeVO>) { return {&ChargeVO::chargeId, {&ChargeVO::medicineId}}; }
constexpr Fields<CompanyVO, 1> fieldsOf(type_identity<CompanyVO>) { return {&CompanyVO::companyId, {&CompanyVO::customerId}}; }
constexpr Fields<CustomerVO, 0> fieldsOf(type_identity<CustomerVO>) { return {&CustomerVO::customerId, {}}; }
constexpr Fields<MedicineVO, 0> fieldsOf(type_identity<MedicineVO>) { return {&MedicineVO::medicineId, {}}; }
constexpr Fields<PatientVO, 1> fieldsOf(type_identity<PatientVO>) { return {&PatientVO::patientId, {&PatientVO::customerId}}; }
constexpr Fields<ScheduleVO, 0> fieldsOf(type_identity<ScheduleVO>) { return {&ScheduleVO::scheduleId, {}}; }
constexpr Fields<SpeciesVO, 0> fieldsOf(type_identity<SpeciesVO>) { return {&SpeciesVO::speciesId, {}}; }
constexpr Fields<TreatmentImageVO, 1> fieldsOf(type_identity<TreatmentImageVO>) { return {&TreatmentImageVO::imageId, {&TreatmentImageVO::treatmentId}}; }
constexpr Fields<TreatmentPositionVO, 1> fieldsOf(type_identity<TreatmentPositionVO>) { return {&TreatmentPositionVO::positionId, {&TreatmentPositionVO::treatmentId}}; }
constexpr Fields<TreatmentVO, 4> fieldsOf(type_identity<TreatmentVO>) { return {&TreatmentVO::treatmentId, {&TreatmentVO::customerId, &TreatmentVO::patientId, &TreatmentVO::medicId, &TreatmentVO::companyId}}; }
constexpr Fields<WaitingTimeVO, 0> fieldsOf(type_identity<WaitingTimeVO>) { return {&WaitingTimeVO::timeId, {}}; }
// clang-format on

/// The int keys of lookup lists.
// clang-format off
constexpr auto intKeyOf(type_identity<CountryVO>) { return &CountryVO::countryId; }
constexpr auto intKeyOf(type_identity<MedicVO>) { return &MedicVO::medicId; }
constexpr auto intKeyOf(type_identity<QSAmountUnitVO>) { return &QSAmountUnitVO::unitId; }
constexpr auto intKeyOf(type_identity<QSApplicationVO>) { return &QSApplicationVO::applicationId; }
constexpr auto intKeyOf(type_identity<QSIndicationVO>) { return &QSIndicationVO::indicationId; }
constexpr auto intKeyOf(type_identity<ScheduleTypeVO>) { return &ScheduleTypeVO::typeId; }

/// The references to lookup lists.
template <class T>
constexpr std::array<int T::*, 0> intReferencesOf(type_identity<T>) { return {}; }
constexpr std::array<int CustomerVO::*, 1> intReferencesOf(type_identity<CustomerVO>) { return {&CustomerVO::countryId}; }
constexpr std::array<int MedicineVO::*, 3> intReferencesOf(type_identity<MedicineVO>) { return {&MedicineVO::qsApplicationId, &MedicineVO::qsAmountUnitId, &MedicineVO::qsIndicationId}; }
constexpr std::array<int ScheduleVO::*, 2> intReferencesOf(type_identity<ScheduleVO>) { return {&ScheduleVO::medicId, &ScheduleVO::typeId}; }
constexpr std::array<int TreatmentImageVO::*, 1> intReferencesOf(type_identity<TreatmentImageVO>) { return {&TreatmentImageVO::officeId}; }
constexpr std::array<int TreatmentPositionVO::*, 2> intReferencesOf(type_identity<TreatmentPositionVO>) { return {&TreatmentPositionVO::qsApplicationId, &TreatmentPositionVO::qsAmountUnitId}; }
constexpr std::array<int TreatmentVO::*, 1> intReferencesOf(type_identity<TreatmentVO>) { return {&TreatmentVO::qsIndicationId}; }
constexpr std::array<int WaitingTimeVO::*, 3> intReferencesOf(type_identity<WaitingTimeVO>) { return {&WaitingTimeVO::qsApplicationId, &WaitingTimeVO::qsAmountUnitId, &WaitingTimeVO::qsIndicationId}; }
// clang-format on

/// The kinds whose keys are numbers that can be anything.
template <class T>
concept Keyed = requires
{
    fieldsOf(type_identity<T>());
};

/// The lookup lists, whose keys are ints.
template <class T>
concept IntKeyed = requires
{
    intKeyOf(type_identity<T>());
};

/// The kinds whose records hold keys that can be wrong, in their own fields or in their parts.
template <class T>
concept Checked = Keyed<T> || IntKeyed<T> || std::is_same_v<T, ScaleVO>;

/// An int key as an alert names it: one that was no whole int is no number.
inline double shownIntKey(int key)
{
    return key == amf::notAnIntKey ? NaN : key;
}

/// A key that a record cannot keep, and the record's own key.
struct Flaw
{
    std::string_view field;
    double value;
    std::string_view ownField;
    double own;

    bool isInReference() const { return field != ownField; }
};

/// Checks the keys of a record that the device did not make itself: its own must be a server key, a
/// reference a server key or NO_KEY, and a data file may hold temporary keys in either where the device
/// makes records of the kind. Gives the first key that fails; on success, -0 has become 0.
template <Keyed T>
std::optional<Flaw> check(T &record, Origin origin)
{
    constexpr bool madeOnDevice = std::is_base_of_v<IWendrixUniqueItem<T>, T>;
    const bool temporaryAllowed = madeOnDevice && origin == Origin::DataFile;
    const auto allowed = [&](double key) {
        return isServerKey(key) || (temporaryAllowed && isTemporaryKey(key));
    };
    constexpr auto fields = fieldsOf(type_identity<T>());
    const auto flaw = [&](double T::*field) {
        return Flaw{RecordFields::nameOf(field), record.*field, RecordFields::nameOf(fields.own),
                    record.*fields.own};
    };

    if (!allowed(record.*fields.own))
        return flaw(fields.own);
    for (const auto reference : fields.references) {
        if (record.*reference != NO_KEY && !allowed(record.*reference))
            return flaw(reference);
    }
    for (const auto reference : intReferencesOf(type_identity<T>())) {
        if (record.*reference != NO_KEY && !isServerIntKey(record.*reference)) {
            return Flaw{RecordFields::nameOf(reference), shownIntKey(record.*reference),
                        RecordFields::nameOf(fields.own), record.*fields.own};
        }
    }
    record.*fields.own = plain(record.*fields.own);
    for (const auto reference : fields.references)
        record.*reference = plain(record.*reference);
    return std::nullopt;
}

/// A lookup list's own key must be one of the server's.
template <IntKeyed T>
std::optional<Flaw> check(T &record, Origin)
{
    constexpr auto own = intKeyOf(type_identity<T>());
    if (isServerIntKey(record.*own))
        return std::nullopt;
    const std::string_view field = RecordFields::nameOf(own);
    return Flaw{field, shownIntKey(record.*own), field, shownIntKey(record.*own)};
}

/// A service package has no key of its own; its lines refer to an article and a waiting time, or to none.
inline std::optional<Flaw> check(ScaleVO &scale, Origin)
{
    for (const auto &line : scale.positions) {
        for (const auto reference : {&ScalePositionVO::medicineId, &ScalePositionVO::waitingTimeId}) {
            const double key = (*line).*reference;
            if (key != NO_KEY && !isServerKey(key)) {
                const auto field = RecordFields::nameOf(reference);
                return Flaw{field, key, field, key};
            }
            (*line).*reference = plain(key);
        }
    }
    return std::nullopt;
}

/// Calls `use` with every key of the record, its own and its references.
template <Keyed T, class Use>
void forEachKey(const T &record, Use use)
{
    constexpr auto fields = fieldsOf(type_identity<T>());
    use(record.*fields.own);
    for (const auto reference : fields.references)
        use(record.*reference);
}

/// The field of a kind's own key, by which its list finds a record.
template <Keyed T>
constexpr auto ownKeyOf(type_identity<T> kind)
{
    return fieldsOf(kind).own;
}
template <IntKeyed T>
constexpr auto ownKeyOf(type_identity<T> kind)
{
    return intKeyOf(kind);
}

/// The kinds whose records have a key of their own.
template <class T>
concept HasOwnKey = requires
{
    ownKeyOf(type_identity<T>());
};

/// Keeps one record of each key, in the place of the first: the last of those that `waits` holds true for,
/// or the last of all if it holds for none. Records with one key would be shown, summed and uploaded twice,
/// and a merge would update only one of them. `leftOut` is given each of the others.
template <HasOwnKey T, class Waits, class LeftOut>
void keepOnePerKey(Records<T> &records, Waits waits, LeftOut leftOut)
{
    constexpr auto own = ownKeyOf(type_identity<T>());
    // Lists come mostly in the order of their keys, which needs no look-up.
    const auto ascending =
        std::adjacent_find(records.begin(), records.end(), [&](const auto &a, const auto &b) {
            return !(double((*a).*own) < double((*b).*own));
        });
    if (ascending == records.end())
        return;

    struct Hash
    {
        std::size_t operator()(double key) const noexcept { return std::hash<qint64>()(qint64(key)); }
    };
    std::unordered_map<double, std::size_t, Hash> firstPlace;
    firstPlace.reserve(records.size());
    bool dropped = false;
    for (std::size_t place = 0; place < records.size(); ++place) {
        const auto [first, isFirst] = firstPlace.try_emplace(double((*records[place]).*own), place);
        if (isFirst)
            continue;
        std::shared_ptr<T> &kept = records[first->second];
        if (waits(*records[place]) || !waits(*kept))
            std::swap(kept, records[place]);
        leftOut(std::exchange(records[place], nullptr));
        dropped = true;
    }
    if (dropped)
        std::erase(records, nullptr);
}

template <HasOwnKey T>
void keepOnePerKey(Records<T> &records)
{
    keepOnePerKey(
        records, [](const T &) { return false; }, [](std::shared_ptr<T>) {});
}

/// The kinds whose keys are all the server's: service packages and lookup lists.
template <class T>
concept ServerKeyed = IntKeyed<T> || std::is_same_v<T, ScaleVO>;

template <ServerKeyed T, class Use>
void forEachKey(const T &, Use)
{
}

} // namespace Keys
