#pragma once

#include "vo/Record.h"

#include <unordered_map>
#include <variant>

/// Finds the records of a list by the value of one key or reference field.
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

    /// "No reference" is left out: a bucket of thousands would make each removal a long search. NaN equals
    /// nothing, so no record could ever be found by it.
    static bool covers(double value) { return value != NO_KEY && !std::isnan(value); }

    void insert(T &record)
    {
        if (const double value = valueOf(record); covers(value))
            m_records.emplace(value, &record);
    }
    void remove(T &record, double value)
    {
        const auto [first, end] = matches(value);
        const auto entry = std::find_if(first, end, [&](const auto &each) { return each.second == &record; });
        if (entry != end)
            m_records.erase(entry);
    }

    void reset(std::size_t expected)
    {
        m_records.clear();
        m_records.reserve(expected);
    }

    auto matches(double value) const { return m_records.equal_range(value); }

private:
    /// Keys count up and down by one. As their own hash they keep neighbours together in memory, which a
    /// scattering one pays for with a cache miss for each record of a large list. Any other key, one that is
    /// not a whole number within 64 bits, is hashed by its bits, so that no bucket gathers many.
    struct Hash
    {
        std::size_t operator()(double key) const noexcept
        {
            if (std::abs(key) < 0x1p63) [[likely]] {
                if (const auto whole = qint64(key); double(whole) == key) [[likely]]
                    return std::size_t(whole);
            }
            return std::hash<double>()(key);
        }
    };

    Field m_field;
    std::string_view m_name;
    std::unordered_multimap<double, T *, Hash> m_records;
};
