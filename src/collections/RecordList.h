#pragma once

#include "collections/EncodedParts.h"
#include "collections/FoldedTexts.h"
#include "collections/ObservableList.h"
#include "collections/RecordIndex.h"
#include "collections/ShownRows.h"

#include "amf/ListParts.h"

#include <functional>

template <class T>
struct ListFilter
{
    std::function<bool(const T &)> accepts;

    /// Optional: narrows the records to try, in stored order, so that a refresh need not walk them all.
    std::function<Records<T>()> candidates;

    /// Optional, the test of `accepts` made on the keys of the record's search texts, as the list's
    /// setTexts() gives them. The list keeps those of all its records side by side, so that a refresh, such
    /// as a keystroke in a search, reads no record but where a key that is cut leaves it unsure; there it
    /// asks `accepts`.
    std::function<FoldedTexts::Match(FoldedTexts::Texts)> acceptsTexts;
};

/// Marks a list that shows records whose home is another list. It does not hear of their changes.
struct BorrowedRecords
{
};

/// A list of records: the full stored array, a filtered and sorted view of it, and indices by key.
///
/// The view follows additions, removals and observable assignments by itself. A new filter or sort, and a
/// change of anything else that a filter reads, shows at the next refresh().
///
/// A sorted list given search texts (setTexts()) lists the view of a refresh as the places of its records
/// in the kept order (`slicedView()`), which a list on screen shares: a keystroke then writes four bytes for
/// each record it lists and no record's pointer, each a write to the record's memory. view() makes the
/// records of it when it is asked for them.
template <class T>
class RecordList final : public ObservableList, private RecordHome
{
public:
    using Pointer = std::shared_ptr<T>;
    using Sort = bool (*)(const T &, const T &);
    using Kind = CollectionChange::Kind;

    /// The fields to index: first the key, then the references that where() is asked for.
    explicit RecordList(std::initializer_list<RecordIndex<T>> indices = {})
        : m_indices(indices)
    {
    }
    explicit RecordList(BorrowedRecords)
        : m_isHome(false)
    {
    }
    ~RecordList() override { releaseAll(); }

    /// Every record, in the order of adding. Copy it, or collect first, before adding or removing in a loop.
    const Records<T> &source() const;

    /// The records that pass the filter, in the order of the sort.
    const Records<T> &view() const
    {
        if (m_isSliced && !m_isViewMade) {
            m_view = m_shown.toRecords();
            m_isViewMade = true;
        }
        return m_view;
    }

    /// The view as places in the kept order, from the last refresh until the next change of one record;
    /// otherwise none.
    const RowSlice<T> *slicedView() const { return m_isSliced ? &m_shown : nullptr; }

    /// The record's place in the view, or -1.
    qsizetype indexOf(const T *record) const;

    /// The first or last stored record with this key, whatever the view shows.
    Pointer find(double key) const { return findBy(key, std::less()); }
    Pointer findLast(double key) const { return findBy(key, std::greater()); }

    /// The stored records with this value in an indexed field, in stored order.
    Records<T> where(typename RecordIndex<T>::Field field, double value) const;

    void setSource(Records<T> records);
    void clear() { setSource({}); }
    void add(Pointer record);

    /// Takes just this record out, with no cascade. False when it is not in the list.
    bool remove(const T &record);

    /// Puts another record in the stored place of one. False when that is not in the list.
    bool replace(const T &record, Pointer replacement);

    void setFilter(ListFilter<T> filter) { m_filter = std::move(filter); }

    /// The texts by which filters search the records, such as the names. Given once, for good.
    void setTexts(QStringList (*textsOf)(const T &))
    {
        m_textsOf = textsOf;
        m_texts.clear();
    }
    void setSort(Sort sort)
    {
        if (std::exchange(m_sort, sort) != sort)
            forgetOrder();
    }

    /// The stored array is kept encoded in parts (EncodedParts), which hear of every change of a record
    /// that the list hears of; so a record must change only through set() or setProperties().
    static constexpr std::size_t recordsPerPart = EncodedParts::recordsPerPart;

    /// Encodes the parts that have changed, until `budget` bytes have been written; true when none is left.
    /// A list of an abstract kind, as the upload queue, is never written: it has no parts.
    bool encodeChangedParts(qsizetype &budget) const;

