#pragma once

#include "collections/RecordList.h"
#include "model/Model.h"
#include "vo/Keys.h"
#include "vo/WendrixItem.h"

/// The steps that the record kinds' updatePkId(), removeItem() and restoreItem() have in common. Those over
/// dependants return whether they touched one, that is, whether its list needs saving. What refers to a
/// record that takes a new key follows it through Referrers::repoint().
namespace Cascade {

using Force = IWendrixItem::Force;

/// Only a temporary key is replaced, and only by a server key that no other record of the list holds: two
/// records with one key would become one, and the dependants of the new one would go to the old one.
template <class T>
bool takesKey(const RecordList<T> &list, const T &item, double newKey)
{
    return item.pkId() < 0 && Keys::isServerKey(newKey) && !list.find(newKey);
}

/// Whether a deleted record goes at once instead of waiting, flagged, for the upload. One that the practice
/// may hold, by its key or since its request has left under its temporary key, waits.
template <class T>
bool leavesAtOnce(const T &item, Force force)
{
    return force == Force::Yes || (item.pkId() < 0 && !Model::getInstance()->sentRecords.holds(item));
}

/// The list may hold the last reference: the caller must not use `item` afterwards.
template <class T>
void remove(RecordList<T> &list, T &item, Force force)
{
    const double key = item.pkId();
    item.setDeleted(true);
    if (!leavesAtOnce(item, force)) {
        item.removeChildren(key, Force::No);
    } else if (const auto stored = list.find(key)) {
        stored->removeChildren(key, force);
        list.remove(*stored);
    }
}

template <class T>
void restore(T &item)
{
    item.setChanged(true);
    item.setDeleted(false);
}

template <class T>
bool removeAll(RecordList<T> &list, double T::*reference, double parentKey, Force force)
{
    const auto dependants = list.where(reference, parentKey);
    for (auto dependant = dependants.rbegin(); dependant != dependants.rend(); ++dependant)
        (*dependant)->removeItem(force);
    return !dependants.empty();
}

template <class T>
bool restoreAll(RecordList<T> &list, double T::*reference, double parentKey)
{
    const auto batch = list.batch();
    bool restored = false;
    for (const auto &dependant : list.where(reference, parentKey)) {
        if (dependant->deleted) {
            dependant->restoreItem(IWendrixItem::Save::No);
            restored = true;
        }
    }
    return restored;
}

} // namespace Cascade
