#pragma once

#include "collections/ObservableList.h"

/// A shown list that is given its rows whole, as an array that it shares and never changes. A list on
/// screen shares the array too, instead of copying each row's pointer: each copy is a write to the row's
/// memory, which a keystroke would otherwise make for every row it lists.
template <class Row>
class ShownRows final : public ObservableList
{
public:
    using SharedRecords = std::shared_ptr<const Records<Row>>;

    const Records<Row> &view() const { return *m_rows; }
    const SharedRecords &sharedView() const { return m_rows; }

    void show(SharedRecords rows)
    {
        Q_ASSERT(rows);
        m_rows = std::move(rows);
        rebuild(CollectionChange::Kind::Reset);
    }

private:
    void rebuildView() override { }

    SharedRecords m_rows = std::make_shared<const Records<Row>>();
};