    /// The parts of the stored array, once encodeChangedParts() has left none to encode.
    amf::ListParts encodedParts() const;

private:
    void rebuildView() override;
    void recordChanged(Record &record, const FieldChange &change) override;

    void adopt(T &record, std::size_t slot, std::uint32_t part);
    void release(T &record);
    std::span<const Pointer> recordsOfPart(std::uint32_t number) const;
    void releaseAll();
    bool isHomeOf(const T &record) const { return record.m_home == static_cast<const RecordHome *>(this); }
    Pointer *storedPlaceOf(const T &record);

    template <class Order>
    Pointer findBy(double key, Order precedes) const;

    bool accepts(const T &record) const { return !m_filter.accepts || m_filter.accepts(record); }
    bool precedesInView(const T &a, const T &b) const;
    qsizetype insertIntoView(const Pointer &record);
    void removeFromView(qsizetype index);
    /// The view, to change one record in it; it is no longer a slice then.
    Records<T> &viewToChange();
    void showRecords(Records<T> records);
    void showPlaces(typename RowSlice<T>::Places places, bool isAll);

    /// Every stored record, in the order of the sort.
    const Records<T> &ordered() const;
    /// The order, to change it; a slice given out keeps the order that it was given.
    Records<T> &orderToChange();
    void forgetOrder();
    void reorder(const Pointer &record, bool stays);
    const FoldedTexts &textsOfOrdered() const;

    // A removal leaves a gap, closed at the next source(), so that removing many records is not quadratic.
    mutable Records<T> m_source;
    mutable bool m_hasGaps = false;
    mutable Records<T> m_view;
    // While m_isSliced, the view is m_shown, which m_view holds only once view() has made it.
    RowSlice<T> m_shown;
    bool m_isSliced = false;
    mutable bool m_isViewMade = true;
    mutable std::vector<RecordIndex<T>> m_indices;
    ListFilter<T> m_filter;
    Sort m_sort = nullptr;
    bool m_isHome = true;

    // What a refresh would sort again and again otherwise: the filtered records of a sorted list are sorted.
    // Kept in step with every change from the first sorted refresh on. Shared with the slices of the view,
    // so it is copied before a change while one holds it.
    mutable std::shared_ptr<Records<T>> m_ordered = std::make_shared<Records<T>>();
    mutable bool m_isOrdered = false;
    mutable FoldedTexts m_texts;
    mutable QStringList (*m_textsOf)(const T &) = nullptr;

    mutable EncodedParts m_parts;
};

template <class T>
const Records<T> &RecordList<T>::source() const
{
    if (std::exchange(m_hasGaps, false)) {
        std::erase(m_source, nullptr);
        for (std::size_t slot = 0; slot < m_source.size(); ++slot) {
            if (isHomeOf(*m_source[slot]))
                m_source[slot]->m_slot = slot;
        }
        // The indices hold places, which have moved up.
        for (auto &index : m_indices) {
            index.reset(m_source.size());
            for (std::size_t slot = 0; slot < m_source.size(); ++slot)
                index.insert(slot, index.valueOf(*m_source[slot]), m_source);
        }
    }
    return m_source;
}

template <class T>
qsizetype RecordList<T>::indexOf(const T *record) const
{
    const auto isRecord = [=](const Pointer &shown) { return shown.get() == record; };
    if (m_isSliced && !m_isViewMade) {
        const auto found = std::find_if(m_shown.begin(), m_shown.end(), isRecord);
        return found == m_shown.end() ? -1 : qsizetype(std::distance(m_shown.begin(), found));
    }
    const auto found = std::find_if(m_view.begin(), m_view.end(), isRecord);
    return found == m_view.end() ? -1 : found - m_view.begin();
}

template <class T>
template <class Order>
auto RecordList<T>::findBy(double key, Order precedes) const -> Pointer
{
    Q_ASSERT(!m_indices.empty());
    std::optional<std::size_t> best;
    m_indices.front().forEachMatch(key, m_source, [&](std::size_t slot) {
        if (!best || precedes(slot, *best))
            best = slot;
    });
    return best ? m_source[*best] : nullptr;
}

