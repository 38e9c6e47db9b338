#include "model/LocalStore.h"

#include "amf/Zlib.h"
#include "model/DeviceBudget.h"
#include "model/Model.h"
#include "model/Placeholders.h"
#include "utils/DelayManager.h"
#include "utils/PhotoFiles.h"

using namespace Qt::StringLiterals;

namespace {

std::size_t bit(DataFile file)
{
    return std::size_t(file);
}

QStringList allPaths()
{
    QStringList paths;
    for (const DataFileRow &row : DataFiles::table())
        paths << row.path();
    return paths;
}

} // namespace

LocalStore::LocalStore(Model &model)
    : m_model(model)
    , m_fileSet(model.platform.files, DataFiles::folder, allPaths())
{
}

bool LocalStore::load(DataFile file)
{
    const DataFileRow &row = DataFiles::row(file);
    if (row.prepareList)
        row.prepareList(m_model);

    const QString path = m_fileSet.validPath(row.path());
    if (!m_model.platform.files.exists(path))
        return false;
    // A list loaded anew takes the place of its old records in the budget.
    m_charged = m_loaded ? DataFiles::charged(m_model, file) : m_charged;
    const std::size_t chargedBefore = m_charged;
    m_beyond[bit(file)] = false;
    const bool loaded = openLocalFile(row, path);
    if (!loaded) {
        m_charged = chargedBefore;
        m_beyond[bit(file)] = false;
    }
    m_damaged[bit(file)] = !loaded || m_beyond[bit(file)];
    if (loaded && row.afterLoad)
        row.afterLoad(m_model);
    if (m_loaded)
        settleTwins();
    return loaded;
}

void LocalStore::loadAll()
{
    m_fileSet.rollForward();
    for (const DataFileRow &row : DataFiles::table())
        load(row.file);
    m_loaded = true;
    // What an earlier run named first, and before any write can store the notes without it.
    m_model.unsent.reportLeftOver(m_model.alert);
    settleTwins();
    WendrixUtils::clearUnnamedPhotoFiles(m_model, m_damaged.any());
    if (m_damaged.any())
        recoverFromDamage();
    if (m_damaged.none())
        Placeholders::addForLostRecords(m_model);
}

bool LocalStore::chargeAtLoad(DataFile file, std::size_t charge, bool mustStay)
{
    if (charge <= DeviceBudget::most - std::min(m_charged, DeviceBudget::most) || mustStay) {
        m_charged += charge;
        return true;
    }
    m_beyond[bit(file)] = true;
    return false;
}

void LocalStore::noteTwin(DataFile file, Twin settle)
{
    m_twins.emplace_back(file, std::move(settle));
}

// Two new records under one key that nothing refers to are both kept, one with a new key; where something
// refers to the key, it cannot tell which of them is meant, and the one left out is named, as is the older of
// two unsent copies of a record that the server knows. Records under different keys with one identity are
// told apart in the same way. Never is one lost without a word.
void LocalStore::settleTwins()
{
    NamedRecords named;
    NamedRecords disagreeing;
    DataFiles::LeftOutAtStart leftOut{named, disagreeing};
    if (!m_twins.empty()) {
        const auto twins = std::exchange(m_twins, {});
        const DataFiles::References referred = DataFiles::temporaryReferences(m_model);
        for (const auto &[file, settle] : twins) {
            settle(referred, leftOut);
            // The file is written anew as it has been loaded.
            requestSave(file, Resort::No);
        }
    }
    for (const DataFile file : DataFiles::settleSharedIdentities(m_model, leftOut))
        requestSave(file, Resort::No);
    m_model.unsent.noteLeftOut(
        u"Einige Datensätze auf dem Gerät tragen denselben Schlüssel oder dieselbe Kennung wie ein anderer "
        "Datensatz und wurden nicht übernommen. Bitte wenden Sie sich an Ihre Praxis."_s,
        named);
    m_model.unsent.noteLeftOut(
        u"Diese Zahlungen galten Positionen, die die Praxis inzwischen verschiedenen Kunden "
        "zuordnet. Sie wurden vom Gerät entfernt und nicht an die Praxis gesendet; ihre Positionen "
        "bleiben als bezahlt markiert. Bitte nennen Sie Ihrer Praxis jede dieser Zahlungen, "
        "damit sie dort gebucht wird."_s,
        disagreeing);
    m_model.unsent.report(m_model.alert);
}

void LocalStore::requestSave(DataFile file, Resort resort)
{
    m_outstanding.set(bit(file));
    if (resort == Resort::Yes)
        m_afterWriteDue.set(bit(file));

    const BusyCall busy = m_model.busy.begin();
    // The notice of a synchronisation lasts until the writes that it asked for have run.
    WendrixUtils::showSplashScreen(DataFiles::row(file).statusText.toString(), &m_model,
                                   [this, busy, step = m_writeSteps, notice = m_failureNotice.lock()] {
                                       // A step since the request has written the file, or has told the user
                                       // that it could not.
                                       if (step == m_writeSteps)
                                           writeOutstanding();
                                       busy.release();
                                   });
}

