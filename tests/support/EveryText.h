#pragma once

#include <QString>

#include <type_traits>

namespace EveryText {

namespace detail {

template <class T, class TextOf>
struct Filler
{
    template <class Member, class Owner>
    void operator()(const char *, Member Owner::*member)
    {
        if constexpr (std::is_same_v<Member, QString>)
            record.*member = textOf(fields++);
    }
    template <class Getter, class Setter>
    void operator()(const char *, Getter, Setter)
    {
    }
    template <class Member>
    void alias(const char *, Member)
    {
    }

    T &record;
    TextOf &textOf;
    int fields = 0;
};

} // namespace detail

/// Gives every plain text field of a record the text that `textOf` makes of the field's number, counted from
/// 0 in the order of the record's fields.
template <class T, class TextOf>
void fill(T &record, TextOf textOf)
{
    detail::Filler<T, TextOf> filler{record, textOf};
    T::fields(filler);
}

} // namespace EveryText
