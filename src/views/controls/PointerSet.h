#pragma once

#include <bit>
#include <cstdint>
#include <vector>

/// The addresses of a list's records, to ask which of them are in it. Open addressing in one array, since a
/// node for each of 20,000 records costs more than the question saves.
class PointerSet
{
public:
    template <class Pointers>
    explicit PointerSet(const Pointers &pointers)
        : m_slots(std::bit_ceil(2 * std::size(pointers) + 2), nullptr)
    {
        for (const auto &pointer : pointers)
            insert(pointer.get());
    }

    bool contains(const void *pointer) const
    {
        for (std::size_t slot = slotOf(pointer);; slot = (slot + 1) & mask()) {
            if (m_slots[slot] == pointer)
                return true;
            if (!m_slots[slot])
                return false;
        }
    }

private:
    std::size_t mask() const { return m_slots.size() - 1; }
    std::size_t slotOf(const void *pointer) const
    {
        // Fibonacci hashing spreads the aligned addresses of neighbouring allocations.
        return std::size_t((std::uintptr_t(pointer) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask();
    }

    void insert(const void *pointer)
    {
        if (!pointer)
            return;
        std::size_t slot = slotOf(pointer);
        while (m_slots[slot] && m_slots[slot] != pointer)
            slot = (slot + 1) & mask();
        m_slots[slot] = pointer;
    }

    std::vector<const void *> m_slots;
};
