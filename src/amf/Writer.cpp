#include "amf/Writer.h"

#include "amf/Reader.h"

#include <cmath>
#include <limits>

namespace amf {

namespace {

template <class... Functions>
struct Overloaded : Functions...
{
    using Functions::operator()...;
};
template <class... Functions>
Overloaded(Functions...) -> Overloaded<Functions...>;

bool isInteger(double value)
{
    return value >= smallestInteger && value <= largestInteger && value == int(value)
        && !(value == 0 && std::signbit(value));
}

} // namespace

Writer::Writer(Output &output, Texts texts)
    : m_output(output)
    , m_texts(texts)
    , m_longestText(texts == Texts::WithinCap ? largestText : std::numeric_limits<qsizetype>::max())
{
}

void Writer::writeNull()
{
    writeMarker(Marker::Null);
}

void Writer::writeBool(bool value)
{
    writeMarker(value ? Marker::True : Marker::False);
}

void Writer::writeNumber(double value)
{
    if (isInteger(value)) {
        writeMarker(Marker::Integer);
        m_output.u29(quint32(int(value)));
    } else {
        writeMarker(Marker::Double);
        m_output.bigEndian(value);
    }
}

void Writer::writeString(const QString &text)
{
    writeMarker(Marker::String);
    writeText(text);
}

void Writer::writeDate(qint64 msecsSinceEpoch)
{
    writeMarker(Marker::Date);
    m_output.u29(Flag::Inline);
    m_output.bigEndian(double(msecsSinceEpoch));
}

void Writer::beginList(std::size_t count)
{
    writeMarker(Marker::Array);
    writeLength(count);
    writeText({}); // No named elements.
}

void Writer::writeRecord(const Schema &schema, const void *record)
{
    writeMarker(Marker::Object);
    writeTraits(schema);
    for (const Field &field : schema.fields)
        field.write(*this, static_cast<const char *>(record) + field.offset);
}

void Writer::writeValue(const Value &value)
{
    value.visit(Overloaded{
        [this](std::monostate) { writeNull(); },
        [this](bool flag) { writeBool(flag); },
        [this](double number) { writeNumber(number); },
        [this](const QString &text) { writeString(text); },
        [this](Date date) { writeDate(date.msecsSinceEpoch); },
        [this](const Object &object) { writeObject(object); },
        [this](const QByteArray &bytes) {
            writeMarker(Marker::ByteArray);
            writeLength(bytes.size());
            m_output.bytes(bytes);
        },
        [this](const Array &array) {
            beginList(array.size());
            for (const Value &element : array)
                writeValue(element);
        },
    });
}

void Writer::writeText(const QString &text)
{
    // Every text that the app writes is cut here: whatever it joins, is typed or copied into a field, a data
    // file or a request never holds a text that its reader refuses.
    if (text.isEmpty()) {
        writeLength(0);
        return;
    }
    // As the reader will hold it, also where it is referred to. Nearly every text is far within the cap and
    // is written as it stands, without a copy.
    const QString cut = text.size() > m_longestText / 3 ? withinBytes(text, m_longestText) : QString();
    const QString &written = cut.isNull() ? text : cut;
    if (const int index = m_strings.findOrAdd(text); index >= 0) {
        if (mayReferTo(written)) {
            writeReference(quint32(index) << 1);
            return;
        }
        m_strings.addAgain(text); // The reader's table takes it once more.
    }
    ++m_textsWritten;
    if (std::ranges::all_of(written, [](QChar c) { return c.unicode() < 0x80; })) {
        writeLength(written.size());
        std::ranges::transform(written, m_output.extend(written.size()),
                               [](QChar c) { return char(c.unicode()); });
    } else {
        const QByteArray utf8 = written.toUtf8();
        writeLength(utf8.size());
        m_output.bytes(utf8);
    }
}

// The charge is the reader's, of the text as written, so that the bytes that the reader gives back are
// written again as they stand.
bool Writer::mayReferTo(const QString &text)
{
    return m_texts == Texts::AsGiven || m_referred.charge(ReferredMemory::ofText(text.size()));
}

void Writer::writeReference(quint32 number)
{
    if (m_references)
        m_references->insert(m_references->end(), {quint32(m_output.size()), number});
    m_output.u29(number);
}

void Writer::writeTraits(const Schema &schema)
{
    if (const auto known = std::ranges::find(m_traits, &schema); known != m_traits.end()) {
        writeReference(quint32(known - m_traits.begin()) << 2 | Flag::Inline);
        return;
    }
    beginTraits(&schema, schema.className, schema.fields.size());
    for (const Field &field : schema.fields)
        writeText(field.name);
}

void Writer::beginTraits(const Schema *schema, const QString &className, std::size_t sealedCount,
                         quint32 flags)
{
    m_traits.push_back(schema);
    m_output.u29(quint32(sealedCount) << 4 | flags | Flag::InlineTraits | Flag::Inline);
    writeText(className);
}

void Writer::writeObject(const Object &object)
{
    writeMarker(Marker::Object);
    if (!object.className.isEmpty()) {
        beginTraits(nullptr, object.className, object.members.size());
        for (const Member &member : object.members)
            writeText(member.name);
        for (const Member &member : object.members)
            writeValue(member.value);
        return;
    }

    beginTraits(nullptr, {}, 0, Flag::Dynamic);
    for (const Member &member : object.members) {
        if (member.name.isEmpty()) // An empty name would end the object.
            continue;
        writeText(member.name);
        writeValue(member.value);
    }
    writeText({});
}

} // namespace amf
