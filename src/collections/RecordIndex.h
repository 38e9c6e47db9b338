#pragma once

#include "vo/Record.h"

#include <QMultiHash>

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

    /// "No reference" is left out: a bucket of thousands would make each removal a long search.
    static bool covers(double value) { return value != NO_KEY && !std::isnan(value); }

    void insert(T &record)
    {
        if (const double value = valueOf(record); covers(value))
            m_records.insert(value, &record);
    }
    void remove(T &record, double value) { m_records.remove(value, &record); }

    void reset(qsizetype expected)
    {
        m_records.clear();
        m_records.reserve(expected);
    }

    auto matches(double value) const { return m_records.equal_range(value); }

private:
    Field m_field;
    std::string_view m_name;
    QMultiHash<double, T *> m_records;
};
