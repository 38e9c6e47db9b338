/*
 * Unpacks a zlib stream in steps of 64 KiB, giving up once the content passes the limit.
 */
#include "amf/Zlib.h"

#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace amf {

std::optional<QByteArray> inflate(QByteArrayView stream, qsizetype limit)
{
    z_stream zlib{};
    if (quint64(stream.size()) > std::numeric_limits<uInt>::max() || inflateInit(&zlib) != Z_OK)
        return std::nullopt;
    // Set only after inflateInit() succeeded; it frees zlib's state on every return below.
    const auto end = qScopeGuard([&zlib] { inflateEnd(&zlib); });
    zlib.next_in = reinterpret_cast<const Bytef *>(stream.data());
    zlib.avail_in = uInt(stream.size());

    constexpr uInt step = 1 << 16;
    QByteArray content;
    int status = Z_OK;
    while (status == Z_OK && content.size() <= limit) {
        content.resize(content.size() + step);
        zlib.next_out = reinterpret_cast<Bytef *>(content.data() + content.size() - step);
        zlib.avail_out = step;
        status = ::inflate(&zlib, Z_NO_FLUSH);
        // Drops the part of the step that zlib left unfilled.
        content.chop(zlib.avail_out);
    }
    // A stream cut short runs out of input and ends with Z_BUF_ERROR, not Z_STREAM_END.
    if (status != Z_STREAM_END || content.size() > limit)
        return std::nullopt;
    return content;
}

} // namespace amf
