#pragma once

#include "platform/Instant.h"
#include "vo/RareText.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

/// A number field without a value.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// A key that has not been given yet, or a reference to nothing.
inline constexpr int NO_KEY = -1;

struct FieldChange
{
    std::string_view field;
    QVariant oldValue;
    QVariant newValue;
};

class Record;

/// The list in which a record is stored.
class RecordHome
{
public:
    virtual void recordChanged(Record &record, const FieldChange &change) = 0;

protected:
    ~RecordHome() = default;
};

/// What all records share: each tells its home list when a field changes. A copy has no home.
class Record
{
public:
    Record() = default;
    Record(const Record &) { }
    Record &operator=(const Record &) = delete;
    virtual ~Record() = default;

protected:
    bool hasHome() const { return m_home; }
    void notify(const FieldChange &change)
    {
        if (m_home)
            m_home->recordChanged(*this, change);
    }

private:
    template <class T>
    friend class RecordList;

    RecordHome *m_home = nullptr;
    std::size_t m_slot = 0;
    std::uint32_t m_part = 0; ///< Of the home list's encoded parts.
};

template <class T>
std::shared_ptr<T> deepCopy(const std::shared_ptr<T> &record);

namespace RecordFields {

template <class Value>
bool same(const Value &a, const Value &b)
{
    if constexpr (std::is_floating_point_v<Value>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

/// What a change notice carries of a value: the text of a text field, whatever holds it.
template <class Value>
QVariant noticeOf(const Value &value)
{
    if constexpr (std::is_same_v<Value, RareText>)
        return value.text();
    else
        return QVariant::fromValue(value);
}

template <class T, class Value>
struct NameFinder
{
    void operator()(const char *field, Value T::*candidate)
    {
        if (candidate == member)
            name = field;
    }
    template <class Owner>
    requires(!std::is_same_v<Owner, T>) void operator()(const char *field, Value Owner::*candidate)
    {
        (*this)(field, static_cast<Value T::*>(candidate));
    }
    void operator()(const char *, auto...) { }
    void alias(const char *, auto) { }

    Value T::*member;
    std::string_view name;
};

template <class T, class Value>
std::string_view nameOf(Value T::*member)
{
    NameFinder<T, Value> finder{member};
    T::fields(finder);
    return finder.name;
}

template <class T>
struct DeepCopier
{
    template <class Value>
    static Value copied(const Value &value)
    {
        return value;
    }
    template <class Nested>
    static std::shared_ptr<Nested> copied(const std::shared_ptr<Nested> &record)
    {
        return deepCopy(record);
    }
    template <class Nested>
    static Records<Nested> copied(const Records<Nested> &records)
    {
        Records<Nested> copies;
        for (const auto &record : records)
            copies.push_back(deepCopy(record));
        return copies;
    }

    void operator()(const char *, auto member) { to.*member = copied(from.*member); }
    void operator()(const char *, auto get, auto set) { (to.*set)((from.*get)()); }
    void alias(const char *, auto) { }

    const T &from;
    T &to;
};

template <class T>
struct SameFields
{
    void operator()(const char *, auto member) { equal = equal && same(a.*member, b.*member); }
    void operator()(const char *, auto get, auto) { equal = equal && same((a.*get)(), (b.*get)()); }
    void alias(const char *, auto) { }

    const T &a;
    const T &b;
    bool equal = true;
};

/// Whether every field of the two holds the same, as setProperties() compares them: taking the one over into
/// the other would change nothing.
template <class T>
bool sameFields(const T &a, const T &b)
{
    SameFields<T> compare{a, b};
    T::fields(compare);
    return compare.equal;
}

} // namespace RecordFields

/// A record of its own with the same fields, nested records included. Edit dialogs work on such a copy.
template <class T>
std::shared_ptr<T> deepCopy(const std::shared_ptr<T> &record)
{
    if (!record)
        return nullptr;
    auto copy = std::make_shared<T>();
    RecordFields::DeepCopier<T> copier{*record, *copy};
    T::fields(copier);
    return copy;
}

/// The operations that a record class T gets from its field list.
///
/// Fields are read directly, and written directly only while the record is in no list. A stored record is
/// changed with set() or setProperties(), which keep its list's indices, order and rows right.
template <class T, class Base = Record>
class RecordOf : public Base
{
public:
    /// The observable assignment: `customer->set(&CustomerVO::name, name)`. True when the value differed.
    template <class Value, class Owner>
    bool set(Value Owner::*member, std::type_identity_t<Value> value)
    {
        if (RecordFields::same(self().*member, value))
            return false;
        assign(RecordFields::nameOf<T, Value>(member), self().*member, std::move(value));
        return true;
    }

    /// Takes over every field. A class that keeps some of its own hides this with its own version.
    void setProperties(const T &other) { copyFields(other); }

protected:
    void copyFields(const T &other, std::initializer_list<std::string_view> except = {})
    {
        Copier copier{other, self(), except};
        T::fields(copier);
    }

    template <class Value>
    void assign(std::string_view name, Value &field, std::type_identity_t<Value> value)
    {
        if (RecordFields::same(field, value))
            return;
        std::swap(field, value);
        if (this->hasHome())
            this->notify({name, RecordFields::noticeOf(value), RecordFields::noticeOf(field)});
    }

    T &self() { return static_cast<T &>(*this); }
    const T &self() const { return static_cast<const T &>(*this); }

private:
    struct Copier
    {
        void operator()(const char *name, auto member)
        {
            if (!RecordFields::same(to.*member, from.*member)
                && std::find(except.begin(), except.end(), name) == except.end())
                to.assign(name, to.*member, from.*member);
        }
        void operator()(const char *, auto get, auto set) { (to.*set)((from.*get)()); }
        void alias(const char *, auto) { }

        const T &from;
        T &to;
        std::initializer_list<std::string_view> except;
    };
};
