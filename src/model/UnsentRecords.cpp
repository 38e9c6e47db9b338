#include "model/UnsentRecords.h"

#include "model/KeyValues.h"
#include "model/Model.h"

using namespace Qt::StringLiterals;

namespace {

const QString storeKey = u"unsentRecords"_s;
const QString title = u"Nicht gesendete Daten"_s;
const QString leftOutTitle = u"Daten nicht übernommen"_s;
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

void UnsentRecords::noteLeftOut(const QString &why, const NamedRecords &records)
{
    if (records.isEmpty())
        return;
    m_leftOut.push_back({leftOutTitle, why, records.names()});
    m_notesUnkept = true;
}

std::vector<UnsentRecords::Told> UnsentRecords::noted() const
{
    std::vector<Told> told;
    if (const QString named = text(); !named.isEmpty())
        told.push_back({title, named, {}});
    told.insert(told.end(), m_leftOut.begin(), m_leftOut.end());
    return told;
}

void UnsentRecords::report(Alert &alert)
{
    for (const Told &told : noted()) {
        m_unseen.push_back(told);
        tell(alert, told);
    }
    for (Noted &noted : m_noted)
        noted = {};
    m_leftOut.clear();
}

void UnsentRecords::tell(Alert &alert, const Told &told)
{
    alert.addShowAlert(told.title, told.text, told.details, [this, told] {
        // An alert of the same words queued twice is shown once.
        std::erase(m_unseen, told);
        m_notesUnkept = true;
        (void)storeNotes(false);
    });
}

bool UnsentRecords::keepNotes()
{
    // The user is told that these files stay, whether or not the alert has been given. Once the data files
    // lack their records, nothing else names them.
    if (m_unstoredKeptPhotos && !keepPhotoFiles(*m_unstoredKeptPhotos))
        return false;
    return storeNotes(true);
}

// Each alert is three texts in the store: its title, its text and its details. Notes that are only given
// once more at the next start may wait for room to be forgotten.
bool UnsentRecords::storeNotes(bool mustLand)
{
    if (!m_notesUnkept)
        return true;
    QStringList texts;
    std::vector<Told> all = m_unseen;
    const std::vector<Told> fresh = noted();
    all.insert(all.end(), fresh.begin(), fresh.end());
    for (const Told &told : all)
        texts << told.title << told.text << told.details;
    const bool stored = mustLand ? m_store.store(storeKey, texts) : m_store.storeIfRoom(storeKey, texts);
    m_notesUnkept = !stored;
    return stored;
}

void UnsentRecords::reportLeftOver(Alert &alert)
{
    const QVariant stored = m_store.value(storeKey);
    std::vector<Told> unseen;
    // An earlier version kept the text of one alert.
    if (stored.typeId() == QMetaType::QString) {
        if (const QString named = stored.toString(); !named.isEmpty())
            unseen.push_back({title, named, {}});
    } else {
        const QStringList texts = stored.toStringList();
        for (qsizetype at = 0; at + 2 < texts.size(); at += 3)
            unseen.push_back({texts[at], texts[at + 1], texts[at + 2]});
    }
    m_unseen.insert(m_unseen.end(), unseen.begin(), unseen.end());
    for (const Told &told : unseen)
        tell(alert, told);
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
