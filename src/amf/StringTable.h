#pragma once

#include <QString>

#include <vector>

namespace amf {

/// The strings that a Writer can refer to again.
///
/// It keeps only the first 65,536. By then a long list has shown the texts that it repeats, and a table of
/// all its unique ids would cost more than the rest of the encoding.
class StringTable
{
public:
    /// The index of a string met before. Else -1, and the caller must write the string out.
    int findOrAdd(const QString &text);

    /// Keeps the indices in step with the reader's table when a string met before is written out again.
    void addAgain(const QString &text);

private:
    struct Slot
    {
        quint32 hash = 0;
        int index = -1;
    };

    Slot &slotFor(quint32 hash, const QString &text);
    void grow();

    std::vector<QString> m_strings;
    std::vector<Slot> m_slots = std::vector<Slot>(64); ///< Open addressing; at most half are taken.
};

} // namespace amf
