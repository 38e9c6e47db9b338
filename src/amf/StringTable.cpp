/*
 * Gives each text the index of its first occurrence, through a hash table whose slots point into
 * the list of strings. Lookup and insertion share one probe, which ends at the matching slot or at
 * the first free one.
 */
#include "amf/StringTable.h"

#include <string_view>
#include <utility>

namespace amf {

namespace {
constexpr std::size_t capacity = 1 << 16;
}

int StringTable::findOrAdd(const QString &text)
{
    const std::u16string_view units(QStringView(text).utf16(), text.size());
    const auto hash = quint32(std::hash<std::u16string_view>{}(units));
    Slot &slot = slotFor(hash, text);
    // In a full list an unknown text gets its free slot's -1 and is not stored.
    if (slot.index >= 0 || m_strings.size() == capacity)
        return slot.index;

    slot = {hash, int(m_strings.size())};
    m_strings.push_back(text);
    // The 33rd string doubles 64 slots to 128, so a probe always meets a free slot.
    if (m_strings.size() * 2 > m_slots.size())
        grow();
    return -1;
}

void StringTable::addAgain(const QString &text)
{
    // The slot keeps the first index, which names the same string.
    if (m_strings.size() < capacity)
        m_strings.push_back(text);
}

StringTable::Slot &StringTable::slotFor(quint32 hash, const QString &text)
{
    for (std::size_t i = hash;; ++i) {
        Slot &slot = m_slots[i & (m_slots.size() - 1)];
        if (slot.index < 0 || (slot.hash == hash && m_strings[slot.index] == text))
            return slot;
    }
}

void StringTable::grow()
{
    // The empty table is in place before the loop, so slotFor() probes the new one.
    for (const Slot &slot : std::exchange(m_slots, std::vector<Slot>(m_slots.size() * 2))) {
        if (slot.index >= 0)
            slotFor(slot.hash, m_strings[slot.index]) = slot;
    }
}

} // namespace amf
