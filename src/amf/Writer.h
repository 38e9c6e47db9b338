#pragma once

#include "amf/Format.h"
#include "amf/Output.h"
#include "amf/Schema.h"
#include "amf/StringTable.h"
#include "amf/Value.h"

namespace amf {

/// How a writer writes texts. `WithinCap`, as the app writes everything, cuts a text to its longest start
/// within `largestText` bytes of UTF-8, on a character's boundary, and refers back to texts only while their
/// references, each charged to its ReferredMemory as the reader charges them, stand for no more than
/// `largestReferredMemory`, writing a text out again beyond that: so a reader takes back whatever the app
/// writes, the app writes what it read of that again byte for byte, and a longer text never makes its whole
/// data file count as damaged. `AsGiven`, as a gateway may write an answer, writes texts whole and refers
/// back to every text met before; the app checks such bytes where it reads them.
enum class Texts { WithinCap, AsGiven };

/// Writes one AMF 3 value. Strings and traits are referred to again; objects are always written out.
class Writer
{
public:
    explicit Writer(Output &output, Texts texts = Texts::WithinCap);

    void writeNull();
    void writeBool(bool value);
    void writeNumber(double value);
    void writeString(const QString &text);
    void writeDate(qint64 msecsSinceEpoch);

    /// The caller then writes that many values.
    void beginList(std::size_t count);

    /// The schema must live as long as the writer.
    void writeRecord(const Schema &schema, const void *record);

    void writeValue(const Value &value);

    /// Notes each reference to a text or a class from now on, as two numbers: where it stands in the output,
    /// and the number that it is written as. So the output can be moved behind other values, its references
    /// counted on from what those give the reader's tables (ListPart).
    void noteReferences(std::vector<quint32> *references) { m_references = references; }

    /// How many entries the reader's table of texts, and of classes, takes from what has been written.
    quint32 textsWritten() const { return m_textsWritten; }
    quint32 classesWritten() const { return quint32(m_traits.size()); }

    /// What the references written stand for, as the reader charges them.
    std::size_t referredMemory() const { return m_referred.charged(); }

private:
    void writeMarker(Marker marker) { m_output.byte(quint8(marker)); }
    void writeLength(std::size_t length) { m_output.u29(quint32(length) << 1 | Flag::Inline); }
    void writeText(const QString &text);
    void writeTraits(const Schema &schema);
    void beginTraits(const Schema *schema, const QString &className, std::size_t sealedCount,
                     quint32 flags = 0);
    void writeObject(const Object &object);

    bool mayReferTo(const QString &text);
    void writeReference(quint32 number);

    Output &m_output;
    Texts m_texts;
    qsizetype m_longestText;
    StringTable m_strings;
    ReferredMemory m_referred;
    std::vector<const Schema *> m_traits; ///< Null for those of an Object.
    std::vector<quint32> *m_references = nullptr;
    quint32 m_textsWritten = 0;
};

} // namespace amf
