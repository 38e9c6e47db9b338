#pragma once

#include "vo/Record.h"

#include <QObject>

/// What has happened to a list's view. When it is reported the view is already in its new state.
struct CollectionChange
{
    enum class Kind {
        Add,     ///< `record` now stands at `index`.
        Remove,  ///< `record` stood at `index`.
        Replace, ///< `record` stands at `index` in place of `oldRecord`.
        Update,  ///< A field of `record`, at `index`, has changed.
        Move,    ///< `record` has gone from `oldIndex` to `index`; its Update follows.
        Refresh, ///< Filter and sort were applied anew, whether or not that changed anything.
        Reset,   ///< The list has other contents.
    };

    Kind kind = Kind::Reset;
    qsizetype index = -1;
    qsizetype oldIndex = -1;
    std::shared_ptr<Record> record;
    std::shared_ptr<Record> oldRecord;
    FieldChange field;
};

/// The part of a RecordList that does not depend on the kind of record.
class ObservableList : public QObject
{
    Q_OBJECT

public:
    /// While one lives, the view stands still and nothing is reported. If anything happened meanwhile, the
    /// end of the outermost one refreshes the list once. For work on many records, such as a merge.
    class Batch
    {
        Q_DISABLE_COPY_MOVE(Batch)

    public:
        explicit Batch(ObservableList &list);
        ~Batch();

    private:
        ObservableList &m_list;
    };

    [[nodiscard]] Batch batch() { return Batch(*this); }

    /// Applies filter and sort anew.
    void refresh() { rebuild(CollectionChange::Kind::Refresh); }

signals:
    void collectionChanged(const CollectionChange &change);

protected:
    virtual void rebuildView() = 0;
    void rebuild(CollectionChange::Kind kind);

    /// True inside a batch, which will then bring the view up to date.
    bool leftToBatch();
    bool isInBatch() const { return m_batches > 0; }

private:
    int m_batches = 0;
    bool m_stale = false;
};
