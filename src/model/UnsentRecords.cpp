#include "model/UnsentRecords.h"

#include "model/KeyValues.h"
#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"unsentRecords"_s;
const QString title = u"Nicht gesendete Daten"_s;
const QString keptPhotosKey = u"keptPhotos"_s;

} // namespace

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

bool UnsentRecords::keepNotes()
{
    // The user is told that these files stay, whether or not the alert has been given. Once the data files
    // lack their records, nothing else names them.
    if (m_unstoredKeptPhotos && !keepPhotoFiles(*m_unstoredKeptPhotos))
        return false;
    if (!m_notesUnkept)
        return true;
    if (!m_store.store(storeKey, text()))
        return false;
    m_notesUnkept = false;
    m_notesKept = true;
    return true;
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

// Notes that stay only give their alert once more at the next start, so forgetting them may wait for room.
void UnsentRecords::forgetKeptNotes()
{
    if (m_notesKept)
        m_notesKept = !m_store.storeIfRoom(storeKey, QString());
}

QStringList UnsentRecords::keptPhotoFiles() const
{
    return m_unstoredKeptPhotos ? *m_unstoredKeptPhotos : m_store.value(keptPhotosKey).toStringList();
}

void UnsentRecords::keepFileOf(const TreatmentImageVO &photo)
{
    // Names that cannot be stored stay the kept ones for the run, and no data file is written until they are.
    if (WendrixUtils::isAnythingAtPhotoName(photo))
        (void)keepPhotoFiles(keptPhotoFiles() << photo.fileName());
}

bool UnsentRecords::keepPhotoFiles(QStringList names)
{
    names.sort();
    names.removeDuplicates();
    if (names == m_store.value(keptPhotosKey).toStringList()) {
        m_unstoredKeptPhotos.reset();
        return true;
    }
    if (!m_store.store(keptPhotosKey, names)) {
        m_unstoredKeptPhotos = std::move(names);
        return false;
    }
    m_unstoredKeptPhotos.reset();
    return true;
}
