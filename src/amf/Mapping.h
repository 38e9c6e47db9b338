#pragma once

#include "amf/ClassName.h"
#include "amf/Reader.h"
#include "amf/Writer.h"

#include <memory>
#include <string_view>

namespace amf {

/// How a C++ type travels: `static void read(Reader &, T &)` and `static void write(Writer &, const T &)`.
template <class T>
struct Mapping;

template <class T>
T read(Reader &reader)
{
    T value{};
    Mapping<T>::read(reader, value);
    return value;
}

template <class T>
void write(Writer &writer, const T &value)
{
    Mapping<T>::write(writer, value);
}

template <class T, auto readIt, auto writeIt>
struct PlainMapping
{
    static void read(Reader &reader, T &value) { value = (reader.*readIt)(); }
    static void write(Writer &writer, const T &value) { (writer.*writeIt)(value); }
};

// clang-format off
template <> struct Mapping<bool> : PlainMapping<bool, &Reader::readBool, &Writer::writeBool> { };
template <> struct Mapping<int> : PlainMapping<int, &Reader::readInt, &Writer::writeNumber> { };
template <> struct Mapping<double> : PlainMapping<double, &Reader::readNumber, &Writer::writeNumber> { };
template <> struct Mapping<QString> : PlainMapping<QString, &Reader::readString, &Writer::writeString> { };
template <> struct Mapping<Value> : PlainMapping<Value, &Reader::readValue, &Writer::writeValue> { };

template <class T>
concept DateType = requires(const T &date) {
    T::fromMSecsSinceEpoch(date.toMSecsSinceEpoch());
    date.isValid();
};
// clang-format on

template <DateType T>
struct Mapping<T>
{
    static void read(Reader &reader, T &date)
    {
        const auto msecs = reader.skipNull() ? std::nullopt : reader.readDate();
        date = msecs ? T::fromMSecsSinceEpoch(*msecs) : T();
    }
    static void write(Writer &writer, const T &date)
    {
        date.isValid() ? writer.writeDate(date.toMSecsSinceEpoch()) : writer.writeNull();
    }
};

template <HeldText T>
struct Mapping<T>
{
    static void read(Reader &reader, T &field) { field = T(reader.readString()); }
    static void write(Writer &writer, const T &field) { writer.writeString(field.text()); }
};

template <class T>
struct Mapping<std::optional<T>>
{
    static void read(Reader &reader, std::optional<T> &value)
    {
        if (!reader.skipNull())
            Mapping<T>::read(reader, value.emplace());
    }
    static void write(Writer &writer, const std::optional<T> &value)
    {
        value ? amf::write(writer, *value) : writer.writeNull();
    }
};

template <class T>
struct Mapping<std::shared_ptr<T>>
{
    static void read(Reader &reader, std::shared_ptr<T> &record)
    {
        if (reader.skipNull())
            return;
        record = std::make_shared<T>(); // Charged by readRecord(), past any reference.
        Mapping<T>::read(reader, *record);
    }
    static void write(Writer &writer, const std::shared_ptr<T> &record)
    {
        record ? amf::write(writer, *record) : writer.writeNull();
    }
};

/// A null element is dropped on reading, except from a list of Values.
template <class T>
struct Mapping<std::vector<T>>
{
    static void read(Reader &reader, std::vector<T> &list)
    {
        list.clear();
        reader.readList(sizeof(T), [&] {
            if (std::is_same_v<T, Value> || !reader.skipNull())
                Mapping<T>::read(reader, list.emplace_back());
        });
    }
    static void write(Writer &writer, const std::vector<T> &list)
    {
        writer.beginList(list.size());
        for (const T &element : list)
            amf::write(writer, element);
    }
};

/// A list of which only the elements that `keeps` takes are held, each tested as soon as it is read, so that
/// the others take no memory beyond their own reading. `keeps` may put another record in the element's place,
/// such as an equal one that the caller holds already.
/// `keeps` is told which texts the reader built for the element (BuiltTexts::claim()): those that it keeps
/// claim nothing that another kept element holds.
template <class T>
struct Sifted
{
    std::function<bool(std::shared_ptr<T> &, BuiltTexts &)> keeps;
    std::vector<std::shared_ptr<T>> kept;
};

template <class T>
struct Mapping<Sifted<T>>
{
    static void read(Reader &reader, Sifted<T> &list)
    {
        list.kept.clear();
        reader.readList(sizeof(T), [&] {
            std::shared_ptr<T> element;
            BuiltTexts &built = reader.beginElement();
            Mapping<std::shared_ptr<T>>::read(reader, element);
            if (element && list.keeps(element, built))
                list.kept.push_back(std::move(element));
            else
                built.forgetClaims();
            element.reset();
            reader.endElement();
        });
    }
};

template <class Member>
void readMember(Reader &reader, void *member)
{
    Mapping<Member>::read(reader, *static_cast<Member *>(member));
}

/// The int fields whose names end in "Id" are keys: the ones of lookup lists and the references to them.
inline void readIntKeyMember(Reader &reader, void *member)
{
    *static_cast<int *>(member) = reader.readIntKey();
}

template <class Member>
void writeMember(Writer &writer, const void *member)
{
    Mapping<Member>::write(writer, *static_cast<const Member *>(member));
}

/// The visitor that turns `T::fields()` into a Schema.
template <class T>
class SchemaBuilder
{
public:
    static Schema build()
    {
        static_assert(className<T> != nullptr, "Specialise amf::className for this record class.");
        SchemaBuilder builder;
        builder.m_schema.className = QString::fromLatin1(className<T>);
        builder.m_schema.recordSize = sizeof(T);
        T::fields(builder);
        return std::move(builder.m_schema);
    }

    template <class Member, class Owner>
    void operator()(const char *name, Member Owner::*member)
    {
        auto read = readMember<Member>;
        if constexpr (std::is_same_v<Member, int>) {
            if (std::string_view(name).ends_with("Id"))
                read = readIntKeyMember;
        }
        m_schema.add(name, offsetOf(&(m_sample.*member)), read, writeMember<Member>);
    }

    template <class Getter, class Setter>
    void operator()(const char *name, Getter get, Setter set)
    {
        using Property = std::decay_t<decltype((m_sample.*get)())>;
        m_schema.fields.push_back({
            QString::fromLatin1(name),
            [set](Reader &reader, void *record) { (static_cast<T *>(record)->*set)(read<Property>(reader)); },
            [get](Writer &writer, const void *record) {
                write(writer, (static_cast<const T *>(record)->*get)());
            },
        });
    }

    template <class Member, class Owner>
    void alias(const char *name, Member Owner::*member)
    {
        m_schema.addAlias(name, offsetOf(&(m_sample.*member)));
    }

private:
    std::ptrdiff_t offsetOf(const void *member) const
    {
        return static_cast<const char *>(member) - reinterpret_cast<const char *>(&m_sample);
    }

    T m_sample{};
    Schema m_schema;
};

/// Any other type is a record: default-constructible, with a className and a list of its fields.
///
///     template <class Visitor> static void fields(Visitor &field)
///     {
///         field("visitId", &Visit::visitId);
///         field("startTime", &Visit::startTime, &Visit::setStartTime);
///         field.alias("pkId", &Visit::visitId); // After the member's own field.
///     }
template <class T>
struct Mapping
{
    static void read(Reader &reader, T &record) { reader.readRecord(schema(), &record); }
    static void write(Writer &writer, const T &record) { writer.writeRecord(schema(), &record); }

private:
    static const Schema &schema()
    {
        static const Schema schema = SchemaBuilder<T>::build();
        return schema;
    }
};

} // namespace amf
