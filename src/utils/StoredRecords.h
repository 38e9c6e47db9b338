#pragma once

#include "collections/RecordList.h"

class Alert;

namespace WendrixUtils {

/// The stored record that a dialog's copy stands for: the one with its key, or, once an upload has given it
/// the server's key meanwhile, the one with its `appUUID`. None when a download has taken it away.
template <class T>
std::shared_ptr<T> storedRecordOf(const RecordList<T> &list, const T &copy)
{
    if (const auto stored = list.find(copy.pkId()))
        return stored;
    if (copy.pkId() >= 0 || copy.appUUID.isEmpty())
        return nullptr;
    const auto &all = list.source();
    const auto stored =
        std::find_if(all.begin(), all.end(), [&](const auto &each) { return each->appUUID == copy.appUUID; });
    return stored == all.end() ? nullptr : *stored;
}

/// A dialog's edit as the stored record is to take it: `writeForm` writes what the form shows onto a copy of
/// the record as it stands at the save, and storeEdit() stores it. So the record's key, its references and
/// every field that the form does not show stay as a synchronisation under the dialog has left them, and the
/// dialog's older copy of them never comes back.
template <class T, class WriteForm>
std::shared_ptr<T> editOf(const std::shared_ptr<T> &stored, WriteForm writeForm)
{
    auto edited = deepCopy(stored);
    writeForm(*edited);
    return edited;
}

template <class T, class WriteForm>
void storeEdit(const std::shared_ptr<T> &stored, WriteForm writeForm)
{
    stored->setProperties(*editOf(stored, writeForm));
}

/// Tells the user that a dialog's edit was not stored, since what it belongs to has been deleted in the
/// practice meanwhile: `record` names that with its article ("Der Kunde"), and `pronoun` stands for it
/// ("Er").
void sayDeletedMeanwhile(Alert &alert, const QString &title, const QString &record, const QString &pronoun);

} // namespace WendrixUtils
