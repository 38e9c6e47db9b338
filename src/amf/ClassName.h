#pragma once

namespace amf {

/// The name under which the record class T travels. Specialise it before T is encoded or decoded. A class
/// named "" is written as an anonymous object and read from an object of any class.
template <class T>
inline constexpr const char *className = nullptr;

} // namespace amf
