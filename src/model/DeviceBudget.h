#pragma once

#include "amf/CutTexts.h"
#include "collections/FoldedTexts.h"
#include "platform/FileStorage.h"
#include "vo/CustomerVO.h"
#include "vo/PatientVO.h"
#include "vo/RareText.h"
#include "vo/Record.h"

/// What all the lists of the device keep together, in one account: a start loads no more, and a download
/// adds no record and no change that would pass it. Each answer and each data file lies within limits of its
/// own, yet the lists are many, and a phone ends an app that takes more than it grants.
namespace DeviceBudget {

/// The most that all lists keep together (see chargeOf()): their texts and their records, with what the lists
/// keep for each. Set so that the stand-in server's large practice synchronises whole, with some room (it
/// takes 96% of it), and that a start on files of many short records that fill it stays below 400 MB
/// resident (see docs/architecture.md, the device's budget, for what a start and a synchronisation then
/// peak at).
inline constexpr std::size_t most = std::size_t(304) << 20;

/// What a letter of a text takes: two bytes in memory, and up to three of UTF-8 in the packed parts that its
/// list keeps for a save (EncodedParts) and in its file while a start reads it, of which a letter of the
/// large practice takes one. So every text that the budget admits, at three bytes of UTF-8 a letter, makes a
/// file that a start reads.
inline constexpr std::size_t perLetter = 4;
static_assert(most / perLetter * 3 <= std::size_t(FileStorage::largestDataFile));

using amf::heapBlockOf;

/// What the heap block of a text takes beyond its letters, which perLetter charges: the header of its data
/// and its end, as the heap rounds them. A text of a few letters takes a block of 32 or 48 bytes.
inline constexpr std::size_t blockBeyondLetters(qsizetype units)
{
    return amf::textBlockOf(units) - amf::ReferredMemory::ofText(units);
}

/// How many hold the block of a text's letters: none for one without a block of its own, as a null, an empty
/// or a literal text.
inline int holdersOf(const QString &text)
{
    const auto *data = const_cast<QString &>(text).data_ptr().d_ptr();
    return data ? std::max(data->ref_.loadRelaxed(), 1) : 0;
}

/// A record that shares a block is charged a share of it, in so many bits of a byte.
inline constexpr unsigned shareBits = 16;

/// A text's block is charged once, whoever shares it. A record that the device holds takes its share of each
/// of its texts' blocks, in 2^-shareBits of a byte: the block over those that hold it, rounded up (a text
/// that records share is one block, charged to each in part, and one of its own is charged whole). So a list
/// at rest is charged what its records were charged as they were read (chargeOf(const Records<T> &)).
inline std::size_t shareOfBlock(const QString &text)
{
    const auto holders = std::size_t(holdersOf(text));
    return holders > 0 ? ((blockBeyondLetters(text.size()) << shareBits) + holders - 1) / holders : 0;
}

/// A record of kind T in the block that its shared pointer makes with it, two counts and the table of the
/// block's type before it.
template <class T>
inline constexpr std::size_t objectOf = heapBlockOf(2 * sizeof(void *) + sizeof(T));

/// What a list keeps of a record of kind T besides its texts: the record itself (objectOf), its places in the
/// list's stored array, its view and the order of its sort, each a shared pointer, and an entry in each of up
/// to three indices (RecordIndex: a place in the chain of links and, as the heads are a power of two, up to
/// two heads). Derived from the class, so that a record class that sheds bytes is charged less at once.
template <class T>
inline constexpr std::size_t recordOf = objectOf<T> + 3 * sizeof(std::shared_ptr<T>)
    + 3 * 3 * sizeof(std::uint32_t);

/// What the search index of a list may hold of a record: the customers' search name and name, the patients'
/// name, in lower case at two bytes a letter, and as much again while it packs them, and the place of each
/// key in the index. The index keeps at most FoldedTexts::keptLetters of each, so this charges long names
/// more than they take: a device full of them keeps fewer, never more than it has room for.
inline std::size_t indexedOf(const CustomerVO &customer)
{
    return 4 * std::size_t(customer.searchName.size() + customer.name.size()) + 2 * sizeof(FoldedTexts::Key);
}
inline std::size_t indexedOf(const PatientVO &patient)
{
    return 4 * std::size_t(patient.name.size()) + sizeof(FoldedTexts::Key);
}
inline std::size_t indexedOf(const auto &)
{
    return 0;
}

namespace detail {

/// Adds up what a record holds besides its letters and itself: the blocks of its texts as `blockOf` charges
/// them, the block of each filled RareText, and the records that it holds, as a service package its lines,
/// each in its block and its place in the array that holds it. A text that is held by a property alone is not
/// counted.
template <class T, class BlockOf>
struct NestedRecords
{
    template <class Member, class Owner>
    void operator()(const char *, Member Owner::*member)
    {
        add(record.*member);
    }
    template <class Getter, class Setter>
    void operator()(const char *, Getter, Setter)
    {
    }
    template <class Member>
    void alias(const char *, Member)
    {
    }

