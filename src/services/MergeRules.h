#pragma once

#include "collections/RecordList.h"
#include "vo/AllRecords.h"
#include "vo/Keys.h"

#include <unordered_map>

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

/// The lists that are updated or added to take the first record of a key; the others the last.
template <class T>
inline constexpr bool matchesFirst =
    std::is_same_v<
        T,
        QSAmountUnitVO> || std::is_same_v<T, QSApplicationVO> || std::is_same_v<T, QSIndicationVO> || std::is_same_v<T, WaitingTimeVO>;

/// The stored record on which an entry of an answer lands, as merge() finds it: the one that the entry
/// updates or takes out, or none. Every kind is found by its own key, whatever its type, the countries by
/// their code; a list that the answer replaces holds none. Whoever weighs an answer before its merge asks
/// here, so that an entry counts as new exactly where the merge adds it.
template <class T>
class Matches
{
public:
    explicit Matches(const RecordList<T> &list)
        : m_list(list)
    {
    }

    std::shared_ptr<T> of(const T &entry) const
    {
        if constexpr (replacesList<T>) {
            return nullptr;
        } else {
            const double key = entry.*Keys::ownKeyOf(std::type_identity<T>());
            return matchesFirst<T> ? m_list.find(key) : m_list.findLast(key);
        }
    }

    /// Whether an entry that has no match joins the list, unless it is deleted.
    bool addsUnmatched() const { return true; }

private:
    const RecordList<T> &m_list;
};

/// Once there are countries, one without a match is dropped. The first of a code is the match; the codes are
/// those of the list as the answer came, as a country updated by it may take another.
template <>
class Matches<CountryVO>
{
public:
    explicit Matches(const RecordList<CountryVO> &list)
        : m_isFirstDownload(list.source().empty())
    {
        for (const auto &country : list.source())
            m_firstByCode.try_emplace(country->code, country);
    }

    std::shared_ptr<CountryVO> of(const CountryVO &entry) const
    {
        const auto match = m_firstByCode.find(entry.code);
        return match == m_firstByCode.end() ? nullptr : match->second;
    }

    bool addsUnmatched() const { return m_isFirstDownload; }

private:
    std::unordered_map<QString, std::shared_ptr<CountryVO>> m_firstByCode;
    bool m_isFirstDownload;
};
void merge(Model &model, Records<SpeciesVO> answer);
void merge(Model &model, Records<ScaleVO> answer);
void merge(Model &model, Records<ScheduleTypeVO> answer);

} // namespace MergeRules
