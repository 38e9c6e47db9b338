#pragma once

#include <QByteArray>

namespace amf {

/// A light packing of bytes that repeat, for what is kept in memory and read back often. Of a large
/// practice's positions it keeps 42 % where zlib's fastest level keeps 30 %, and it unpacks four times as
/// fast as that inflates, packing three times as fast.
///
/// The packed bytes are tokens. A token's first byte counts in its high four bits the bytes that follow it
/// as they are, and in its low four bits the bytes of the run after them that repeats earlier bytes, less
/// four; fifteen in either goes on in the bytes after it, which add up, each up to 255, until one below
/// 255. Then come the bytes as they are, and the distance back to where the run repeats, in two bytes,
/// lowest first. The last token has no run.
QByteArray pack(QByteArrayView bytes);

/// Unpacks into the `size` bytes at `into`. False unless the packed bytes are whole and unpack to exactly
/// that many.
bool unpackInto(QByteArrayView packed, char *into, qsizetype size);

} // namespace amf
