#pragma once

#include "vo/Record.h"

#include <bit>
#include <cstring>
#include <variant>

/// Finds the records of a list by the value of one key or reference field.
///
/// It holds the records' places in their list's stored array, not the records: a chain of places for each
/// bucket, with the link of each place in one array beside the heads, so that an entry takes 8 bytes where a
/// node of a hash map took 48. A chain may hold records of other values that share its bucket; a look-up
/// compares each record's value, as the list gives it.
template <class T>
class RecordIndex
{
public:
    using Field = std::variant<double T::*, int T::*>;

    template <class Number>
    RecordIndex(Number T::*field)
        : m_field(field)
        , m_name(RecordFields::nameOf(field))
    {
    }

    Field field() const { return m_field; }
    std::string_view name() const { return m_name; }

    double valueOf(const T &record) const
    {
        return std::visit([&](auto field) { return double(record.*field); }, m_field);
    }

    /// "No reference" is left out: a chain of thousands would make each removal a long search. NaN equals
    /// nothing, so no record could ever be found by it.
    static bool covers(double value) { return value != NO_KEY && !std::isnan(value); }

    /// Indexes the record at this place of `stored` under its value. Every other record of `stored` that
    /// the index holds must have the value under which it was indexed, as it may be asked for it.
    void insert(std::size_t slot, double value, const Records<T> &stored)
    {
        if (!covers(value))
            return;
        if (m_count >= m_heads.size())
            grow(stored);
        if (slot >= m_next.size())
            m_next.resize(std::max(slot + 1, m_next.size() * 2), end);
        std::uint32_t &head = m_heads[bucketOf(value)];
        m_next[slot] = head;
        head = std::uint32_t(slot);
        ++m_count;
    }

    /// Takes the place out of the chain of the value under which it was indexed.
    void remove(std::size_t slot, double value)
    {
        if (!covers(value) || m_heads.empty())
            return;
        for (std::uint32_t *link = &m_heads[bucketOf(value)]; *link != end; link = &m_next[*link]) {
            if (*link == slot) {
                *link = std::exchange(m_next[slot], end);
                --m_count;
                return;
            }
        }
    }

    void reset(std::size_t expected)
    {
        m_heads.assign(expected == 0 ? 0 : std::bit_ceil(expected), end);
        m_next.assign(expected, end);
        m_count = 0;
    }

    /// Calls `visit(slot)` for each place whose record in `stored` has this value.
    template <class Visit>
    void forEachMatch(double value, const Records<T> &stored, Visit visit) const
    {
        if (m_heads.empty())
            return;
        for (std::uint32_t slot = m_heads[bucketOf(value)]; slot != end; slot = m_next[slot]) {
            if (valueOf(*stored[slot]) == value)
                visit(std::size_t(slot));
        }
    }

private:
    static constexpr std::uint32_t end = std::numeric_limits<std::uint32_t>::max();

    /// Keys count up and down by one. Taken as they are, they keep neighbours together in memory, which a
    /// scattering hash pays for with a cache miss for each record of a large list. The buckets are one fewer
    /// than a power of two, so that keys a power of two apart do not gather in one. Any other key, one that
    /// is not a whole number within 64 bits, is hashed by its bits.
    std::size_t bucketOf(double key) const
    {
        std::uint64_t bits = 0;
        if (std::abs(key) < 0x1p63 && double(qint64(key)) == key) [[likely]] {
            bits = std::uint64_t(qint64(key));
        } else {
            std::memcpy(&bits, &key, sizeof bits);
            bits ^= bits >> 29;
            bits *= 0xbf58476d1ce4e5b9ull;
            bits ^= bits >> 32;
        }
        return std::size_t(bits % std::max<std::size_t>(1, m_heads.size() - 1));
    }

    /// Doubles the buckets and puts every indexed place into the chain of its record's value.
    void grow(const Records<T> &stored)
    {
        const std::vector<std::uint32_t> heads = std::exchange(
            m_heads, std::vector<std::uint32_t>(std::max<std::size_t>(16, m_heads.size() * 2), end));
        for (std::uint32_t first : heads) {
            for (std::uint32_t slot = first; slot != end;) {
                const std::uint32_t next = m_next[slot];
                std::uint32_t &head = m_heads[bucketOf(valueOf(*stored[slot]))];
                m_next[slot] = head;
                head = slot;
                slot = next;
            }
        }
    }

    Field m_field;
    std::string_view m_name;
    std::vector<std::uint32_t> m_heads;
    std::vector<std::uint32_t> m_next;
    std::size_t m_count = 0;
};
