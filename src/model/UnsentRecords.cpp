#include "model/UnsentRecords.h"

#include "model/Model.h"
#include "platform/KeyValueStore.h"
#include "utils/PhotoFiles.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

const QString storeKey = u"unsentRecords"_s;
const QString title = u"Nicht gesendete Daten"_s;

} // namespace

// A photo's file goes to the server before the photo takes the server's key, so one with that key has been
// sent, even when a restore has marked it changed since.
template <class T>
bool UnsentRecords::isUnsent(const T &record)
{
    if constexpr (std::is_same_v<T, TreatmentImageVO>)
        return !record.deleted && record.pkId() < 0;
    return !record.deleted && (record.changed || record.pkId() < 0);
}

// Without its file a photo is a record like the others.
template <class T>
bool UnsentRecords::note(const T &record, Cause cause)
{
    if (!isUnsent(record))
        return false;
    Noted &noted = m_noted[cause];
    bool isKeptPhoto = false;
    if constexpr (std::is_same_v<T, TreatmentImageVO>)
        isKeptPhoto = photoFileExists(record);
    (isKeptPhoto ? noted.keptPhotos : noted.removed).add(record);
    m_notesUnkept = true;
    return true;
}

bool UnsentRecords::noteRemoval(const CustomerVO &customer)
{
    return m_serverDeletions > 0 && note(customer, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const PatientVO &patient)
{
    return m_serverDeletions > 0 && note(patient, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const TreatmentVO &treatment)
{
    return m_serverDeletions > 0 && note(treatment, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const TreatmentPositionVO &position)
{
    return m_serverDeletions > 0 && note(position, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const TreatmentImageVO &photo)
{
    return m_serverDeletions > 0 && note(photo, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const ScheduleVO &schedule)
{
    return m_serverDeletions > 0 && note(schedule, DeletedInPractice);
}
bool UnsentRecords::noteRemoval(const CashVO &booking)
{
    return m_serverDeletions > 0 && note(booking, DeletedInPractice);
}

bool UnsentRecords::noteOrphan(const TreatmentPositionVO &position)
{
    return note(position, TreatmentMissing);
}
bool UnsentRecords::noteOrphan(const TreatmentImageVO &photo)
{
    return note(photo, TreatmentMissing);
}

QString UnsentRecords::text() const
{
    const QString because[causes] = {u"weil ihre Behandlung in der Praxis gelöscht wurde"_s,
                                     u"weil ihre Behandlung nicht mehr auf dem Gerät ist"_s};
    QStringList parts;
    for (int cause = 0; cause < causes; ++cause) {
        const Noted &noted = m_noted[cause];
        if (!noted.keptPhotos.isEmpty()) {
            parts << u"Diese Bilder wurden noch nicht gesendet. Sie wurden auf dem Gerät behalten, %1:\n"_s
                         .arg(because[cause])
                    + noted.keptPhotos.names();
        }
        if (noted.removed.isEmpty())
            continue;
        if (cause == DeletedInPractice) {
            parts << u"Diese Einträge wurden noch nicht gesendet und mit den in der Praxis gelöschten Daten "
                     u"vom "
                     "Gerät entfernt:\n"_s
                    + noted.removed.names();
        } else {
            parts << u"Diese Einträge wurden noch nicht gesendet und vom Gerät entfernt, %1:\n"_s.arg(
                         because[cause])
                    + noted.removed.names();
        }
    }
    if (parts.isEmpty())
        return {};
    parts << u"Bitte wenden Sie sich an Ihre Praxis."_s;
    return parts.join(u"\n\n"_s);
}

void UnsentRecords::report(Alert &alert)
{
    const QString named = text();
    if (named.isEmpty())
        return;
    alert.addShowAlert(title, named);
    for (Noted &noted : m_noted)
        noted = {};
    m_notesUnkept = false;
    forgetKeptNotes();
}

void UnsentRecords::keepNotes()
{
    if (!std::exchange(m_notesUnkept, false))
        return;
    m_store.setValue(storeKey, text());
    m_notesKept = true;
}

void UnsentRecords::reportLeftOver(Alert &alert)
{
    const QString named = m_store.value(storeKey).toString();
    if (named.isEmpty())
        return;
    alert.addShowAlert(title, named);
    m_notesKept = true;
    forgetKeptNotes();
}

void UnsentRecords::forgetKeptNotes()
{
    if (std::exchange(m_notesKept, false))
        m_store.setValue(storeKey, QString());
}
