#pragma once

#include "amf/Zlib.h"

#include <QArrayData>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>

namespace amf {

/// The byte that starts an AMF 3 value.
enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    // Values of the following kinds have a place in the object table.
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// The flags in the low bits of the number that follows a marker. Without them it is a table index.
namespace Flag {
inline constexpr quint32 Inline = 0x1;
inline constexpr quint32 InlineTraits = 0x2;
inline constexpr quint32 Externalizable = 0x4;
inline constexpr quint32 Dynamic = 0x8;
} // namespace Flag

/// The memory that the values of one answer or data file may stand for together where they stand by
/// reference: where the bytes refer back to a text, or to an object, a list, XML or a byte array that is read
/// again, everything built there counts. A value that is written out is charged in proportion to the input
/// like any value. So a few bytes that refer back to one long value thousands of times can make no later step
/// that copies it record by record, such as a search index or an alert, hold more than the longest answer
/// would. The writer refers back within the same bound, so that whatever the app writes, it reads back.
inline constexpr qsizetype largestReferredMemory = largestAnswer;

/// What values that stand by reference cost, against `largestReferredMemory`: the one account that the
/// reader charges wherever it takes a value again and that the writer charges before it refers back.
class ReferredMemory
{
public:
    /// A text of so many UTF-16 units, or of so many bytes of UTF-8, which never give more units than bytes.
    static constexpr std::size_t ofText(qsizetype length) { return 2 * std::size_t(length); }

    /// False, charging nothing, when the bytes would pass the bound.
    bool charge(std::size_t bytes)
    {
        if (bytes > m_left)
            return false;
        m_left -= bytes;
        return true;
    }

    /// What has been charged so far.
    std::size_t charged() const { return largestReferredMemory - m_left; }

private:
    std::size_t m_left = largestReferredMemory;
};

/// What the heap gives for a block of so many bytes: a size word before them, the whole rounded up to two
/// words, and never less than four.
inline constexpr std::size_t heapBlockOf(std::size_t bytes)
{
    constexpr std::size_t word = sizeof(std::size_t);
    return std::max(4 * word, (bytes + word + 2 * word - 1) / (2 * word) * (2 * word));
}

/// The heap block of a text of so many UTF-16 units of its own: the header of its data, its units and the
/// terminating zero. A text of none is shared and takes none.
inline constexpr std::size_t textBlockOf(qsizetype units)
{
    return units == 0 ? 0 : heapBlockOf(sizeof(QArrayData) + sizeof(char16_t) * (std::size_t(units) + 1));
}

/// The most that the reader's own tables take while it reads one answer or data file: the place of every
/// text and object that the bytes write out, the classes, and the texts that it keeps for references to
/// them. Bytes that would need more are refused as too large, wherever the limit is reached, so that a
/// hostile answer within every other limit (tens of millions of tiny texts, or of objects and dates) cannot
/// make the reader hold more than this beside the lists. It is the share of a synchronisation above the
/// device's budget that the reader is given (see docs/architecture.md, the device's budget); the largest
/// answer that the large practice three times over gives takes about 70% of it.
inline constexpr std::size_t largestReaderTables = std::size_t(48) << 20;

/// The most that an answer read whole, not record by record, may build: a result, a version, the lists that
/// have news, the practice's record. None of them comes near it; as no budget of the device charges what it
/// builds, a hostile answer of millions of tiny texts within every other limit would otherwise build hundreds
/// of megabytes beside full lists.
inline constexpr std::size_t largestWholeAnswer = std::size_t(16) << 20;

/// An integer has 29 bits; any other number travels as a double.
inline constexpr int smallestInteger = -(1 << 28);
inline constexpr int largestInteger = (1 << 28) - 1;

} // namespace amf
