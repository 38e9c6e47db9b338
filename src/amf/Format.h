#pragma once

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

/// An integer has 29 bits; any other number travels as a double.
inline constexpr int smallestInteger = -(1 << 28);
inline constexpr int largestInteger = (1 << 28) - 1;

} // namespace amf
