#pragma once

#include "amf/Format.h"
#include "amf/Output.h"
#include "amf/Schema.h"
#include "amf/StringTable.h"
#include "amf/Value.h"

namespace amf {

/// Writes one AMF 3 value. Strings and traits are referred to again; objects are always written out.
class Writer
{
public:
    enum class TextReferences : bool {
        /// While the texts referred to take no more than `largestTextMemory`, so that a reader takes them.
        WithinBudget,
        /// To every text met before, however often: as a gateway may write an answer.
        Always,
    };

    explicit Writer(Output &output, TextReferences references = TextReferences::WithinBudget);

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

    bool mayReferTo(const QString &text);

    Output &m_output;
    StringTable m_strings;
    TextReferences m_references;
    qsizetype m_referableMemory = largestTextMemory;
    std::vector<const Schema *> m_traits; ///< Null for those of an Object.
};

} // namespace amf
