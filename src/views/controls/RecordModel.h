#pragma once

#include "collections/RecordList.h"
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
template <class T, class Base = RowModel>
class RecordModel : public Base
{
public:
    using Pointer = std::shared_ptr<T>;

    explicit RecordModel(RowFormat<T> format, QObject *parent = nullptr)
        : Base(parent)
        , m_format(std::move(format))
    {
    }

    /// Shows the list's view from now on.
    template <class List>
    void setList(List &list)
    {
        setRecords(list.view());
        m_following =
            QObject::connect(&list, &ObservableList::collectionChanged, this,
                             [this, &list](const CollectionChange &change) { follow(change, list.view()); });
    }

    /// Shows these records, and no longer follows a list.
    void setRecords(Records<T> records)
    {
        QObject::disconnect(m_following);
        show(std::move(records));
    }

    const Records<T> &records() const { return m_rows; }
    Pointer at(int row) const { return row >= 0 && row < rowCount() ? m_rows[row] : nullptr; }
    int indexOf(const Pointer &record) const
    {
        const auto found = record ? std::find(m_rows.begin(), m_rows.end(), record) : m_rows.end();
        return found == m_rows.end() ? -1 : int(found - m_rows.begin());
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
        if (!m_rows.empty())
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
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Pointer record = at(index.row());
        if (!record || role < currentRole || role > currentRole + int(m_format.roles.size()))
            return {};
        if (role == currentRole)
            return record == m_current;
        return m_format.roles[role - currentRole - 1].value(*record);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names{{currentRole, "current"}};
        for (const auto &role : m_format.roles)
            names.insert(currentRole + int(names.size()), role.name);
        return names;
    }

private:
    static constexpr int currentRole = Qt::UserRole;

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
        const qsizetype growth = std::ssize(view) - std::ssize(m_rows);

        if (change.kind == Update && growth == 0 && at(row) == change.record)
            return refillRow(row);

        if (change.kind == Add && growth == 1 && row <= rowCount()) {
            this->beginInsertRows({}, row, row);
            m_rows.insert(m_rows.begin() + row, view[row]);
            this->endInsertRows();
        } else if (change.kind == Remove && growth == -1 && at(row)) {
            this->beginRemoveRows({}, row, row);
            m_rows.erase(m_rows.begin() + row);
            this->endRemoveRows();
        } else if (change.kind == Move && at(row) && at(oldRow) == change.record) {
            this->beginMoveRows({}, oldRow, oldRow, {}, row > oldRow ? row + 1 : row);
            const Pointer moved = m_rows[oldRow];
            m_rows.erase(m_rows.begin() + oldRow);
            m_rows.insert(m_rows.begin() + row, moved);
            this->endMoveRows();
        } else {
            return show(view);
        }

        if (m_rows == view)
            reportRows();
        else
            show(view);
    }

    /// Goes over to the rows by removing and inserting the rows that differ, so that the rows on screen stay
    /// as they are, when that takes few steps; as when only a filter has changed, which keeps the order.
    /// Otherwise a reset.
    void show(Records<T> records)
    {
        // The same rows again keep the list where the user has scrolled it.
        if (records == m_rows)
            return refill();
        if (!moveTo(records)) {
            this->beginResetModel();
            m_rows = std::move(records);
            this->endResetModel();
        }
        reportRows();
    }

    /// The last step takes the rows over instead of copying them, since each copy of a record's pointer is a
    /// write to the record's memory.
    bool moveTo(Records<T> &records)
    {
        // More steps than these cost the list more than building its few visible rows anew.
        constexpr std::size_t mostSteps = 32;

        if (m_rows.empty()) {
            this->beginInsertRows({}, 0, int(records.size()) - 1);
            m_rows = std::move(records);
            this->endInsertRows();
            return true;
        }
        if (records.empty()) {
            this->beginRemoveRows({}, 0, rowCount() - 1);
            m_rows.clear();
            this->endRemoveRows();
            return true;
        }

        const PointerSet kept(records);
        std::vector<std::pair<int, int>> removals; // Runs of rows, first and last.
        for (int row = 0; row < rowCount(); ++row) {
            if (kept.contains(m_rows[row].get()))
                continue;
            if (!removals.empty() && removals.back().second == row - 1)
                removals.back().second = row;
            else if (removals.size() == mostSteps)
                return false;
            else
                removals.emplace_back(row, row);
        }

        // The rows that stay must keep their order.
        const PointerSet old(m_rows);
        std::vector<std::pair<int, int>> insertions;
        std::size_t staying = 0;
        const auto isRemoved = [&](std::size_t row) {
            return std::any_of(removals.begin(), removals.end(), [&](const auto &run) {
                return int(row) >= run.first && int(row) <= run.second;
            });
        };
        for (int row = 0; row < int(records.size()); ++row) {
            if (old.contains(records[row].get())) {
                while (staying < m_rows.size() && isRemoved(staying))
                    ++staying;
                if (staying == m_rows.size() || m_rows[staying] != records[row])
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

        for (auto run = removals.rbegin(); run != removals.rend(); ++run) {
            this->beginRemoveRows({}, run->first, run->second);
            m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
            this->endRemoveRows();
        }
        for (const auto &[first, last] : insertions) {
            this->beginInsertRows({}, first, last);
            if (last == insertions.back().second)
                m_rows = std::move(records);
            else
                m_rows.insert(m_rows.begin() + first, records.begin() + first, records.begin() + last + 1);
            this->endInsertRows();
        }
        return true;
    }

    RowFormat<T> m_format;
    Records<T> m_rows;
    Pointer m_current;
    QMetaObject::Connection m_following;
};
