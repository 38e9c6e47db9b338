#pragma once

#include "collections/RecordList.h"

/// The first record of this name, or null.
template <class T>
std::shared_ptr<T> named(const Records<T> &records, const QString &name)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto &record) { return record->name == name; });
    return found == records.end() ? nullptr : *found;
}
