#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

/// The search index of many records: the keys of their search texts side by side in one buffer, a fixed
/// number of them for each record. A search then runs through memory in order, where visiting every record
/// would cost a cache miss for each.
///
/// A key is the text in lower case, as the searches compare, but of a long text only its first
/// `keptLetters` characters: the index of names of a million letters would otherwise be a second copy of
/// them all. Where a key that is cut cannot decide, the search asks the record itself (Match::Unsure), so
/// that it finds what a search of the whole texts in lower case finds.
class FoldedTexts
{
public:
    static constexpr std::size_t maxPerRecord = 4;
    /// Longer than nearly every name, so that a search reads a record almost never.
    static constexpr qsizetype keptLetters = 64;

    struct Key
    {
        QStringView text;   ///< In lower case.
        bool isCut = false; ///< The text goes on beyond it.
    };
    using Texts = std::span<const Key>;

    enum class Match { No, Yes, Unsure };

    /// The key of a whole text, for a test of one record as the index would make it of all.
    static Key wholeKey(const QString &lowerCase) { return {lowerCase}; }

    /// Whether the key's text begins with the part, which is in lower case.
    static Match startsWith(Key key, QStringView part)
    {
        if (key.text.startsWith(part))
            return Match::Yes;
        return key.isCut && part.startsWith(key.text) ? Match::Unsure : Match::No;
    }

    /// Whether the key's text holds the part, which is in lower case.
    static Match contains(Key key, QStringView part)
    {
        if (contains(key.text, part))
            return Match::Yes;
        return key.isCut ? Match::Unsure : Match::No;
    }

    friend Match operator||(Match a, Match b)
    {
        if (a == Match::Yes || b == Match::Yes)
            return Match::Yes;
        return a == Match::Unsure || b == Match::Unsure ? Match::Unsure : Match::No;
    }

    /// Takes the texts of each record in turn; each call of `textsOf` gives the same number of them.
    template <class Range, class TextsOf>
    void build(const Range &records, TextsOf textsOf)
    {
        clear();
        m_spans.reserve(std::size(records) * 2);
        for (const auto &record : records)
            insert(m_records, textsOf(*record));
        m_built = true;
    }

    void clear()
    {
        m_text.clear();
        m_spans.clear();
        m_records = 0;
        m_unused = 0;
        m_built = false;
    }

    bool isBuilt() const { return m_built; }
    std::size_t records() const { return m_records; }

    /// Gives the record at this place the keys of these texts; those after it move up one place.
    void insert(std::size_t record, const QStringList &texts)
    {
        const auto count = std::size_t(texts.size());
        Q_ASSERT(count <= maxPerRecord && (m_records == 0 || count == m_perRecord));
        m_perRecord = count;
        std::array<Span, maxPerRecord> spans;
        for (std::size_t part = 0; part < count; ++part) {
            const QString &text = texts[part];
            qsizetype kept = std::min(text.size(), keptLetters);
            // Each character is lowered by itself, but the two halves of a letter only together.
            if (kept < text.size() && text.at(kept - 1).isHighSurrogate())
                --kept;
            const QString key = QStringView(text).first(kept).toString().toLower();
            spans[part] = {m_text.size(), key.size(), kept < text.size()};
            m_text += key;
        }
        m_spans.insert(m_spans.begin() + qsizetype(record * count), spans.begin(), spans.begin() + count);
        ++m_records;
    }

    void erase(std::size_t record)
    {
        const auto first = m_spans.begin() + qsizetype(record * m_perRecord);
        for (auto span = first; span != first + qsizetype(m_perRecord); ++span)
            m_unused += span->length;
        m_spans.erase(first, first + qsizetype(m_perRecord));
        --m_records;
        if (m_unused > 4096 && m_unused > m_text.size() / 2)
            compact();
    }

    /// Calls `visit(index, texts)` for every record, in their order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        std::array<Key, maxPerRecord> texts;
        const QStringView all(m_text);
        auto span = m_spans.begin();
        for (std::size_t record = 0; record < m_records; ++record) {
            for (std::size_t part = 0; part < m_perRecord; ++part, ++span)
                texts[part] = {all.sliced(span->start, span->length), span->isCut};
            visit(record, Texts(texts.data(), m_perRecord));
        }
    }

    /// QStringView::contains(), for the short texts of names: looks for the first character alone, and
    /// compares the rest only there. Qt's general search sets up more for each text.
    static bool contains(QStringView text, QStringView part)
    {
        if (part.isEmpty())
            return true;
        const char16_t first = part.front().unicode();
        const QStringView rest = part.sliced(1);
        const qsizetype last = text.size() - part.size();
        for (qsizetype at = indexOf(text, first, 0, last); at >= 0; at = indexOf(text, first, at + 1, last)) {
            // A text of one letter, as the first keystroke gives, needs no comparison, which is a call.
            if (rest.isEmpty() || text.sliced(at + 1, rest.size()) == rest)
                return true;
        }
        return false;
    }

private:
    /// Where the character first stands from `from` to `last`, or -1. A name is a few letters long, for
    /// which a plain loop beats the library's vector scan and its call; a long text takes the scan.
    static qsizetype indexOf(QStringView text, char16_t character, qsizetype from, qsizetype last)
    {
        if (last - from >= 32) {
            const qsizetype at = text.indexOf(QChar(character), from);
            return at <= last ? at : -1;
        }
        const char16_t *letters = text.utf16();
        for (qsizetype at = from; at <= last; ++at) {
            if (letters[at] == character)
                return at;
        }
        return -1;
    }

    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
        bool isCut = false;
    };

    /// Drops the texts of records that have gone or changed, and puts the rest back in their order.
    void compact()
    {
        QString text;
        text.reserve(m_text.size() - m_unused);
        for (Span &span : m_spans) {
            const qsizetype start = text.size();
            text += QStringView(m_text).sliced(span.start, span.length);
            span.start = start;
        }
        m_text = std::move(text);
        m_unused = 0;
    }

    QString m_text;
    std::vector<Span> m_spans;
    std::size_t m_perRecord = 0;
    std::size_t m_records = 0;
    qsizetype m_unused = 0;
    bool m_built = false;
};
