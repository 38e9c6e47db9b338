#pragma once

#include "amf/CutTexts.h"
#include "vo/CustomerVO.h"
#include "vo/PatientVO.h"
#include "vo/Record.h"

/// What all the lists of the device keep together, in one account: a start loads no more, and a download
/// adds no record and no change that would pass it. Each answer and each data file lies within limits of its
/// own, yet the lists are many, and a phone ends an app that takes more than it grants.
namespace DeviceBudget {

/// The most that the records of all lists take together (see chargeOf()). The search index copies the
/// customers' names, and a save writes a list's texts out once more: so a start on files of texts beyond it
/// peaks at about 230 MB resident, and saves under a phone's address space of 1 GiB, where 128 MiB ran out
/// of it at the save. The stand-in server's large practice takes 60% of it.
inline constexpr std::size_t most = std::size_t(96) << 20;

/// What the search index of a list may hold of a record: the customers' search name and name, the patients'
/// name, in lower case at two bytes a letter, and as much again while it packs them. The index keeps at most
/// FoldedTexts::keptLetters of each, so this charges long names more than they take: a device full of them
/// keeps fewer, never more than it has room for.
inline std::size_t indexedOf(const CustomerVO &customer)
{
    return 4 * std::size_t(customer.searchName.size() + customer.name.size());
}
inline std::size_t indexedOf(const PatientVO &patient)
{
    return 4 * std::size_t(patient.name.size());
}
inline std::size_t indexedOf(const auto &)
{
    return 0;
}

/// What a record takes of the budget: its texts at two bytes a letter (amf::textMemoryOf()) and what its
/// list's search index copies of them. The fields beside them are bounded by the number of records, which
/// the caps on a data file and an answer bound.
template <class T>
std::size_t chargeOf(const T &record)
{
    return amf::textMemoryOf(record) + indexedOf(record);
}

template <class T>
std::size_t chargeOf(const Records<T> &records)
{
    std::size_t charge = 0;
    for (const auto &record : records)
        charge += chargeOf(*record);
    return charge;
}

/// In MiB, as the user is told.
inline QString inMiB(std::size_t bytes)
{
    return QString::number((bytes + (std::size_t(1) << 19)) >> 20) + QStringLiteral(" MiB");
}

} // namespace DeviceBudget
