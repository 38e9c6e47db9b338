/*
 * Packs bytes by replacing repeats with a distance and a length, and unpacks them with every count
 * checked against both buffers. pack() makes one pass, looking up each position's four bytes in a
 * table of where such bytes last stood, and takes the first match it finds. unpackInto() rebuilds
 * the repeats from its own earlier output, so it must go from front to back.
 */
#include "amf/Packing.h"

#include <array>
#include <cstring>

namespace amf {

namespace {

constexpr qsizetype shortestRun = 4;
// The most that the two bytes of a distance can hold.
constexpr qsizetype farthestRun = 0xffff;
constexpr int hashBits = 14;

quint32 fourBytesAt(const char *bytes)
{
    quint32 value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// A count of 300 becomes 255, 45, and one of 255 becomes 255, 0: the closing byte below 255 is
// needed even when it is zero, since takeCount() reads until it meets one.
void appendCount(QByteArray &packed, qsizetype count)
{
    for (; count >= 255; count -= 255)
        packed.append(char(255));
    packed.append(char(count));
}

/// Adds the bytes that go on a count of fifteen. False where the packed bytes end first.
bool takeCount(const uchar *&next, const uchar *end, qsizetype &count)
{
    for (uchar byte = 255; byte == 255; count += byte) {
        if (next == end)
            return false;
        byte = *next++;
    }
    return true;
}

} // namespace

// For "abcdabcdabcd" the first token is 0x44: four bytes as they are, then a run of 4 + 4 at
// distance 4. A last token of 0 follows, 8 bytes in all.
QByteArray pack(QByteArrayView bytes)
{
    const char *const in = bytes.data();
    const qsizetype size = bytes.size();
    QByteArray packed;
    packed.reserve(size / 2 + 16);

    qsizetype plain = 0; // Where the bytes as they are begin.
    const auto appendToken = [&](qsizetype at, qsizetype run, qsizetype distance) {
        const qsizetype count = at - plain;
        const qsizetype beyond = run > 0 ? run - shortestRun : 0;
        packed.append(char(std::min<qsizetype>(count, 15) << 4 | std::min<qsizetype>(beyond, 15)));
        if (count >= 15)
            appendCount(packed, count - 15);
        packed.append(in + plain, count);
        if (run == 0)
            return;
        packed.append(char(distance & 0xff));
        packed.append(char(distance >> 8));
        if (beyond >= 15)
            appendCount(packed, beyond - 15);
    };

    // Where each four bytes were last seen, by their hash.
    std::array<qint32, 1 << hashBits> seen;
    seen.fill(-1);
    for (qsizetype at = 0; at + shortestRun <= size;) {
        const quint32 four = fourBytesAt(in + at);
        qint32 &last = seen[(four * 2654435761u) >> (32 - hashBits)];
        const qsizetype earlier = last;
        last = qint32(at);
        // Different bytes can share a slot of the table, so the four bytes themselves are compared
        // before a run is taken.
        if (earlier < 0 || at - earlier > farthestRun || fourBytesAt(in + earlier) != four) {
            ++at;
            continue;
        }
        qsizetype run = shortestRun;
        while (at + run < size && in[earlier + run] == in[at + run])
            ++run;
        appendToken(at, run, at - earlier);
        at += run;
        plain = at;
    }
    // Written even with no bytes left over, as unpackInto() succeeds only on a token without a
    // run; empty input thus packs to a single zero byte.
    appendToken(size, 0, 0);
    return packed;
}

// On false, part of `into` may already have been written.
bool unpackInto(QByteArrayView packed, char *into, qsizetype size)
{
    const auto *next = reinterpret_cast<const uchar *>(packed.data());
    const uchar *const end = next + packed.size();
    char *to = into;
    char *const filled = into + size;
    while (next < end) {
        const uchar token = *next++;
        qsizetype count = token >> 4;
        if ((count == 15 && !takeCount(next, end, count)) || count > end - next || count > filled - to)
            return false;
        std::memcpy(to, next, std::size_t(count));
        to += count;
        next += count;
        // Only the last token has no run.
        if (next == end)
            return (token & 15) == 0 && to == filled;
        if (end - next < 2)
            return false;
        const qsizetype distance = next[0] | qsizetype(next[1]) << 8;
        next += 2;
        qsizetype run = token & 15;
        if (run == 15 && !takeCount(next, end, run))
            return false;
        run += shortestRun;
        // The distance must lead back to a byte already unpacked: zero would point at the byte
        // about to be written, and more than `to - into` before the buffer.
        if (distance == 0 || distance > to - into || run > filled - to)
            return false;
        const char *from = to - distance;
        // memcpy() needs ranges that don't overlap. With distance 4 and run 8, the last four bytes
        // come from the first four of the run itself, so they are copied singly, in order.
        if (distance >= run) {
            std::memcpy(to, from, std::size_t(run));
            to += run;
        } else {
            // The run repeats bytes of its own.
            for (const char *const stop = to + run; to < stop;)
                *to++ = *from++;
        }
    }
    // Reached when the packed bytes are empty or stop right after a run, without the last token.
    return false;
}

} // namespace amf
