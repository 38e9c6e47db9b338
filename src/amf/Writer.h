#pragma once

#include "amf/Format.h"
#include "amf/Output.h"
#include "amf/Schema.h"
#include "amf/StringTable.h"
#include "amf/Value.h"

namespace amf {

/// Whether a writer cuts a text to its longest start within `largestText` bytes of UTF-8, on a character's
/// boundary, so that a reader takes it back. The app writes nothing else: a longer text would make its whole
/// data file count as damaged. Only a server's answer goes as given, as the app checks it where it reads it.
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

private:
    void writeMarker(Marker marker) { m_output.byte(quint8(marker)); }
    void writeLength(std::size_t length) { m_output.u29(quint32(length) << 1 | Flag::Inline); }
    void writeText(const QString &text);
    void writeTraits(const Schema &schema);
    void beginTraits(const Schema *schema, const QString &className, std::size_t sealedCount,
                     quint32 flags = 0);
    void writeObject(const Object &object);

    Output &m_output;
    qsizetype m_longestText;
    StringTable m_strings;
    std::vector<const Schema *> m_traits; ///< Null for those of an Object.
};

} // namespace amf
