#pragma once

#include "amf/Result.h"

#include <QByteArrayView>
#include <QtEndian>

#include <functional>

namespace amf {

/// A cursor over bytes that throws an Error rather than pass their end.
class Input
{
public:
    /// Told the position that the reading has reached, each time it has gone `givingBackEvery` bytes further:
    /// the owner of the bytes may let the system take back the memory of those well behind it, as long as a
    /// read of them brings them in again.
    using GiveBack = std::function<void(qsizetype position)>;
    static constexpr qsizetype givingBackEvery = qsizetype(4) << 20;

    explicit Input(QByteArrayView bytes, GiveBack giveBack = {})
        : m_begin(bytes.data())
        , m_next(m_begin)
        , m_end(m_begin + bytes.size())
        , m_giveBack(std::move(giveBack))
        , m_givingBackAt(nextGivingBack())
    {
    }

    qsizetype position() const { return m_next - m_begin; }
    qsizetype remaining() const { return m_end - m_next; }

    /// Goes to a place that position() has given.
    void seek(qsizetype position) { m_next = m_begin + position; }

    void require(qsizetype count) const
    {
        if (count > remaining())
            fail("The data ends too early");
    }

    quint8 peek() const
    {
        require(1);
        return quint8(*m_next);
    }

    quint8 byte() { return quint8(*take(1)); }
    QByteArrayView bytes(qsizetype count) { return {take(count), count}; }

    template <class Number>
    Number bigEndian()
    {
        return qFromBigEndian<Number>(take(sizeof(Number)));
    }

    /// The variable-length number of AMF 3: up to three bytes of seven bits, then one of eight.
    quint32 u29()
    {
        quint32 value = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 next = byte();
            value = value << 7 | (next & 0x7f);
            if (next < 0x80)
                return value;
        }
        return value << 8 | byte();
    }

    [[noreturn]] Q_NEVER_INLINE void fail(QAnyStringView reason) const
    {
        throw Error{QStringLiteral("%1 (byte %2)").arg(reason.toString(), QString::number(position()))};
    }

    /// For bytes that may be sound but would take more than the reader grants them.
    [[noreturn]] Q_NEVER_INLINE void refuseAsTooLarge(QAnyStringView reason, Error::Kind kind) const
    {
        throw Error{QStringLiteral("%1 (byte %2)").arg(reason.toString(), QString::number(position())), kind};
    }

private:
    const char *take(qsizetype count)
    {
        require(count);
        m_next += count;
        if (m_next > m_givingBackAt) [[unlikely]] {
            m_giveBack(position());
            m_givingBackAt = nextGivingBack();
        }
        return m_next - count;
    }

    /// Never passed where nothing is given back: reading goes no further than the end.
    const char *nextGivingBack() const
    {
        return m_giveBack && remaining() > givingBackEvery ? m_next + givingBackEvery : m_end;
    }

    const char *m_begin;
    const char *m_next;
    const char *m_end;
    GiveBack m_giveBack;
    const char *m_givingBackAt;
};

} // namespace amf
