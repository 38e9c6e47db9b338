#pragma once

#include <QByteArray>
#include <QtEndian>

#include <algorithm>

namespace amf {

/// A growing byte buffer whose appends are inline; those of QByteArray cost a call each.
class Output
{
public:
    Output() = default;
    Q_DISABLE_COPY_MOVE(Output)

    void byte(quint8 value) { *extend(1) = char(value); }
    void bytes(QByteArrayView bytes) { std::copy(bytes.begin(), bytes.end(), extend(bytes.size())); }

    template <class Number>
    void bigEndian(Number value)
    {
        qToBigEndian(value, extend(sizeof(Number)));
    }

    /// The low 29 bits, in the form that Input::u29() reads.
    void u29(quint32 value)
    {
        if (value >= 1 << 21) {
            byte(quint8(value >> 22 | 0x80));
            byte(quint8(value >> 15 | 0x80));
            byte(quint8(value >> 8 | 0x80));
            byte(quint8(value));
            return;
        }
        if (value >= 1 << 14)
            byte(quint8(value >> 14 | 0x80));
        if (value >= 1 << 7)
            byte(quint8(value >> 7 | 0x80));
        byte(value & 0x7f);
    }

    /// Appends room that the caller fills.
    char *extend(qsizetype count)
    {
        if (count > m_end - m_next)
            grow(count);
        m_next += count;
        return m_next - count;
    }

    /// How many bytes have been appended.
    qsizetype size() const { return m_buffer.size() - (m_end - m_next); }

    /// Makes room for so many bytes in all, so that appending them allocates no more.
    void reserve(qsizetype total)
    {
        if (total <= m_buffer.size())
            return;
        const qsizetype used = size();
        m_buffer.resize(total);
        m_next = m_buffer.data() + used;
        m_end = m_buffer.data() + m_buffer.size();
    }

    /// All that has been appended, valid until the next append.
    QByteArrayView appended() const { return {m_buffer.constData(), size()}; }

    /// Starts afresh in the room that it has.
    void clear() { m_next = m_end - m_buffer.size(); }

    /// Hands over all that was appended, and starts afresh.
    QByteArray take()
    {
        m_buffer.chop(m_end - m_next);
        m_next = m_end = nullptr;
        return std::move(m_buffer);
    }

private:
    Q_NEVER_INLINE void grow(qsizetype count)
    {
        const qsizetype used = size();
        m_buffer.resize(std::max<qsizetype>(256, (used + count) * 2));
        m_next = m_buffer.data() + used;
        m_end = m_buffer.data() + m_buffer.size();
    }

    QByteArray m_buffer;
    char *m_next = nullptr;
    char *m_end = nullptr;
};

} // namespace amf
