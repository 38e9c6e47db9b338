#pragma once

#include "amf/Format.h"
#include "amf/Output.h"

#include <QByteArray>
#include <QString>

/// Lists of records as a hostile or broken server may write them: sound bytes, within every limit of an
/// answer, that make a reader keep one entry of its tables for every few bytes.
namespace HostileAnswers {

enum class Kind {
    TinyTexts,     ///< Tens of millions of distinct texts of four letters.
    ReferredTexts, ///< Short texts, each referred back to by a few bytes, as often as the references take.
    EmptyRecords,  ///< Records without a field, two bytes each.
    Dates,         ///< Dates, each an object of the table.
    WideLists,     ///< A list of millions of empty lists.
    DeepLists,     ///< Lists within lists, 32 deep, one after the other.
};

namespace detail {

/// A text as a member's name stands, without the marker of a value.
inline void name(amf::Output &output, QByteArrayView utf8)
{
    output.u29(quint32(utf8.size()) << 1 | amf::Flag::Inline);
    output.bytes(utf8);
}

inline void nameReference(amf::Output &output, quint32 index)
{
    output.u29(index << 1);
}

inline void text(amf::Output &output, QByteArrayView utf8)
{
    output.byte(quint8(amf::Marker::String));
    name(output, utf8);
}

inline void textReference(amf::Output &output, quint32 index)
{
    output.byte(quint8(amf::Marker::String));
    nameReference(output, index);
}

/// Four distinct letters for each number below 2^24.
inline QByteArray lettersOf(quint32 number)
{
    QByteArray letters(4, 'a');
    for (int at = 0; at < 4; ++at, number >>= 6)
        letters[at] = char('0' + (number & 0x3f));
    return letters;
}

} // namespace detail

/// A list of records of the class, about so many bytes long, whose referred texts stand in its text field.
/// The texts of the value are counted from `firstText` and its classes from `firstTraits`, as the message
/// around it may hold some.
inline QByteArray answer(Kind kind, const QByteArray &className, const QByteArray &textField, qsizetype size,
                         quint32 firstTraits = 0, quint32 firstText = 0)
{
    using namespace detail;
    amf::Output output;
    output.reserve(size + 64);
    const auto beginList = [&](quint32 count) {
        output.byte(quint8(amf::Marker::Array));
        output.u29(count << 1 | amf::Flag::Inline);
        output.byte(0x01); // No named elements.
    };
    // A record of the class with no sealed field, whose members follow as names and values.
    const auto beginDynamicRecord = [&] {
        output.byte(quint8(amf::Marker::Object));
        output.u29(amf::Flag::Dynamic | amf::Flag::InlineTraits | amf::Flag::Inline);
        output.u29(quint32(className.size()) << 1 | amf::Flag::Inline);
        output.bytes(className);
    };
    // The text after the class's name: a member that the record does not know, or for the referred texts
    // its text field, which takes each of them.
    const quint32 memberName = firstText + 1;
    const auto member = [&](quint32 number) {
        if (number == 0)
            name(output, kind == Kind::ReferredTexts ? textField : QByteArray("x"));
        else
            nameReference(output, memberName);
    };

    if (kind == Kind::EmptyRecords) {
        const auto count = quint32((size - 16) / 2);
        beginList(count);
        output.byte(quint8(amf::Marker::Object));
        output.u29(amf::Flag::InlineTraits | amf::Flag::Inline);
        output.u29(quint32(className.size()) << 1 | amf::Flag::Inline);
        output.bytes(className);
        for (quint32 i = 1; i < count; ++i) {
            output.byte(quint8(amf::Marker::Object));
            output.u29(firstTraits << 2 | amf::Flag::Inline);
        }
        return output.take();
    }

    beginList(1);
    beginDynamicRecord();
    quint32 number = 0;
    switch (kind) {
    case Kind::TinyTexts:
        // A distinct name and a distinct value in each member.
        while (output.size() < size - 16) {
            name(output, lettersOf(2 * number));
            text(output, lettersOf(2 * number + 1));
            ++number;
        }
        break;
    case Kind::ReferredTexts: {
        // A million texts of eight letters, then references to them round and round.
        constexpr quint32 distinct = 1 << 20;
        for (; number < distinct; ++number) {
            member(number);
            text(output, lettersOf(number) + lettersOf(number + distinct));
        }
        for (quint32 i = 0; output.size() < size - 16; ++i) {
            member(number++);
            textReference(output, memberName + 1 + i % distinct);
        }
        break;
    }
    case Kind::Dates:
        while (output.size() < size - 16) {
            member(number++);
            output.byte(quint8(amf::Marker::Date));
            output.u29(amf::Flag::Inline);
            output.bigEndian(double(number));
        }
        break;
    case Kind::WideLists: {
        member(0);
        const auto count = quint32((size - 32) / 3);
        beginList(count);
        for (quint32 i = 0; i < count; ++i)
            beginList(0);
        number = 1;
        break;
    }
    case Kind::DeepLists:
        while (output.size() < size - 128) {
            member(number++);
            for (int depth = 0; depth < 32; ++depth)
                beginList(1);
            output.byte(quint8(amf::Marker::Null));
        }
        break;
    case Kind::EmptyRecords:
        break;
    }
    output.u29(amf::Flag::Inline); // The empty name that ends the members.
    return output.take();
}

} // namespace HostileAnswers
