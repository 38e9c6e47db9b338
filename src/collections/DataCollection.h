#pragma once

#include "collections/RecordList.h"

/// Rows that a screen builds for itself: the full list, and a shown list with all or some of them.
template <class Row>
class DataCollection
{
public:
    explicit DataCollection(Records<Row> rows = {}) { setSource(std::move(rows)); }
    virtual ~DataCollection() = default;

    RecordList<Row> &dataCollection() { return m_shown; }

    /// The rows that are shown.
    const Records<Row> &source() const { return m_shown.source(); }

    void setSource(Records<Row> rows)
    {
        m_rows = std::move(rows);
        sortAndShowAll();
    }

    /// Orders the rows, and later ones, by the character codes of a field. Drops a filter in force.
    void sort(QString Row::*field)
    {
        m_sortField = field;
        sortAndShowAll();
    }

    virtual void filter(const QString & /*text*/) { }
    void resetFilter() { m_shown.setSource(m_rows); }

protected:
    /// The texts that showOnly() tests. Those of all rows are kept side by side, made when the rows are
    /// given, so that a keystroke reads no row.
    void setTexts(QStringList (*textsOf)(const Row &))
    {
        m_textsOf = textsOf;
        m_texts.build(m_rows, textsOf);
    }

    /// Shows the rows whose texts pass.
    template <class Predicate>
    void showOnly(Predicate accepts)
    {
        Q_ASSERT(m_textsOf);
        Records<Row> rows;
        m_texts.forEach([&](std::size_t index, FoldedTexts::Texts texts) {
            if (accepts(texts))
                rows.push_back(m_rows[index]);
        });
        m_shown.setSource(std::move(rows));
    }

private:
    void sortAndShowAll()
    {
        if (m_sortField) {
            std::stable_sort(m_rows.begin(), m_rows.end(), [this](const auto &a, const auto &b) {
                return (*a).*m_sortField < (*b).*m_sortField;
            });
        }
        if (m_textsOf)
            m_texts.build(m_rows, m_textsOf);
        resetFilter();
    }

    QString Row::*m_sortField = nullptr;
    Records<Row> m_rows;
    RecordList<Row> m_shown{BorrowedRecords()};
    FoldedTexts m_texts;
    QStringList (*m_textsOf)(const Row &) = nullptr;
};