template <class T>
Records<T> RecordList<T>::where(typename RecordIndex<T>::Field field, double value) const
{
    const auto index = std::find_if(m_indices.begin(), m_indices.end(),
                                    [&](const auto &each) { return each.field() == field; });
    Q_ASSERT(index != m_indices.end());

    Records<T> records;
    if (RecordIndex<T>::covers(value)) {
        index->forEachMatch(value, m_source, [&](std::size_t slot) { records.push_back(m_source[slot]); });
        std::sort(records.begin(), records.end(),
                  [](const Pointer &a, const Pointer &b) { return a->m_slot < b->m_slot; });
    } else if (value == NO_KEY) {
        std::copy_if(m_source.begin(), m_source.end(), std::back_inserter(records),
                     [&](const Pointer &record) { return record && index->valueOf(*record) == value; });
    }
    return records;
}

template <class T>
void RecordList<T>::setSource(Records<T> records)
{
    releaseAll();
    forgetOrder();
    m_source = std::move(records);
    m_hasGaps = false;
    for (auto &index : m_indices)
        index.reset(m_source.size());
    m_parts.clear();
    for (std::size_t slot = 0; slot < m_source.size(); ++slot)
        adopt(*m_source[slot], slot, std::uint32_t(slot / recordsPerPart));
    rebuild(Kind::Reset);
}

template <class T>
void RecordList<T>::add(Pointer record)
{
    Q_ASSERT(!isHomeOf(*record));
    m_source.push_back(record);
    adopt(*record, m_source.size() - 1, m_parts.partForNew());
    reorder(record, true);
    if (!leftToBatch() && accepts(*record))
        emit collectionChanged({Kind::Add, insertIntoView(record), -1, record});
}

template <class T>
bool RecordList<T>::remove(const T &record)
{
    Pointer *place = storedPlaceOf(record);
    if (!place)
        return false;
    const Pointer removed = std::move(*place);
    m_hasGaps = true;
    release(*removed);
    reorder(removed, false);
    if (!leftToBatch())
        removeFromView(indexOf(removed.get()));
    return true;
}

template <class T>
bool RecordList<T>::replace(const T &record, Pointer replacement)
{
    Pointer *place = storedPlaceOf(record);
    if (!place)
        return false;
    const Pointer replaced = std::exchange(*place, replacement);
    release(*replaced);
    adopt(*replacement, std::size_t(place - m_source.data()), replaced->m_part);
    forgetOrder();
    if (leftToBatch())
        return true;

    const qsizetype index = indexOf(replaced.get());
    if (index >= 0 && !m_sort && accepts(*replacement)) {
        viewToChange()[index] = replacement;
        emit collectionChanged({Kind::Replace, index, -1, replacement, replaced});
    } else {
        refresh();
    }
    return true;
}

template <class T>
void RecordList<T>::rebuildView()
{
    using Places = typename RowSlice<T>::Places;
    Records<T> shown;
    if (m_filter.candidates) {
        for (const Pointer &record : m_filter.candidates()) {
            if (accepts(*record))
                shown.push_back(record);
        }
        if (m_sort)
            std::stable_sort(shown.begin(), shown.end(),
                             [this](const Pointer &a, const Pointer &b) { return m_sort(*a, *b); });
    } else if (m_sort && m_textsOf) {
        const Records<T> &records = ordered();
        Places places;
        if (!m_filter.accepts)
            return showPlaces({}, true);
        if (m_filter.acceptsTexts) {
            // A text that most names pass writes a place for each: room for all at once, not a copy at each
            // doubling.
            places.reserve(records.size());
            textsOfOrdered().forEach([&](std::size_t index, FoldedTexts::Texts texts) {
                const FoldedTexts::Match match = m_filter.acceptsTexts(texts);
                if (match == FoldedTexts::Match::Yes
                    || (match == FoldedTexts::Match::Unsure && accepts(*records[index])))
                    places.push_back(std::uint32_t(index));
            });
        } else {
            for (std::size_t index = 0; index < records.size(); ++index) {
                if (accepts(*records[index]))
                    places.push_back(std::uint32_t(index));
            }
        }
        if (places.size() < places.capacity() / 2)
            places.shrink_to_fit();
        return showPlaces(std::move(places), false);
    } else if (!m_filter.accepts) {
        shown = ordered();
    } else if (m_textsOf && m_filter.acceptsTexts) {
        const Records<T> &records = ordered();
        textsOfOrdered().forEach([&](std::size_t index, FoldedTexts::Texts texts) {
            const FoldedTexts::Match match = m_filter.acceptsTexts(texts);
            if (match == FoldedTexts::Match::Yes
                || (match == FoldedTexts::Match::Unsure && accepts(*records[index])))
                shown.push_back(records[index]);
        });
    } else {
        for (const Pointer &record : ordered()) {
            if (accepts(*record))
                shown.push_back(record);
        }
    }
    showRecords(std::move(shown));
}

