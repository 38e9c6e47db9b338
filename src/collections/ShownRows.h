#pragma once

#include "collections/ObservableList.h"

#include <cstdint>

/// Some rows of an array that is never changed once given, in the array's order: the array, and the places
/// in it of the rows, or all of them. Listing rows copies no row's pointer, each a write to the row's
/// memory, but only their places: a search that lists most rows costs about as little as one that lists
/// none. The places are shared too, so that the list on screen takes a slice without copying them.
template <class Row>
class RowSlice
{
public:
    using Pointer = std::shared_ptr<Row>;
    using SharedRecords = std::shared_ptr<const Records<Row>>;
    using Places = std::vector<std::uint32_t>;

    RowSlice() = default;
    /// All rows of the array.
    explicit RowSlice(SharedRecords all)
        : m_all(std::move(all))
        , m_isAll(true)
    {
    }
    /// The rows at these places of the array, which ascend.
    RowSlice(SharedRecords all, Places places)
        : m_all(std::move(all))
        , m_places(std::make_shared<const Places>(std::move(places)))
        , m_isAll(false)
    {
    }

    std::size_t size() const { return m_isAll ? m_all->size() : m_places->size(); }
    bool empty() const { return size() == 0; }
    const Pointer &operator[](std::size_t row) const { return (*m_all)[placeOf(row)]; }
    std::uint32_t placeOf(std::size_t row) const { return m_isAll ? std::uint32_t(row) : (*m_places)[row]; }

    const SharedRecords &all() const { return m_all; }

    /// Whether both are rows of one array.
    bool isOfSameArray(const RowSlice &other) const { return m_all == other.m_all; }
    friend bool operator==(const RowSlice &a, const RowSlice &b)
    {
        return a.m_all == b.m_all && a.size() == b.size()
            && (a.m_isAll == b.m_isAll ? a.m_isAll || a.m_places == b.m_places || *a.m_places == *b.m_places
                                       : a.isAllOf() && b.isAllOf());
    }

    Records<Row> toRecords() const
    {
        Records<Row> rows;
        rows.reserve(size());
        for (std::size_t row = 0; row < size(); ++row)
            rows.push_back((*this)[row]);
        return rows;
    }

    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Pointer;
        using difference_type = std::ptrdiff_t;
        using pointer = const Pointer *;
        using reference = const Pointer &;
        const Pointer &operator*() const { return (*m_slice)[m_row]; }
        Iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_row;
            return before;
        }
        bool operator==(const Iterator &other) const { return m_row == other.m_row; }

    private:
        friend class RowSlice;
        Iterator(const RowSlice *slice, std::size_t row)
            : m_slice(slice)
            , m_row(row)
        {
        }
        const RowSlice *m_slice;
        std::size_t m_row;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    /// Whether the places, if any, are all those of the array.
    bool isAllOf() const { return m_isAll || m_places->size() == m_all->size(); }

    SharedRecords m_all = std::make_shared<const Records<Row>>();
    std::shared_ptr<const Places> m_places;
    bool m_isAll = true;
};

/// A shown list that is given its rows as a slice of an array that it shares and never changes. A list on
/// screen shares the array too, instead of copying each row's pointer.
template <class Row>
class ShownRows final : public ObservableList
{
public:
    const RowSlice<Row> &view() const { return m_rows; }
    const RowSlice<Row> &shownSlice() const { return m_rows; }

    void show(RowSlice<Row> rows)
    {
        m_rows = std::move(rows);
        rebuild(CollectionChange::Kind::Reset);
    }

private:
    void rebuildView() override { }

    RowSlice<Row> m_rows;
};