bool LocalStore::writeOutstanding()
{
    if (m_outstanding.none())
        return true;
    // The empty lists of a start must never take the place of the stored ones.
    if (!m_loaded)
        return false;

    ++m_writeSteps;
    // What names the records that the files are about to lose is on the disk first. Its failure has been
    // told.
    const bool notesKept = m_model.unsent.keepNotes();
    const bool written = notesKept && write(m_outstanding);
    if (written) {
        m_outstanding.reset();
    } else if (notesKept) {
        m_fileSet.abandon();
        reportFailure();
    }

    const Files afterWriteDue = std::exchange(m_afterWriteDue, {});
    for (const DataFileRow &row : DataFiles::table()) {
        if (afterWriteDue[bit(row.file)] && row.afterWrite)
            row.afterWrite(m_model);
    }
    return written;
}

LocalStore::FailureNotice LocalStore::tellFailureOnce()
{
    std::shared_ptr<bool> notice = m_failureNotice.lock();
    if (!notice) {
        notice = std::make_shared<bool>(false);
        m_failureNotice = notice;
    }
    return notice;
}

void LocalStore::reportFailure()
{
    if (const auto notice = m_failureNotice.lock(); notice && std::exchange(*notice, true))
        return;
    m_model.alert.addHelpAlert(
        u"Zugriffsfehler"_s,
        u"Beim Speichern von lokalen Daten ist ein Fehler aufgetreten, bitte wiederholen "
        "Sie den Vorgang, um einen Datenverlust vorzubeugen."_s);
}

// What did not fit is set aside whole, and a synchronisation brings it again as far as there is room.
void LocalStore::reportBeyondBudget(const QStringList &setAside)
{
    m_beyondBudget.raise(
        m_model.alert, u"Zu viele Daten"_s,
        u"Die lokalen Daten sind umfangreicher, als das Gerät aufnehmen kann: alle Listen zusammen dürfen "
        "höchstens %1 belegen. Geladen wurden alle noch nicht gesendeten Änderungen und, soweit Platz war, "
        "die übrigen Daten. Die folgenden Datensätze wurden nicht geladen; die Dateien wurden vollständig "
        "beiseitegelegt (%2). Eine Synchronisation lädt die Daten der Praxis neu, soweit Platz ist."_s.arg(
            DeviceBudget::inMiB(DeviceBudget::most), setAside.join(u", "_s)));
    m_beyondBudget.clear();
}

bool LocalStore::openLocalFile(const DataFileRow &row, const QString &path)
{
    const BusyCall busy = m_model.busy.begin();
    const auto bytes = m_model.platform.files.read(path);
    if (!bytes)
        return false;
    if (row.codec.decode(m_model, *bytes))
        return true;
    // A compressed file holds its content twice while it is inflated: both together stay within the cap.
    const auto inflated = amf::inflate(*bytes, FileStorage::largestDataFile - bytes->size());
    return inflated && row.codec.decode(m_model, *inflated);
}

bool LocalStore::saveLocalFile(const DataFileRow &row)
{
    return setAsideIfDamaged(row) && m_fileSet.stage(row.path(), row.codec.encode(m_model));
}

bool LocalStore::write(Files files)
{
    for (const DataFileRow &row : DataFiles::table()) {
        if (files[bit(row.file)] && !saveLocalFile(row))
            return false;
    }
    return m_fileSet.commit();
}

bool LocalStore::setAsideIfDamaged(const DataFileRow &row)
{
    if (!m_damaged[bit(row.file)])
        return true;
    m_damaged[bit(row.file)] = !m_model.platform.files.setAside(m_fileSet.validPath(row.path()));
    return !m_damaged[bit(row.file)];
}

void LocalStore::recoverFromDamage()
{
    QStringList damaged;
    QStringList beyond;
    for (const DataFileRow &row : DataFiles::table()) {
        if (m_damaged[bit(row.file)])
            (m_beyond[bit(row.file)] ? beyond : damaged) << row.path();
    }
    if (!damaged.isEmpty())
        m_model.alert.addShowFaultAlert(
            u"Zugriffsfehler"_s,
            u"Ein Teil der lokalen Daten war beschädigt und konnte nicht geladen werden. Bitte führen Sie "
            "eine Synchronisation durch, um die Daten neu zu laden, und prüfen Sie Ihre letzten Eingaben."_s,
            u"Beiseitegelegt: "_s + damaged.join(u", "_s));
    if (!beyond.isEmpty())
        reportBeyondBudget(beyond);
    // The lists set aside are written anew with what they kept.
    for (const DataFileRow &row : DataFiles::table()) {
        if (m_beyond[bit(row.file)])
            requestSave(row.file, Resort::No);
    }
    m_beyond.reset();
    m_model.configuration->synchronizeDate = {};
    m_model.configuration->synchronizeImageDate = {};
    requestSave(DataFile::Configuration);

    // Until the cleared dates are on the disk, a damaged file is all that calls for a full download.
    if (writeOutstanding()) {
        for (const DataFileRow &row : DataFiles::table())
            setAsideIfDamaged(row);
    }
}
