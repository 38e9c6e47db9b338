/*
 * Defers view rebuilds by a count of open batches and a stale flag.
 */
#include "collections/ObservableList.h"

ObservableList::Batch::Batch(ObservableList &list)
    : m_list(list)
{
    ++m_list.m_batches;
}

ObservableList::Batch::~Batch()
{
    // The count is already zero here, so refresh() rebuilds instead of marking the list stale
    // again.
    if (--m_list.m_batches == 0 && std::exchange(m_list.m_stale, false))
        m_list.refresh();
}

void ObservableList::rebuild(CollectionChange::Kind kind)
{
    if (leftToBatch())
        return;
    rebuildView();
    emit collectionChanged({kind});
}

bool ObservableList::leftToBatch()
{
    m_stale = m_batches > 0;
    return m_stale;
}
