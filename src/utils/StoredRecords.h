#pragma once

#include "collections/RecordList.h"

class Alert;
class CustomerVO;
class PatientVO;
class ScheduleVO;
class TreatmentImageVO;
class TreatmentPositionVO;
class TreatmentVO;
enum class DataFile;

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

/// Whether a record that was taken from the list is stored in it still, under whatever key an upload has
/// given it meanwhile. False for none.
template <class T>
bool isStillStored(const RecordList<T> &list, const std::shared_ptr<T> &record)
{
    return record && storedRecordOf(list, *record) == record;
}

/// A dialog's edit as the stored record is to take it: `writeForm` writes what the form shows onto a copy of
/// the record as it stands at the save. So the record's key, its references and every field that the form
/// does not show stay as a synchronisation under the dialog has left them, and the dialog's older copy of
/// them never comes back.
template <class T, class WriteForm>
std::shared_ptr<T> editOf(const std::shared_ptr<T> &stored, WriteForm writeForm)
{
    auto edited = deepCopy(stored);
    writeForm(*edited);
    return edited;
}

/// Tells the user that a dialog's edit was not stored, since what it belongs to has been deleted in the
/// practice meanwhile: `record` names that with its article ("Der Kunde"), and `pronoun` stands for it
/// ("Er").
void sayDeletedMeanwhile(Alert &alert, const QString &title, const QString &record, const QString &pronoun);

/// Why the record may not be changed on the device, "" where it may: the practice has changed it, and the
/// download left the change out (HeldBackChanges), so that any edit of the device's older copy, sent whole,
/// would overwrite it. `record` names it as describe() does ("Kunde "Hof Berg"").
QString heldBackChange(DataFile file, double key, const QString &record);
QString heldBackChange(const CustomerVO &customer);
QString heldBackChange(const PatientVO &patient);
QString heldBackChange(const TreatmentVO &treatment);
QString heldBackChange(const TreatmentPositionVO &position);
QString heldBackChange(const TreatmentImageVO &photo);
QString heldBackChange(const ScheduleVO &schedule);

/// The stored records that one edit would change, asked together whether one of them holds back a change of
/// the practice (heldBackChange()). Every edit of a stored record, by a dialog or in place, asks this before
/// it stores anything, and does nothing where it is refused.
class ChangedRecords
{
public:
    template <class T>
    ChangedRecords &add(const T &record)
    {
        if (m_why.isEmpty())
            m_why = heldBackChange(record);
        return *this;
    }
    template <class T>
    ChangedRecords &add(const std::shared_ptr<T> &record)
    {
        return record ? add(*record) : *this;
    }
    template <class T>
    ChangedRecords &add(const Records<T> &records)
    {
        for (const auto &record : records)
            add(record);
        return *this;
    }
    /// The record with all that a deletion or a restore of it takes along, and that a change of it sums anew:
    /// the patients, treatments, their lines and photos below it.
    ChangedRecords &addWithDependants(const CustomerVO &customer);
    ChangedRecords &addWithDependants(const PatientVO &patient);
    ChangedRecords &addWithDependants(const TreatmentVO &treatment);

    /// Why the edit may not happen, "" where it may.
    const QString &why() const { return m_why; }
    /// Whether the edit may happen. Where it may not, the user has been told why in an alert titled `title`.
    bool allow(const QString &title) const;

private:
    QString m_why;
};

/// Where a dialog stores an edit, and how it names the record when it cannot.
struct EditTarget
{
    DataFile file;   ///< Written after the edit.
    QString title;   ///< Of the alert that says the edit is not stored: "Kunde nicht gespeichert".
    QString record;  ///< With its article: "Der Kunde".
    QString pronoun; ///< "Er".

    void sayDeletedMeanwhile() const;
    void sayNotStored(const QString &why) const;
    void requestSave() const;
};

/// A dialog's save of an edit, in the steps that every dialog takes. It finds the stored record that the
/// dialog's copy stands for, or tells the user that it is gone; refuses it where the practice's change of it
/// waits (heldBackChange()) and where `refusal` gives a reason,
/// which the user is shown; stores the edit (see editOf()) and asks for the list's file to be written.
/// Returns the record it edited, none where it stored nothing.
template <class T, class WriteForm, class Refusal>
std::shared_ptr<T> editStoredRecord(RecordList<T> &list, const T &copy, const EditTarget &target,
                                    WriteForm writeForm, Refusal refusal)
{
    const auto stored = storedRecordOf(list, copy);
    if (!stored) {
        target.sayDeletedMeanwhile();
        return nullptr;
    }
    if (const QString why = heldBackChange(*stored); !why.isEmpty()) {
        target.sayNotStored(why);
        return nullptr;
    }
    if (const QString why = refusal(std::as_const(*stored)); !why.isEmpty()) {
        target.sayNotStored(why);
        return nullptr;
    }
    stored->setProperties(*editOf(stored, writeForm));
    target.requestSave();
    return stored;
}

template <class T, class WriteForm>
std::shared_ptr<T> editStoredRecord(RecordList<T> &list, const T &copy, const EditTarget &target,
                                    WriteForm writeForm)
{
    return editStoredRecord(list, copy, target, writeForm, [](const T &) { return QString(); });
}

} // namespace WendrixUtils
