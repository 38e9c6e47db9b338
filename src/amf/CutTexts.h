#pragma once

#include "amf/Reader.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace amf {

template <class T>
std::optional<std::string_view> cutTextField(const T &record);
template <class T>
std::size_t textMemoryOf(const T &record);

namespace detail {

template <class T>
struct IsRecordPointer : std::false_type
{
};
template <class T>
struct IsRecordPointer<std::shared_ptr<T>> : std::true_type
{
};

template <class T>
struct IsRecordList : std::false_type
{
};
template <class T>
struct IsRecordList<std::vector<std::shared_ptr<T>>> : std::true_type
{
};

/// Looks through the fields of a record, nested records included, for a text that was too long to read.
template <class T>
struct CutTextFinder
{
    template <class Member, class Owner>
    void operator()(const char *name, Member Owner::*member)
    {
        look(name, record.*member);
    }

    template <class Getter, class Setter>
    void operator()(const char *name, Getter get, Setter)
    {
        if constexpr (std::is_same_v<std::decay_t<std::invoke_result_t<Getter, const T &>>, QString>)
            look(name, (record.*get)());
    }

    template <class Member>
    void alias(const char *, Member)
    {
    }

    template <class Value>
    void look(const char *name, const Value &value)
    {
        if (found)
            return;
        if constexpr (std::is_same_v<Value, QString>) {
            if (isCutText(value))
                found = name;
        } else if constexpr (HeldText<Value>) {
            look(name, value.text());
        } else if constexpr (IsRecordPointer<Value>::value) {
            if (value)
                found = cutTextField(*value);
        } else if constexpr (IsRecordList<Value>::value) {
            for (const auto &each : value) {
                if (each && (found = cutTextField(*each)))
                    return;
            }
        }
    }

    const T &record;
    std::optional<std::string_view> found;
};

/// Adds up what the texts of a record take, nested records included.
template <class T>
struct TextMemoryCounter
{
    template <class Member, class Owner>
    void operator()(const char *, Member Owner::*member)
    {
        count(record.*member);
    }

    template <class Getter, class Setter>
    void operator()(const char *, Getter, Setter)
    {
    }

    template <class Member>
    void alias(const char *, Member)
    {
    }

    template <class Value>
    void count(const Value &value)
    {
        if constexpr (std::is_same_v<Value, QString>) {
            bytes += ReferredMemory::ofText(value.size());
        } else if constexpr (HeldText<Value>) {
            count(value.text());
        } else if constexpr (IsRecordPointer<Value>::value) {
            if (value)
                bytes += textMemoryOf(*value);
        } else if constexpr (IsRecordList<Value>::value) {
            for (const auto &each : value) {
                if (each)
                    bytes += textMemoryOf(*each);
            }
        }
    }

    const T &record;
    std::size_t bytes = 0;
};

} // namespace detail

/// What the texts of a record take where each is a copy of its own, as in a search index, at the charge of
/// a text that stands by reference. A text that is held by a property alone is not counted.
template <class T>
std::size_t textMemoryOf(const T &record)
{
    detail::TextMemoryCounter<T> counter{record};
    T::fields(counter);
    return counter.bytes;
}

/// The name of a field that holds a text longer than `largestText`, which the reader has not built (see
/// cutText()). Such a record is no record of the server's or of a data file, as a field of it is lost.
template <class T>
std::optional<std::string_view> cutTextField(const T &record)
{
    detail::CutTextFinder<T> finder{record};
    T::fields(finder);
    return finder.found;
}

} // namespace amf
