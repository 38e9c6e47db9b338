#pragma once

#include <QByteArray>

#include <optional>

namespace amf {

/// Several times the largest list of a large practice.
inline constexpr qsizetype defaultInflateLimit = 256 << 20;

/// The content of a plain zlib stream; none when it is damaged, cut short or longer than the limit.
std::optional<QByteArray> inflate(QByteArrayView stream, qsizetype limit = defaultInflateLimit);

} // namespace amf