template <class T>
void RecordList<T>::showRecords(Records<T> records)
{
    if (std::exchange(m_isSliced, false))
        m_shown = {};
    m_isViewMade = true;
    m_view = std::move(records);
}

template <class T>
void RecordList<T>::showPlaces(typename RowSlice<T>::Places places, bool isAll)
{
    ordered();
    m_shown = isAll ? RowSlice<T>(m_ordered) : RowSlice<T>(m_ordered, std::move(places));
    m_isSliced = true;
    m_isViewMade = false;
    m_view = {};
}

template <class T>
Records<T> &RecordList<T>::viewToChange()
{
    view();
    if (std::exchange(m_isSliced, false))
        m_shown = {};
    return m_view;
}

template <class T>
auto RecordList<T>::ordered() const -> const Records<T> &
{
    if (!m_sort)
        return source();
    if (!m_isOrdered) {
        auto ordered = std::make_shared<Records<T>>(source());
        std::stable_sort(ordered->begin(), ordered->end(),
                         [this](const Pointer &a, const Pointer &b) { return m_sort(*a, *b); });
        // The order is kept from change to change, and a change places its record by a few keys.
        if constexpr (requires(const T &record) { record.forgetSortKey(); }) {
            for (const Pointer &record : *ordered)
                record->forgetSortKey();
        }
        m_ordered = std::move(ordered);
        m_isOrdered = true;
        // Now, rather than at the next keystroke.
        if (m_textsOf)
            m_texts.build(*m_ordered, m_textsOf);
    }
    return *m_ordered;
}

template <class T>
auto RecordList<T>::orderToChange() -> Records<T> &
{
    if (m_ordered.use_count() > 1)
        m_ordered = std::make_shared<Records<T>>(*m_ordered);
    return *m_ordered;
}

template <class T>
void RecordList<T>::forgetOrder()
{
    if (m_ordered.use_count() > 1)
        m_ordered = std::make_shared<Records<T>>();
    else
        m_ordered->clear();
    m_isOrdered = false;
    m_texts.clear();
}

/// Takes the record out of the order and, when it stays in the list, puts it back where the sort now wants
/// it.
template <class T>
void RecordList<T>::reorder(const Pointer &record, bool stays)
{
    // A batch of many changes sorts once at its end instead.
    if (!m_isOrdered || isInBatch()) {
        forgetOrder();
        return;
    }
    const bool hasTexts = m_texts.isBuilt();
    Records<T> &order = orderToChange();
    if (const auto found = std::find(order.begin(), order.end(), record); found != order.end()) {
        if (hasTexts)
            m_texts.erase(std::size_t(found - order.begin()));
        order.erase(found);
    }
    if (stays) {
        const auto place =
            std::upper_bound(order.begin(), order.end(), record,
                             [this](const Pointer &a, const Pointer &b) { return precedesInView(*a, *b); });
        if (hasTexts)
            m_texts.insert(std::size_t(place - order.begin()), m_textsOf(*record));
        order.insert(place, record);
    }
}

template <class T>
const FoldedTexts &RecordList<T>::textsOfOrdered() const
{
    if (!m_texts.isBuilt() || m_texts.records() != ordered().size())
        m_texts.build(ordered(), m_textsOf);
    return m_texts;
}

