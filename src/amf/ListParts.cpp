#include "amf/ListParts.h"

#include "amf/Packing.h"

#include <limits>
#include <new>

namespace amf {

namespace {

/// The bytes that Output::u29() takes for the number.
qsizetype lengthOfU29(quint32 number)
{
    return number < 1 << 7 ? 1 : number < 1 << 14 ? 2 : number < 1 << 21 ? 3 : 4;
}

// A part's references follow its bytes as numbers of seven bits a byte, lowest first: each the distance
// from the end of the reference before it, then the reference's number.
void appendNumber(QByteArray &bytes, quint32 number)
{
    for (; number >= 0x80; number >>= 7)
        bytes.append(char((number & 0x7f) | 0x80));
    bytes.append(char(number));
}

quint32 takeNumber(const char *&next, const char *end)
{
    quint32 number = 0;
    for (int shift = 0; next < end && shift < 32; shift += 7) {
        const auto byte = quint8(*next++);
        number |= quint32(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return number;
    }
    next = nullptr;
    return 0;
}

} // namespace

std::shared_ptr<ListPart> packPart(const QByteArray &bytes, const std::vector<quint32> &references)
{
    if (quint64(bytes.size()) + references.size() * 5 > std::numeric_limits<quint32>::max())
        throw std::bad_alloc();
    QByteArray content = bytes;
    content.reserve(bytes.size() + qsizetype(references.size()) * 3);
    qsizetype done = 0;
    for (std::size_t i = 0; i < references.size(); i += 2) {
        appendNumber(content, quint32(references[i] - done));
        appendNumber(content, references[i + 1]);
        done = references[i] + lengthOfU29(references[i + 1]);
    }
    auto part = std::make_shared<ListPart>();
    part->packed = pack(content);
    part->size = quint32(bytes.size());
    part->unpacked = quint32(content.size());
    return part;
}

namespace {

/// Where a part's references count on from: the texts and classes of the parts before it.
struct Start
{
    quint32 texts = 0;
    quint32 classes = 0;
};

/// Appends the part's bytes with its references counted on from its start, unpacking them into `unpacked`,
/// which has room for the largest part.
bool splicePart(const ListPart &part, Start start, char *const unpacked, Output &output)
{
    if (!unpackInto(part.packed, unpacked, part.unpacked))
        return false;
    const char *next = unpacked + part.size;
    const char *const end = unpacked + part.unpacked;
    qsizetype done = 0;
    while (next && next < end) {
        const qsizetype at = done + takeNumber(next, end);
        const quint32 number = next ? takeNumber(next, end) : 0;
        const qsizetype length = lengthOfU29(number);
        if (!next || at + length > qsizetype(part.size))
            return false;
        output.bytes({unpacked + done, at - done});
        // A class is referred to as (index << 2 | 1), a text as (index << 1).
        output.u29(number & Flag::Inline ? ((number >> 2) + start.classes) << 2 | Flag::Inline
                                         : ((number >> 1) + start.texts) << 1);
        done = at + length;
    }
    if (!next)
        return false;
    output.bytes({unpacked + done, qsizetype(part.size) - done});
    return true;
}

} // namespace

bool splice(const ListParts &parts, const std::function<bool(QByteArrayView piece)> &write)
{
    std::size_t records = 0;
    std::size_t referred = 0;
    quint32 largest = 0;
    for (const auto &part : parts) {
        records += part->records;
        referred += part->referredMemory;
        largest = std::max(largest, part->unpacked);
    }
    if (referred > std::size_t(largestReferredMemory))
        return false;

    // A piece ends with the part that takes it past its size. A number may take three bytes more where it
    // counts on, and a reference takes at least two bytes after the part's bytes.
    Output output;
    output.reserve(splicedPiece + qsizetype(largest) * 5 / 2 + 16);
    Writer(output).beginList(records);
    QByteArray unpacked(qsizetype(largest), Qt::Uninitialized);
    Start start;
    for (const auto &part : parts) {
        if (!splicePart(*part, start, unpacked.data(), output))
            return false;
        start.texts += part->texts;
        start.classes += part->classes;
        if (output.size() >= splicedPiece) {
            if (!write(output.appended()))
                return false;
            output.clear();
        }
    }
    return output.size() == 0 || write(output.appended());
}

QByteArray splice(const ListParts &parts)
{
    QByteArray whole;
    const bool spliced = splice(parts, [&whole](QByteArrayView piece) {
        whole.append(piece);
        return true;
    });
    return spliced ? whole : QByteArray();
}

} // namespace amf
