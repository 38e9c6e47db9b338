#pragma once

#include <QByteArray>

#include <optional>

namespace amf {

/// Several times the largest list of a large practice.
inline constexpr qsizetype defaultInflateLimit = 256 << 20;

/// The longest answer of the server that the app reads. The longest that a large practice gives, in a full
/// download, takes 32 MiB; an app that read more would need more memory than its large practice itself.
inline constexpr qsizetype largestAnswer = 128 << 20;

/// The content of a plain zlib stream; none when it is damaged, cut short or longer than the limit.
std::optional<QByteArray> inflate(QByteArrayView stream, qsizetype limit = defaultInflateLimit);

/// The bytes as a plain zlib stream at the fastest level, kept without spare room. Throws std::bad_alloc
/// when zlib finds no memory for its work.
QByteArray deflateFast(QByteArrayView content);

/// Inflates a plain zlib stream into the `size` bytes at `into`. False unless the stream is whole and its
/// content exactly that long, or when zlib finds no memory for its work.
bool inflateInto(QByteArrayView stream, char *into, qsizetype size);

} // namespace amf
