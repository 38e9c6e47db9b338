#pragma once

#include "amf/ListParts.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

/// A list's stored array kept encoded in parts of recordsPerPart records, in stored order, so that a save
/// encodes again only the parts whose records have changed, been added, taken out or replaced. The list
/// tells it of each such change; it knows nothing of the records but the span of each part, which the list
/// gives.
class EncodedParts
{
public:
    static constexpr std::size_t recordsPerPart = 256;

    /// Whether every list checks, as it hands out its encoded parts, that each is what its records give
    /// encoded anew, and ends the program where one is not. Every fake device turns it on, so that in the
    /// tests a record changed behind its list's back, which a save would miss, shows at once.
    static inline bool checked = false;

    /// The part that a record added at the end joins.
    std::uint32_t partForNew() const
    {
        return m_parts.empty() || m_parts.back().records >= recordsPerPart
            ? std::uint32_t(m_parts.size())
            : std::uint32_t(m_parts.size() - 1);
    }

    void join(std::uint32_t part)
    {
        if (part == m_parts.size())
            m_parts.emplace_back();
        ++m_parts[part].records;
        changed(part);
    }

    void leave(std::uint32_t part)
    {
        --m_parts[part].records;
        changed(part);
    }

    void changed(std::uint32_t part)
    {
        Part &changed = m_parts[part];
        changed.encoded = nullptr;
        if (!std::exchange(changed.changed, true))
            m_changed.push_back(part);
    }

    void clear()
    {
        m_parts.clear();
        m_changed.clear();
    }

    std::uint32_t recordsOf(std::uint32_t part) const { return m_parts[part].records; }

    /// Encodes the parts that have changed, until `budget` bytes have been written; true when none is left.
    /// `recordsOfPart(number)` gives the span of a part's records.
    template <class RecordsOfPart>
    bool encodeChanged(qsizetype &budget, const RecordsOfPart &recordsOfPart)
    {
        while (!m_changed.empty() && budget > 0) {
            const std::uint32_t number = m_changed.back();
            m_changed.pop_back();
            Part &part = m_parts[number];
            part.changed = false;
            part.encoded = amf::encodePart(recordsOfPart(number));
            budget -= qsizetype(part.encoded->size);
        }
        return m_changed.empty();
    }

    /// The parts, once encodeChanged() has left none to encode.
    template <class RecordsOfPart>
    amf::ListParts encoded(const RecordsOfPart &recordsOfPart) const
    {
        Q_ASSERT(m_changed.empty());
        amf::ListParts parts;
        parts.reserve(m_parts.size());
        for (const Part &part : m_parts) {
            if (part.records > 0)
                parts.push_back(part.encoded);
        }
        // Part by part, so that the check holds no more than one part's bytes twice.
        if (checked) {
            for (std::uint32_t number = 0; number < m_parts.size(); ++number) {
                if (m_parts[number].records > 0
                    && amf::encodePart(recordsOfPart(number))->packed != m_parts[number].encoded->packed)
                    qFatal("A record has changed behind its list's back: part %u of its encoding is stale.",
                           number);
            }
        }
        return parts;
    }

private:
    struct Part
    {
        std::shared_ptr<const amf::ListPart> encoded;
        std::uint32_t records = 0;
        bool changed = false;
    };

    std::vector<Part> m_parts;
    std::vector<std::uint32_t> m_changed;
};
