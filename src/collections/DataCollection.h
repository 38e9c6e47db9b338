#pragma once

#include "collections/FoldedTexts.h"
#include "collections/ShownRows.h"

/// Rows that a screen builds for itself: the full list, and a shown list with all or some of them.
///
/// The full list is an array that is never changed once given, only replaced, so that the shown list, and
/// the list on screen with it, show a slice of it: listing rows copies none of them, only their places.
template <class Row>
class DataCollection
{
public:
    explicit DataCollection(Records<Row> rows = {}) { setSource(std::move(rows)); }
    virtual ~DataCollection() = default;

    ShownRows<Row> &dataCollection() { return m_shown; }

    /// The rows that are shown.
    const RowSlice<Row> &source() const { return m_shown.view(); }

    void setSource(Records<Row> rows) { sortAndShowAll(std::move(rows)); }

    /// Orders the rows, and later ones, by the character codes of a field. Drops a filter in force.
    void sort(QString Row::*field)
    {
        m_sortField = field;
        sortAndShowAll(*m_rows);
    }

    virtual void filter(const QString & /*text*/) { }
    void resetFilter() { m_shown.show(RowSlice<Row>(m_rows)); }

protected:
    /// The texts that showOnly() tests. Those of all rows are kept side by side, made when the rows are
    /// given, so that a keystroke reads no row.
    void setTexts(QStringList (*textsOf)(const Row &))
    {
        m_textsOf = textsOf;
        m_texts.build(*m_rows, textsOf);
    }

    /// Shows the rows whose texts pass: those whose keys pass, and those whose keys leave it unsure that
    /// pass the test of the row itself.
    template <class KeysTest, class RowTest>
    void showOnly(KeysTest keysPass, RowTest rowPasses)
    {
        Q_ASSERT(m_textsOf);
        const Records<Row> &all = *m_rows;
        typename RowSlice<Row>::Places places;
        // A text that most rows pass writes a place for each: room for all at once, not a copy at each
        // doubling.
        places.reserve(all.size());
        m_texts.forEach([&](std::size_t index, FoldedTexts::Texts texts) {
            const FoldedTexts::Match match = keysPass(texts);
            if (match == FoldedTexts::Match::Yes
                || (match == FoldedTexts::Match::Unsure && rowPasses(*all[index])))
                places.push_back(std::uint32_t(index));
        });
        if (places.size() < places.capacity() / 2)
            places.shrink_to_fit();
        m_shown.show(RowSlice<Row>(m_rows, std::move(places)));
    }

private:
    void sortAndShowAll(Records<Row> rows)
    {
        if (m_sortField) {
            std::stable_sort(rows.begin(), rows.end(), [this](const auto &a, const auto &b) {
                return (*a).*m_sortField < (*b).*m_sortField;
            });
        }
        if (m_textsOf)
            m_texts.build(rows, m_textsOf);
        m_rows = std::make_shared<const Records<Row>>(std::move(rows));
        resetFilter();
    }

    QString Row::*m_sortField = nullptr;
    std::shared_ptr<const Records<Row>> m_rows = std::make_shared<const Records<Row>>();
    ShownRows<Row> m_shown;
    FoldedTexts m_texts;
    QStringList (*m_textsOf)(const Row &) = nullptr;
};
