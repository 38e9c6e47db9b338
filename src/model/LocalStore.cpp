#include "model/LocalStore.h"

#include "amf/Zlib.h"
#include "model/DeviceBudget.h"
#include "model/Model.h"
#include "model/Placeholders.h"
#include "utils/DelayManager.h"
#include "utils/PhotoFiles.h"

#include <QMetaObject>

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

LocalStore::~LocalStore()
{
    // An end amid a write lets it finish: the files are all or nothing, and the thread refers to the set.
    if (m_underWay && m_underWay->thread.joinable())
        m_underWay->thread.join();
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
    if (m_saving == Saving::OffTheMainThread)
        encodeAhead();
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

    // The notice of a synchronisation lasts until the writes that it asked for have run.
    WendrixUtils::showSplashScreen(DataFiles::row(file).statusText.toString(), &m_model,
                                   [this, waiting = Waiting{m_model.busy.begin(), m_failureNotice.lock()},
                                    step = m_writeSteps]() mutable { saveDue(std::move(waiting), step); });
}

void LocalStore::saveDue(Waiting waiting, quint64 step)
{
    landUnderWay();
    // A step since the request has written the file, or has told the user that it could not: or it will,
    // once the files that it writes have landed.
    if (m_saving == Saving::AtOnce) {
        if (step == m_writeSteps)
            writeOutstanding();
        return;
    }
    if (step != m_writeSteps) {
        if (m_underWay)
            m_underWay->waiting.push_back(std::move(waiting));
        return;
    }
    m_waiting.push_back(std::move(waiting));
    if (m_underWay) {
        m_dueAgain = true;
        return;
    }
    if (m_encoding)
        return;
    if (m_outstanding.none() || !m_loaded) {
        m_waiting.clear();
        return;
    }
    m_encoding = true;
    encodeSlice();
}

void LocalStore::encodeSlice()
{
    if (!encodeChangedParts(m_outstanding, m_encodingPerTurn)) {
        m_model.clock().singleShot(std::chrono::milliseconds::zero(), &m_model, [this, turn = ++m_turns] {
            if (turn == m_turns && m_encoding)
                encodeSlice();
        });
        return;
    }
    m_encoding = false;
    beginWriting();
}

void LocalStore::encodeAhead()
{
    m_encodingAhead = !encodeChangedParts(Files().set(), m_encodingPerTurn);
    if (m_encodingAhead)
        m_model.clock().singleShot(std::chrono::milliseconds::zero(), &m_model, [this] { encodeAhead(); });
}

bool LocalStore::encodeChangedParts(Files files, qsizetype budget)
{
    for (const DataFileRow &row : DataFiles::table()) {
        if (files[bit(row.file)] && row.codec.encodeChangedParts
            && !row.codec.encodeChangedParts(m_model, budget))
            return false;
    }
    return true;
}

// The contents are taken as the lists stand in this one moment, so that records which refer to each other are
// written as they stood together.
std::optional<LocalStore::Contents> LocalStore::contentsOf(Files files)
{
    ++m_writeSteps;
    // What names the records that the files are about to lose is on the disk first. Its failure has been
    // told.
    if (!m_model.unsent.keepNotes()) {
        m_failureTold = true;
        return std::nullopt;
    }
    Contents contents;
    for (const DataFileRow &row : DataFiles::table()) {
        if (!files[bit(row.file)])
            continue;
        if (!setAsideIfDamaged(row))
            return std::nullopt;
        if (!row.codec.encodedParts) {
            contents.push_back({row.path(), row.codec.encode(m_model)});
            continue;
        }
        // None is left to encode here, unless something above has changed a record.
        qsizetype unbounded = std::numeric_limits<qsizetype>::max();
        row.codec.encodeChangedParts(m_model, unbounded);
        amf::ListParts parts = row.codec.encodedParts(m_model);
        std::size_t referred = 0;
        for (const auto &part : parts)
            referred += part->referredMemory;
        // The parts would refer to more than a reader takes: the writer keeps the whole list within it.
        if (referred > std::size_t(amf::largestReferredMemory))
            contents.push_back({row.path(), row.codec.encode(m_model)});
        else
            contents.push_back({row.path(), std::move(parts)});
    }
    return contents;
}

