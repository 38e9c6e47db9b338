#pragma once

#include "collections/RecordList.h"
#include "collections/ShownRows.h"
#include "utils/RecordNames.h"
#include "views/controls/PointerSet.h"
#include "views/controls/RowModel.h"

/// How a kind of record is shown in a row. views/renderer/Rows.h has one for each renderer.
template <class T>
struct RowFormat
{
    struct Role
    {
        const char *name;
        std::function<QVariant(const T &)> value;
    };

    std::vector<Role> roles;

    /// What a tap on the row's icon or check box does.
    std::function<void(const std::shared_ptr<T> &)> action;
};

/// The rows of a list on screen: the view of a RecordList, which it follows, or a plain vector of anything.
/// Besides the format's roles every row has `current`.
///
/// A row shows one line of each text, so it is given at most `longestTextInRow` characters of it: a label
/// lays out the whole of its text, however little of it fits, and a name of a million letters would take
/// tens of megabytes in each row on screen.
///
/// A list that hands out its view as a slice of an array that it never changes (`shownSlice()`) is followed
/// by sharing that slice, since copying each row's pointer is a write to each record's memory: a new slice
/// of the same array goes over by the places that differ, compared as numbers, or by a reset. A RecordList
/// whose refresh gives a slice (`slicedView()`, as a searched list does) is followed so at each refresh, and
/// by its changes of single records in between.
template <class T, class Base = RowModel>
class RecordModel : public Base
{
public:
    using Pointer = std::shared_ptr<T>;

    static constexpr qsizetype longestTextInRow = WendrixUtils::longestTextInLine;

    explicit RecordModel(RowFormat<T> format, QObject *parent = nullptr)
        : Base(parent)
        , m_format(std::move(format))
    {
    }

    /// Shows the list's view from now on.
    template <class List>
    void setList(List &list)
    {
        if constexpr (requires { list.shownSlice(); }) {
            QObject::disconnect(m_following);
            show(list.shownSlice());
            m_following = QObject::connect(&list, &ObservableList::collectionChanged, this,
                                           [this, &list] { show(list.shownSlice()); });
        } else {
            QObject::disconnect(m_following);
            if (const auto *slice = list.slicedView())
                show(*slice);
            else
                show(list.view());
            m_following = QObject::connect(&list, &ObservableList::collectionChanged, this,
                                           [this, &list](const CollectionChange &change) {
                                               using enum CollectionChange::Kind;
                                               const auto *slice = list.slicedView();
                                               if (slice && (change.kind == Refresh || change.kind == Reset))
                                                   show(*slice);
                                               else
                                                   follow(change, list.view());
                                           });
        }
    }

    /// Shows these records, and no longer follows a list.
    void setRecords(Records<T> records)
    {
        QObject::disconnect(m_following);
        show(std::move(records));
    }

    /// The rows as an array of their own, which a slice first becomes.
    const Records<T> &records() const
    {
        if (m_slice)
            m_own = std::exchange(m_slice, std::nullopt)->toRecords();
        return m_own;
    }
    Pointer at(int row) const { return row >= 0 && row < rowCount() ? rowAt(row) : nullptr; }
    int indexOf(const Pointer &record) const
    {
        if (!record)
            return -1;
        for (int row = 0; row < rowCount(); ++row) {
            if (rowAt(row) == record)
                return row;
        }
        return -1;
    }

    /// The highlighted record. It stays the current one while a filter hides it.
    const Pointer &current() const { return m_current; }
    void setCurrent(Pointer record)
    {
        refillRow(indexOf(std::exchange(m_current, std::move(record))));
        refillRow(currentIndex());
        emit this->currentIndexChanged();
    }
    int currentIndex() const override { return indexOf(m_current); }

    /// Fills every row anew, after a change that no list reports.
    void refill()
    {
        if (rowCount() > 0)
            emit this->dataChanged(this->index(0), this->index(rowCount() - 1));
    }

    void tap(int row) override
    {
        if (const Pointer record = at(row)) {
            setCurrent(record);
            emit this->tapped(row);
        }
    }

