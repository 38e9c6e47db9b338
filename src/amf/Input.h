#pragma once

#include "amf/Result.h"

#include <QByteArrayView>
#include <QtEndian>

namespace amf {

/// A cursor over bytes that throws an Error rather than pass their end.
class Input
{
public:
    explicit Input(QByteArrayView bytes)
        : m_begin(bytes.data())
        , m_next(m_begin)
        , m_end(m_begin + bytes.size())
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
        return m_next - count;
    }

    const char *m_begin;
    const char *m_next;
    const char *m_end;
};

} // namespace amf