void LocalStore::beginWriting()
{
    const Files files = std::exchange(m_outstanding, {});
    const Files afterWrite = std::exchange(m_afterWriteDue, {});
    std::optional<Contents> contents = contentsOf(files);
    if (!contents) {
        finish(files, afterWrite, false, {});
        m_waiting.clear();
        return;
    }
    const quint64 serial = ++m_serials;
    auto writing = std::make_shared<Writing>();
    m_underWay =
        UnderWay{serial, writing, {}, files, afterWrite, std::exchange(m_waiting, {}), takeLetGo(files)};
    // The landing is posted to the main thread; should even that find no memory, the next save or the end
    // of the store lands the save instead, as the thread has marked it done.
    const auto postLanding = [this, serial] {
        QMetaObject::invokeMethod(
            &m_model, [this, serial] { land(serial); }, Qt::QueuedConnection);
    };
    const auto taken = std::make_shared<const Contents>(std::move(*contents));
    try {
        m_underWay->thread = std::thread([this, writing, postLanding, taken] {
            writeOnItsThread(m_fileSet, *taken, *writing, postLanding);
        });
    } catch (const std::exception &) {
        // No thread can be had, as where the address space is taken: the files are written here and now
        // rather than left to a thread that never runs.
        writeOnItsThread(m_fileSet, *taken, *writing, [] {});
        land(serial);
    }
}

void LocalStore::writeOnItsThread(FileSet &fileSet, const Contents &contents, Writing &writing,
                                  const std::function<void()> &land)
{
    try {
        writing.written = writeFiles(fileSet, contents);
    } catch (const std::exception &) {
        // Such as the memory that the spliced bytes need: the files stay as they were, and the write is
        // told as failed, to be tried again at the next save.
        try {
            fileSet.abandon();
        } catch (const std::exception &) {
        }
        writing.written = false;
    }
    writing.landed.store(true, std::memory_order_release);
    try {
        land();
    } catch (const std::exception &) {
    }
}

void LocalStore::land(quint64 serial)
{
    if (!m_underWay || m_underWay->serial != serial)
        return;
    if (m_underWay->thread.joinable())
        m_underWay->thread.join();
    const bool written = m_underWay->writing->written;
    const UnderWay landed = std::move(*std::exchange(m_underWay, std::nullopt));
    finish(landed.files, landed.afterWrite, written, landed.letGo);
    if (std::exchange(m_dueAgain, false))
        saveDue(Waiting{}, m_writeSteps);
}

bool LocalStore::landUnderWay()
{
    if (!m_underWay || !m_underWay->writing->landed.load(std::memory_order_acquire))
        return false;
    land(m_underWay->serial);
    return true;
}

bool LocalStore::awaitSaveUnderWay()
{
    if (!m_underWay)
        return true;
    if (m_underWay->thread.joinable())
        m_underWay->thread.join();
    const bool written = m_underWay->writing->written;
    land(m_underWay->serial);
    return written;
}

bool LocalStore::writeOutstanding()
{
    awaitSaveUnderWay();
    // A save whose encoding was under way writes now.
    m_encoding = false;
    const std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    if (m_outstanding.none())
        return true;
    // The empty lists of a start must never take the place of the stored ones.
    if (!m_loaded)
        return false;

    encodeChangedParts(m_outstanding, std::numeric_limits<qsizetype>::max());
    const Files files = std::exchange(m_outstanding, {});
    const std::optional<Contents> contents = contentsOf(files);
    const QStringList letGo = contents ? takeLetGo(files) : QStringList();
    const bool written = contents && writeFiles(m_fileSet, *contents);
    finish(files, std::exchange(m_afterWriteDue, {}), written, letGo);
    return written;
}

void LocalStore::removeFileOnceWritten(const TreatmentImageVO &photo)
{
    if (!WendrixUtils::photoPath(photo))
        return;
    m_letGo << photo.fileName();
    requestSave(DataFile::TreatmentImages, Resort::No);
}

// Taken with the contents, so that a photo let go while they are written waits for the next write.
QStringList LocalStore::takeLetGo(Files files)
{
    return files[bit(DataFile::TreatmentImages)] ? std::exchange(m_letGo, {}) : QStringList();
}

void LocalStore::finish(Files files, Files afterWrite, bool written, const QStringList &letGo)
{
    if (written) {
        WendrixUtils::deletePhotoFilesUnlessNamed(m_model, letGo);
    } else {
        m_letGo = letGo + m_letGo;
        m_outstanding |= files;
        if (!std::exchange(m_failureTold, false))
            reportFailure();
    }
    for (const DataFileRow &row : DataFiles::table()) {
        if (afterWrite[bit(row.file)] && row.afterWrite)
            row.afterWrite(m_model);
    }
}

bool LocalStore::writeFiles(FileSet &fileSet, const Contents &contents)
{
    for (const Content &content : contents) {
        // A list goes to the disk a piece at a time as it is spliced. Parts that cannot be unpacked write no
        // file, rather than one cut short: its draft is given up with the others.
        const bool staged = std::holds_alternative<QByteArray>(content.bytes)
            ? fileSet.stage(content.path, std::get<QByteArray>(content.bytes))
            : fileSet.stage(content.path,
                            [&parts = std::get<amf::ListParts>(content.bytes)](
                                const FileStorage::PieceWriter &write) { return amf::splice(parts, write); });
        if (!staged) {
            fileSet.abandon();
            return false;
        }
    }
    if (fileSet.commit())
        return true;
    fileSet.abandon();
    return false;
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
