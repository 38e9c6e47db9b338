#pragma once

#include "collections/RecordList.h"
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
/// A list that hands out its view as a shared array that it never changes (`sharedView()`) is followed by
/// sharing that array, since copying each row's pointer is a write to each record's memory.
template <class T, class Base = RowModel>
class RecordModel : public Base
{
public:
    using Pointer = std::shared_ptr<T>;

    /// More than the widest row shows.
    static constexpr qsizetype longestTextInRow = 500;

    explicit RecordModel(RowFormat<T> format, QObject *parent = nullptr)
        : Base(parent)
        , m_format(std::move(format))
    {
    }

    /// Shows the list's view from now on.
    template <class List>
    void setList(List &list)
    {
        if constexpr (requires { list.sharedView(); }) {
            QObject::disconnect(m_following);
            show(list.sharedView());
            m_following = QObject::connect(&list, &ObservableList::collectionChanged, this,
                                           [this, &list] { show(list.sharedView()); });
        } else {
            setRecords(list.view());
            m_following = QObject::connect(
                &list, &ObservableList::collectionChanged, this,
                [this, &list](const CollectionChange &change) { follow(change, list.view()); });
        }
    }

    /// Shows these records, and no longer follows a list.
    void setRecords(Records<T> records)
    {
        QObject::disconnect(m_following);
        show(std::move(records));
    }

    const Records<T> &records() const { return m_shared ? *m_shared : m_own; }
    Pointer at(int row) const { return row >= 0 && row < rowCount() ? records()[row] : nullptr; }
    int indexOf(const Pointer &record) const
    {
        const Records<T> &rows = records();
        const auto found = record ? std::find(rows.begin(), rows.end(), record) : rows.end();
        return found == rows.end() ? -1 : int(found - rows.begin());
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
        if (!records().empty())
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
        return parent.isValid() ? 0 : int(records().size());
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
    using SharedRecords = std::shared_ptr<const Records<T>>;

    static constexpr int currentRole = Qt::UserRole;

    /// The rows to change one by one. Shared ones are copied first, as their list may still show them.
    Records<T> &ownRecords()
    {
        if (m_shared)
            m_own = *std::exchange(m_shared, nullptr);
        return m_own;
    }

    void adopt(Records<T> &records)
    {
        m_shared = nullptr;
        m_own = std::move(records);
    }
    void adopt(SharedRecords &records)
    {
        m_own = {};
        m_shared = std::move(records);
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
        const Records<T> &records = rowsOf(given);
        // The same rows again keep the list where the user has scrolled it.
        if (records == this->records()) {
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

    static const Records<T> &rowsOf(const Records<T> &records) { return records; }
    static const Records<T> &rowsOf(const SharedRecords &records) { return *records; }

    /// The last step takes the rows over instead of copying them, since each copy of a record's pointer is a
    /// write to the record's memory.
    template <class Given>
    bool moveTo(Given &given)
    {
        // More steps than these cost the list more than building its few visible rows anew.
        constexpr std::size_t mostSteps = 32;

        const Records<T> &records = rowsOf(given);
        if (this->records().empty()) {
            this->beginInsertRows({}, 0, int(records.size()) - 1);
            adopt(given);
            this->endInsertRows();
            return true;
        }
        if (records.empty()) {
            this->beginRemoveRows({}, 0, rowCount() - 1);
            adopt(given);
            this->endRemoveRows();
            return true;
        }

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
    Records<T> m_own;
    SharedRecords m_shared; ///< When set, the rows, which m_own then does not hold.
    Pointer m_current;
    QMetaObject::Connection m_following;
};
