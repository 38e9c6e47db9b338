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

} // namespace amf
