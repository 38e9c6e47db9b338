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
        content.chop(zlib.avail_out);
    }
    if (status != Z_STREAM_END || content.size() > limit)
        return std::nullopt;
    return content;
}

QByteArray deflateFast(QByteArrayView content)
{
    z_stream zlib{};
    if (quint64(content.size()) > std::numeric_limits<uInt>::max()
        || deflateInit(&zlib, Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    const auto end = qScopeGuard([&zlib] { deflateEnd(&zlib); });
    QByteArray stream(qsizetype(deflateBound(&zlib, uLong(content.size()))), Qt::Uninitialized);
    zlib.next_in = reinterpret_cast<const Bytef *>(content.data());
    zlib.avail_in = uInt(content.size());
    zlib.next_out = reinterpret_cast<Bytef *>(stream.data());
    zlib.avail_out = uInt(stream.size());
    // The bound leaves room for all of it in one call.
    if (::deflate(&zlib, Z_FINISH) != Z_STREAM_END)
        throw std::bad_alloc();
    stream.truncate(qsizetype(zlib.total_out));
    stream.squeeze();
    return stream;
}

bool inflateInto(QByteArrayView stream, char *into, qsizetype size)
{
    z_stream zlib{};
    if (quint64(stream.size()) > std::numeric_limits<uInt>::max()
        || quint64(size) > std::numeric_limits<uInt>::max() || inflateInit(&zlib) != Z_OK)
        return false;
    const auto end = qScopeGuard([&zlib] { inflateEnd(&zlib); });
    zlib.next_in = reinterpret_cast<const Bytef *>(stream.data());
    zlib.avail_in = uInt(stream.size());
    zlib.next_out = reinterpret_cast<Bytef *>(into);
    zlib.avail_out = uInt(size);
    return ::inflate(&zlib, Z_FINISH) == Z_STREAM_END && zlib.avail_out == 0 && zlib.avail_in == 0;
}

} // namespace amf
