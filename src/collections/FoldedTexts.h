#pragma once

#include <QString>

#include <array>
#include <span>
#include <vector>

/// The search texts of many records side by side in one buffer, a fixed number of them for each record. A
/// search then runs through memory in order, where visiting every record would cost a cache miss for each.
class FoldedTexts
{
public:
    static constexpr std::size_t maxPerRecord = 4;
    using Texts = std::span<const QStringView>;

    /// Takes the texts of each record in turn; each call of `textsOf` gives the same number of them.
    template <class Range, class TextsOf>
    void build(const Range &records, TextsOf textsOf)
    {
        clear();
        for (const auto &record : records) {
            const auto texts = textsOf(*record);
            const auto count = std::size_t(texts.size());
            Q_ASSERT(count <= maxPerRecord && (m_ends.empty() || m_perRecord == count));
            m_perRecord = count;
            for (const auto &text : texts) {
                m_text += text;
                m_ends.push_back(m_text.size());
            }
        }
        m_records = m_perRecord ? m_ends.size() / m_perRecord : std::size(records);
        m_built = true;
    }

    void clear()
    {
        m_text.clear();
        m_ends.clear();
        m_records = 0;
        m_built = false;
    }

    bool isBuilt() const { return m_built; }
    std::size_t records() const { return m_records; }

    /// Calls `visit(index, texts)` for every record, in the order they were built in.
    template <class Visit>
    void forEach(Visit visit) const
    {
        std::array<QStringView, maxPerRecord> texts;
        qsizetype start = 0;
        std::size_t end = 0;
        for (std::size_t record = 0; record < m_records; ++record) {
            for (std::size_t part = 0; part < m_perRecord; ++part, ++end) {
                texts[part] = QStringView(m_text).sliced(start, m_ends[end] - start);
                start = m_ends[end];
            }
            visit(record, Texts(texts.data(), m_perRecord));
        }
    }

private:
    QString m_text;
    std::vector<qsizetype> m_ends;
    std::size_t m_perRecord = 0;
    std::size_t m_records = 0;
    bool m_built = false;
};