template <class T>
void RecordList<T>::recordChanged(Record &changed, const FieldChange &change)
{
    const Pointer record = m_source[changed.m_slot];
    m_parts.changed(record->m_part);
    for (auto &index : m_indices) {
        if (index.name() == change.field) {
            index.remove(changed.m_slot, change.oldValue.toDouble());
            index.insert(changed.m_slot, index.valueOf(*record), m_source);
        }
    }
    reorder(record, true);
    if (leftToBatch())
        return;

    const qsizetype oldIndex = indexOf(record.get());
    if (!accepts(*record)) {
        removeFromView(oldIndex);
    } else if (oldIndex < 0) {
        emit collectionChanged({Kind::Add, insertIntoView(record), -1, record});
    } else {
        Records<T> &view = viewToChange();
        view.erase(view.begin() + oldIndex);
        if (const qsizetype index = insertIntoView(record); index != oldIndex)
            emit collectionChanged({Kind::Move, index, oldIndex, record});
        // A receiver of the move may have changed the list again.
        if (const qsizetype index = indexOf(record.get()); index >= 0)
            emit collectionChanged({Kind::Update, index, -1, record, nullptr, change});
    }
}

template <class T>
void RecordList<T>::adopt(T &record, std::size_t slot, std::uint32_t part)
{
    if (!m_isHome)
        return;
    record.m_home = this;
    record.m_slot = slot;
    for (auto &index : m_indices)
        index.insert(slot, index.valueOf(record), m_source);
    // The parts follow the stored order: a record joins the last part, or the one of the record it replaces.
    record.m_part = part;
    m_parts.join(part);
}

template <class T>
void RecordList<T>::release(T &record)
{
    if (isHomeOf(record)) {
        record.m_home = nullptr;
        m_parts.leave(record.m_part);
    }
    for (auto &index : m_indices)
        index.remove(record.m_slot, index.valueOf(record));
}

template <class T>
bool RecordList<T>::encodeChangedParts(qsizetype &budget) const
{
    if constexpr (std::is_abstract_v<T>) {
        return true;
    } else {
        Q_ASSERT(m_isHome);
        return m_parts.encodeChanged(budget, [this](std::uint32_t number) { return recordsOfPart(number); });
    }
}

// The stored order is the order of the parts, so that a part's records stand side by side.
template <class T>
auto RecordList<T>::recordsOfPart(std::uint32_t number) const -> std::span<const Pointer>
{
    const Records<T> &records = source();
    const auto first = std::partition_point(records.begin(), records.end(),
                                            [&](const Pointer &record) { return record->m_part < number; });
    const auto end = std::partition_point(first, records.end(),
                                          [&](const Pointer &record) { return record->m_part == number; });
    Q_ASSERT(std::size_t(end - first) == m_parts.recordsOf(number));
    return {first, end};
}

template <class T>
amf::ListParts RecordList<T>::encodedParts() const
{
    if constexpr (std::is_abstract_v<T>)
        return {};
    else
        return m_parts.encoded([this](std::uint32_t number) { return recordsOfPart(number); });
}

template <class T>
void RecordList<T>::releaseAll()
{
    for (const Pointer &record : m_source) {
        if (record && isHomeOf(*record))
            record->m_home = nullptr;
    }
}

template <class T>
auto RecordList<T>::storedPlaceOf(const T &record) -> Pointer *
{
    if (isHomeOf(record))
        return &m_source[record.m_slot];
    const auto found = std::find_if(m_source.begin(), m_source.end(),
                                    [&](const Pointer &stored) { return stored.get() == &record; });
    return found == m_source.end() ? nullptr : &*found;
}

template <class T>
bool RecordList<T>::precedesInView(const T &a, const T &b) const
{
    if (m_sort && m_sort(a, b))
        return true;
    if (m_sort && m_sort(b, a))
        return false;
    return m_isHome && a.m_slot < b.m_slot;
}

template <class T>
qsizetype RecordList<T>::insertIntoView(const Pointer &record)
{
    Records<T> &view = viewToChange();
    const auto place =
        std::upper_bound(view.begin(), view.end(), record,
                         [this](const Pointer &a, const Pointer &b) { return precedesInView(*a, *b); });
    const qsizetype index = place - view.begin();
    view.insert(place, record);
    return index;
}

template <class T>
void RecordList<T>::removeFromView(qsizetype index)
{
    if (index < 0)
        return;
    Records<T> &view = viewToChange();
    const Pointer record = view[index];
    view.erase(view.begin() + index);
    emit collectionChanged({Kind::Remove, index, -1, record});
}