    template <class Value>
    void add(const Value &value)
    {
        if constexpr (std::is_same_v<Value, QString>) {
            blocks += blockOf(value);
        } else if constexpr (std::is_same_v<Value, RareText>) {
            if (!value.isEmpty()) {
                bytes += heapBlockOf(sizeof(QString));
                blocks += blockOf(value.text());
            }
        } else if constexpr (amf::detail::IsRecordPointer<Value>::value) {
            if (value)
                bytes += objectOf<typename Value::element_type> + nestedOf(*value, blockOf);
        } else if constexpr (amf::detail::IsRecordList<Value>::value) {
            for (const auto &each : value) {
                if (each)
                    bytes += objectOf<typename Value::value_type::element_type> + sizeof(each)
                        + nestedOf(*each, blockOf);
            }
        }
    }

    /// Adds what the nested record holds to `bytes`, and the blocks of its texts to `blocks`.
    template <class Nested>
    std::size_t nestedOf(const Nested &nested, BlockOf &blockOf)
    {
        NestedRecords<Nested, BlockOf> counter{nested, blockOf};
        Nested::fields(counter);
        blocks += counter.blocks;
        return counter.bytes;
    }

    const T &record;
    BlockOf &blockOf;
    std::size_t bytes = 0;
    std::size_t blocks = 0; ///< As `blockOf` counts them.
};

struct Charge
{
    std::size_t bytes;
    std::size_t blocks;
};

template <class T, class BlockOf>
Charge chargeOf(const T &record, BlockOf blockOf)
{
    NestedRecords<T, BlockOf> counter{record, blockOf};
    T::fields(counter);
    return {amf::textMemoryOf(record) / 2 * perLetter + indexedOf(record) + recordOf<T> + counter.bytes,
            counter.blocks};
}

} // namespace detail

/// What a record takes of the budget: its texts at perLetter (amf::textMemoryOf(), nested records' included),
/// its share of their blocks (shareOfBlock()), what its list's search index copies of them, and what its list
/// keeps of it and of the records that it holds besides their texts (recordOf). So a device of many short
/// records, or of short texts that repeat nowhere, is bounded as one of long texts is.
template <class T>
std::size_t chargeOf(const T &record)
{
    const detail::Charge charge = detail::chargeOf(record, &shareOfBlock);
    return charge.bytes + ((charge.blocks + (std::size_t(1) << shareBits) - 1) >> shareBits);
}

/// What a record that has just been read would take of the budget, kept: as chargeOf(), with the whole block
/// of each text that the reader built for it and none of those that it shares with a record read before. It
/// claims those blocks, so it is asked once of a record.
template <class T>
std::size_t chargeOf(const T &record, amf::BuiltTexts &built)
{
    const detail::Charge charge = detail::chargeOf(record, [&built](const QString &text) {
        return built.claim(text) ? blockBeyondLetters(text.size()) : 0;
    });
    return charge.bytes + charge.blocks;
}

/// What a list takes of the budget: what its records were charged as they were read, the shares of a block
/// added up before they are rounded, so that a block that many records share is charged once, to the byte.
template <class T>
std::size_t chargeOf(const Records<T> &records)
{
    std::size_t bytes = 0;
    std::size_t shares = 0;
    for (const auto &record : records) {
        const detail::Charge charge = detail::chargeOf(*record, &shareOfBlock);
        bytes += charge.bytes;
        shares += charge.blocks;
    }
    return bytes + (shares >> shareBits);
}

/// In MiB, as the user is told.
inline QString inMiB(std::size_t bytes)
{
    return QString::number((bytes + (std::size_t(1) << 19)) >> 20) + QStringLiteral(" MiB");
}

} // namespace DeviceBudget
