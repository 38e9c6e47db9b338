#pragma once

#include "amf/Zlib.h"

#include <QtGlobal>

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

/// The memory, at two bytes a letter, that the texts of one answer or data file may take together where they
/// stand by reference: where the bytes refer back to a text, directly or through an object that is read
/// again. A text that is written out is charged in proportion to the input like any value. So a few bytes
/// that refer back to one long text thousands of times can make no later step that copies texts record by
/// record, such as a search index or an alert, hold more than the longest answer would. The writer refers
/// back within the same bound, so that whatever the app writes, it reads back.
inline constexpr qsizetype largestTextMemory = largestAnswer;

/// An integer has 29 bits; any other number travels as a double.
inline constexpr int smallestInteger = -(1 << 28);
inline constexpr int largestInteger = (1 << 28) - 1;

} // namespace amf