    void act(int row) override
    {
        if (const Pointer record = at(row); record && m_format.action) {
            m_format.action(record);
            refillRow(indexOf(record));
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_slice ? m_slice->size() : m_own.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Pointer record = at(index.row());
        if (!record || role < currentRole || role > currentRole + int(m_format.roles.size()))
            return {};
        if (role == currentRole)
            return record == m_current;
        QVariant value = m_format.roles[role - currentRole - 1].value(*record);
        if (value.typeId() == QMetaType::QString)
            return WendrixUtils::cutText(value.toString(), longestTextInRow);
        return value;
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names{{currentRole, "current"}};
        for (const auto &role : m_format.roles)
            names.insert(currentRole + int(names.size()), role.name);
        return names;
    }

private:
    using Slice = RowSlice<T>;

    static constexpr int currentRole = Qt::UserRole;

    const Pointer &rowAt(int row) const { return m_slice ? (*m_slice)[row] : m_own[row]; }

    /// The rows to change one by one. Shared ones are copied first, as their list may still show them.
    Records<T> &ownRecords()
    {
        records();
        return m_own;
    }

    void adopt(Records<T> &records)
    {
        m_slice.reset();
        m_own = std::move(records);
    }
    void adopt(Slice &slice)
    {
        m_own = {};
        m_slice = std::move(slice);
    }

    bool isShowing(const Records<T> &rows) const
    {
        if (!m_slice)
            return rows == m_own;
        return std::ssize(rows) == rowCount() && std::equal(rows.begin(), rows.end(), m_slice->begin());
    }
    bool isShowing(const Slice &slice) const
    {
        if (m_slice && *m_slice == slice)
            return true;
        if (std::size_t(rowCount()) != slice.size())
            return false;
        return m_slice ? std::equal(slice.begin(), slice.end(), m_slice->begin())
                       : std::equal(m_own.begin(), m_own.end(), slice.begin());
    }

    void refillRow(int row)
    {
        if (row >= 0)
            emit this->dataChanged(this->index(row), this->index(row));
    }

    void reportRows()
    {
        emit this->countChanged();
        emit this->currentIndexChanged();
    }

    /// Notices nest, so one may come when the view has moved on. A step is taken only if it leads to the
    /// view.
    void follow(const CollectionChange &change, const Records<T> &view)
    {
        using enum CollectionChange::Kind;
        const int row = int(change.index);
        const int oldRow = int(change.oldIndex);
        const qsizetype growth = std::ssize(view) - rowCount();

        if (change.kind == Update && growth == 0 && at(row) == change.record)
            return refillRow(row);

        if (change.kind == Add && growth == 1 && row <= rowCount()) {
            this->beginInsertRows({}, row, row);
            Records<T> &rows = ownRecords();
            rows.insert(rows.begin() + row, view[row]);
            this->endInsertRows();
        } else if (change.kind == Remove && growth == -1 && at(row)) {
            this->beginRemoveRows({}, row, row);
            Records<T> &rows = ownRecords();
            rows.erase(rows.begin() + row);
            this->endRemoveRows();
        } else if (change.kind == Move && at(row) && at(oldRow) == change.record) {
            this->beginMoveRows({}, oldRow, oldRow, {}, row > oldRow ? row + 1 : row);
            Records<T> &rows = ownRecords();
            const Pointer moved = rows[oldRow];
            rows.erase(rows.begin() + oldRow);
            rows.insert(rows.begin() + row, moved);
            this->endMoveRows();
        } else {
            return show(view);
        }

        if (records() == view)
            reportRows();
        else
            show(view);
    }

    /// Goes over to the rows by removing and inserting the rows that differ, so that the rows on screen stay
    /// as they are, when that takes few steps; as when only a filter has changed, which keeps the order.
    /// Otherwise a reset.
    template <class Given>
    void show(Given given)
    {
        // The same rows again keep the list where the user has scrolled it.
        if (isShowing(given)) {
            adopt(given);
            return refill();
        }
        if (!moveTo(given)) {
            this->beginResetModel();
            adopt(given);
            this->endResetModel();
        }
        reportRows();
    }

    // More steps than these cost the list more than building its few visible rows anew: a list of its own
    // records then resets, and a slice takes the rest of its rows over in one step each way.
    static constexpr std::size_t mostSteps = 32;

    /// A slice of the same array as the rows shown goes over by the runs of places that differ: it reads
    /// the places alone, never a record's pointer. Beyond the first `mostSteps` runs, far below the top of
    /// the list, where a search leaves the rows on screen, the rest of the old rows go in one step and the
    /// rest of the new ones come in another, so that the rows on screen keep their items however many
    /// runs differ.
    bool moveTo(Slice &given)
    {
        if (rowCount() == 0 || given.empty())
            return moveBetweenEmpty(given);
        if (!m_slice || !m_slice->isOfSameArray(given))
            return moveToRowsOf(given);

        std::vector<std::pair<int, int>> removals;   // Runs of old rows, first and last.
        std::vector<std::pair<int, int>> insertions; // Runs of new rows.
        const auto addRows = [](std::vector<std::pair<int, int>> &runs, int first, int last) {
            if (!runs.empty() && runs.back().second == first - 1)
                runs.back().second = last;
            else
                runs.emplace_back(first, last);
        };
        const Slice &shown = *m_slice;
        std::size_t old = 0;
        std::size_t now = 0;
        while (old < shown.size() || now < given.size()) {
            if (removals.size() + insertions.size() >= mostSteps) {
                if (old < shown.size())
                    addRows(removals, int(old), int(shown.size()) - 1);
                if (now < given.size())
                    addRows(insertions, int(now), int(given.size()) - 1);
                break;
            }
            if (now == given.size() || (old < shown.size() && shown.placeOf(old) < given.placeOf(now))) {
                addRows(removals, int(old), int(old));
                ++old;
            } else if (old == shown.size() || given.placeOf(now) < shown.placeOf(old)) {
                addRows(insertions, int(now), int(now));
                ++now;
            } else {
                ++old;
                ++now;
            }
        }
        if (removals.empty() && insertions.empty())
            return false;

        // The rows in between are the places that stay, with those of each step taken out or put in.
        typename Slice::Places places;
        for (std::size_t row = 0; row < shown.size(); ++row)
            places.push_back(shown.placeOf(row));
        // The last step takes the given slice as it is.
        for (auto run = removals.rbegin(); run != removals.rend(); ++run) {
            this->beginRemoveRows({}, run->first, run->second);
            if (insertions.empty() && run + 1 == removals.rend()) {
                adopt(given);
            } else {
                places.erase(places.begin() + run->first, places.begin() + run->second + 1);
                m_slice = Slice(m_slice->all(), places);
            }
            this->endRemoveRows();
        }
        for (const auto &[first, last] : insertions) {
            this->beginInsertRows({}, first, last);
            if (last == insertions.back().second) {
                adopt(given);
            } else {
                // A run goes in at once: one place at a time moved all that follow it once for each.
                const auto run = places.insert(places.begin() + first, std::size_t(last - first + 1), 0);
                for (int row = first; row <= last; ++row)
                    run[row - first] = given.placeOf(std::size_t(row));
                m_slice = Slice(m_slice->all(), places);
            }
            this->endInsertRows();
        }
        return true;
    }

    /// A slice of another array, as after a change of one record, goes over by the rows that differ, and
    /// is then shared.
    bool moveToRowsOf(Slice &given)
    {
        Records<T> rows = given.toRecords();
        if (!moveTo(rows))
            return false;
        adopt(given);
        return true;
    }

    template <class Given>
    bool moveBetweenEmpty(Given &given)
    {
        if (rowCount() == 0) {
            this->beginInsertRows({}, 0, int(std::size(given)) - 1);
            adopt(given);
            this->endInsertRows();
        } else {
            this->beginRemoveRows({}, 0, rowCount() - 1);
            adopt(given);
            this->endRemoveRows();
        }
        return true;
    }

    /// The last step takes the rows over instead of copying them, since each copy of a record's pointer is a
    /// write to the record's memory.
    bool moveTo(Records<T> &given)
    {
        const Records<T> &records = given;
        if (rowCount() == 0 || records.empty())
            return moveBetweenEmpty(given);

        const Records<T> &shown = this->records();
        const PointerSet kept(records);
        std::vector<std::pair<int, int>> removals; // Runs of rows, first and last.
        for (int row = 0; row < rowCount(); ++row) {
            if (kept.contains(shown[row].get()))
                continue;
            if (!removals.empty() && removals.back().second == row - 1)
                removals.back().second = row;
            else if (removals.size() == mostSteps)
                return false;
            else
                removals.emplace_back(row, row);
        }

        // The rows that stay must keep their order.
        const PointerSet old(shown);
        std::vector<std::pair<int, int>> insertions;
        std::size_t staying = 0;
        const auto isRemoved = [&](std::size_t row) {
            return std::any_of(removals.begin(), removals.end(), [&](const auto &run) {
                return int(row) >= run.first && int(row) <= run.second;
            });
        };
        for (int row = 0; row < int(records.size()); ++row) {
            if (old.contains(records[row].get())) {
                while (staying < shown.size() && isRemoved(staying))
                    ++staying;
                if (staying == shown.size() || shown[staying] != records[row])
                    return false;
                ++staying;
            } else if (!insertions.empty() && insertions.back().second == row - 1) {
                insertions.back().second = row;
            } else if (removals.size() + insertions.size() == mostSteps) {
                return false;
            } else {
                insertions.emplace_back(row, row);
            }
        }

        // Rows that differ by no step differ by a doubled one: a reset covers that.
        if (insertions.empty() && removals.empty())
            return false;
        for (auto run = removals.rbegin(); run != removals.rend(); ++run) {
            this->beginRemoveRows({}, run->first, run->second);
            if (insertions.empty() && run + 1 == removals.rend()) {
                adopt(given);
            } else {
                Records<T> &rows = ownRecords();
                rows.erase(rows.begin() + run->first, rows.begin() + run->second + 1);
            }
            this->endRemoveRows();
        }
        for (const auto &[first, last] : insertions) {
            this->beginInsertRows({}, first, last);
            if (last == insertions.back().second) {
                adopt(given);
            } else {
                Records<T> &rows = ownRecords();
                rows.insert(rows.begin() + first, records.begin() + first, records.begin() + last + 1);
            }
            this->endInsertRows();
        }
        return true;
    }

    RowFormat<T> m_format;
    mutable Records<T> m_own;
    mutable std::optional<Slice> m_slice; ///< When set, the rows, which m_own then does not hold.
    Pointer m_current;
    QMetaObject::Connection m_following;
};
