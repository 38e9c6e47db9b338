/*
 * Starts worker processes one after the other on one data folder and one in-process server, and
 * ends them amid their work, by a kill after a random time or by a power cut that the worker plays
 * itself. What a worker prints is heard as claims about what it has stored, and these add up over
 * all workers. After each worker a copy of the disk is loaded into a fresh model and checked
 * against the claims and the server. A last worker then runs undisturbed, after which nothing may
 * be pending and the server must hold every claim.
 */
#include "killtest/Supervisor.h"

#include "amf/Codec.h"
#include "killtest/Worker.h"
#include "model/Placeholders.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/DiskFileStorage.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A failed check ends the whole process through qFatal. Callers build the text even when the
// condition holds, so it must not touch anything that may be null.
void require(bool condition, const QString &otherwise)
{
    if (!condition)
        qFatal("%s", qPrintable(otherwise));
}

// A multi-hash keeps records of the same name side by side, so that doubles can be counted. It
// holds plain pointers, which are good only as long as something else keeps the records alive.
template <class T>
QMultiHash<QString, const T *> byName(const Records<T> &records, QString T::*name)
{
    QMultiHash<QString, const T *> named;
    for (const auto &record : records)
        named.insert((*record).*name, record.get());
    return named;
}

// The prefix is the one that run and runPowerCuts hand to the workers with --visits; records of
// the generated practice that lack it are left out of the checks.
bool isOfAVisit(const QString &name)
{
    return name.startsWith(u"Besuch "_s);
}

// Compared by rank and not by text, since the worker may have stored a further edit without living
// long enough to report it.
bool isAtLeast(const QString &text, const QString &edit)
{
    return ChangeLines::rankOf(text) >= ChangeLines::rankOf(edit);
}

/// The records of the device or of the server, by the name of their visit.
struct Visits
{
    /// Each record once, and each pointing at the others of the same visit, but those deleted: a deletion
    /// begun may have been stored, and one stored leaves the record gone, or flagged until it has been sent.
    /// An edit stored is there, or a later one of that record.
    void checkWhole(const QString &name, const Changes &changes) const
    {
        // The count is checked first, because value() gives a null pointer for a missing name,
        // which must not be dereferenced.
        const auto only = [&](const auto &records, const QString &key) -> const auto &
        {
            require(records.count(key) == 1,
                    QString("%1 has a record %2 times.").arg(key).arg(records.count(key)));
            return *records.value(key);
        };
        // Gives null for a record that is gone, which passes only if its deletion had been
        // announced; without that it must be there exactly once.
        const auto maybe = [&](const auto &records, const QString &key, bool mayBeGone) {
            if (!mayBeGone)
                return &only(records, key);
            require(records.count(key) <= 1,
                    QString("%1 has a record %2 times.").arg(key).arg(records.count(key)));
            return records.value(key);
        };
        const CustomerVO &customer = only(customers, name);
        const PatientVO &patient = only(patients, name);
        const TreatmentVO &treatment = only(treatments, name);
        const TreatmentPositionVO &position = only(positions, name);
        only(appointments, name);
        // The second position has a name of its own, derived from the visit's, while the sets of
        // deletions are kept by the name of the visit.
        const TreatmentPositionVO *second =
            maybe(positions, ChangeLines::secondPosition(name), changes.deletingPositions.contains(name));
        const TreatmentImageVO *photo = maybe(photos, name, changes.deletingPhotos.contains(name));
        require(patient.customerId == customer.customerId && treatment.customerId == customer.customerId
                    && treatment.patientId == patient.patientId
                    && position.treatmentId == treatment.treatmentId
                    && (!second || second->treatmentId == treatment.treatmentId)
                    && (!photo || photo->treatmentId == treatment.treatmentId),
                name + " has a record that points at the wrong parent.");
        require(!changes.deletedPositions.contains(name) || !second || second->deleted,
                name + " has its deleted position back.");
        require(!changes.deletedPhotos.contains(name) || !photo || photo->deleted,
                name + " has its deleted photo back.");
        require(isAtLeast(customer.memo, changes.memos.value(name)),
                name + " has lost the edit of its customer: " + customer.memo);
        require(isAtLeast(position.description, changes.positionTexts.value(name)),
                name + " has lost the edit of its position: " + position.description);
    }

    /// No record of a visit twice, whether or not the visit was saved.
    void checkNoneTwice() const
    {
        const auto once = [](const auto &records) {
            for (const QString &name : records.uniqueKeys()) {
                require(!isOfAVisit(name) || records.count(name) == 1,
                        QString("%1 has a record %2 times.").arg(name).arg(records.count(name)));
            }
        };
        once(customers);
        once(patients);
        once(treatments);
        once(positions);
        once(photos);
        once(appointments);
        once(cash);
    }

    QMultiHash<QString, const CustomerVO *> customers;
    QMultiHash<QString, const PatientVO *> patients;
    QMultiHash<QString, const TreatmentVO *> treatments;
    QMultiHash<QString, const TreatmentPositionVO *> positions;
    QMultiHash<QString, const TreatmentImageVO *> photos;
    QMultiHash<QString, const ScheduleVO *> appointments;
    QMultiHash<QString, const CashVO *> cash;
};

/// `recordsOf` gives the records of one of the holder's lists.
template <class Holder, class RecordsOf>
Visits visitsOf(const Holder &holder, RecordsOf recordsOf)
{
    // The visit's name sits in a different field for each kind: a treatment has it in
    // treatmentType, a photo in description and a payment in receiptNo. The order must be that of
    // the members of Visits.
    return {byName(recordsOf(holder.customers), &CustomerVO::name),
            byName(recordsOf(holder.patients), &PatientVO::name),
            byName(recordsOf(holder.treatments), &TreatmentVO::treatmentType),
            byName(recordsOf(holder.treatmentPositions), &TreatmentPositionVO::name),
            byName(recordsOf(holder.treatmentImages), &TreatmentImageVO::description),
            byName(recordsOf(holder.schedules), &ScheduleVO::name),
            byName(recordsOf(holder.cash), &CashVO::receiptNo)};
}

// A reference of NO_KEY counts as having no parent and passes; any other key must be found among
// the parents.
template <class Child, class Parent>
bool allHaveTheirParent(const RecordList<Child> &children, double Child::*reference,
                        const RecordList<Parent> &parents)
{
    return std::all_of(children.source().begin(), children.source().end(), [&](const auto &child) {
        return (*child).*reference == NO_KEY || parents.find((*child).*reference);
    });
}

// Gives null if no record has the key. The pointer belongs to the list.
template <class T>
const T *withKey(const Records<T> &records, double key)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [key](const auto &record) { return record->pkId() == key; });
    return found == records.end() ? nullptr : found->get();
}

/// Of one kind, by `name`: what the practice holds and has not deleted, the device holds too, so that a
/// deletion that the device has let go of has reached the practice. And a record that waits for no upload
/// is in the practice under its key, with the text of `edited` that the device holds: its mark is not lost.
template <class T, class Edited>
void checkAgrees(const Records<T> &practice, const RecordList<T> &device, QString T::*name, Edited T::*edited)
{
    const auto onDevice = byName(device.source(), name);
    for (const auto &record : practice) {
        const QString &visit = (*record).*name;
        // A record flagged as deleted in the practice may be missing on the device; one that is
        // not flagged must still be there in some state.
        require(!isOfAVisit(visit) || record->deleted || onDevice.contains(visit),
                visit + ": the practice holds a record that the device has let go of.");
    }
    for (const auto &record : device.source()) {
        const QString &visit = (*record).*name;
        // The device is ahead of the practice with these, so a difference is no loss yet.
        if (!isOfAVisit(visit) || record->changed || record->deleted)
            continue;
        // Looked up by key and then compared by name, so that a record which took the key of
        // another one is noticed too.
        const T *stored = withKey(practice, record->pkId());
        require(stored && (*stored).*name == visit && (*stored).*edited == (*record).*edited
                    && !stored->deleted,
                visit + ": a record waits for no upload, but the practice lacks it as the device holds it.");
    }
}

} // namespace

// The server takes its first practice from m_clock, so the clock has to be declared before
// m_server in the class.
Supervisor::Supervisor()
    : m_server(m_clock, Practice::generate(Practice::Size::Demo, m_clock.now()))
{
    require(m_server.listen(), m_server.errorString());
    QObject::connect(&m_server, &PracticeServer::requestReceived, &m_server, &PracticeServer::clearReceived);
}

void Supervisor::run(int kills, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int kill = 1; kill <= kills; ++kill) {
        // The number of the kill makes the visit names of each worker distinct. The delay is 0 to
        // 399 ms, counted from the worker's first output; the seed repeats the delays, but not the
        // exact spot where a kill falls.
        runWorker({"--visits", QString("Besuch %1-").arg(kill)},
                  std::chrono::milliseconds(random.bounded(400)));
        // A draft of a data file or the commit marker still on the disk shows that the worker died
        // within a commit. This has to be counted before the next worker starts and tidies up.
        if (!QDir(m_dataDir.filePath(DataFiles::folder))
                 .entryList({FileStorage::draftOf("*.ewk"), "commit"})
                 .isEmpty())
            ++m_endsInsideACommit;
        checkLeftOver();
    }
    checkLastSynchronisation();
    std::printf(
        "%d kills, %d of them inside a write step; %lld saved visits, each on the server once; "
        "%d edits and %d deletions stored, each there after every kill and in the practice at the end; "
        "%d photo files left unnamed by the kills, none after the next start.\n",
        kills, m_endsInsideACommit, m_savedVisits.size(), m_changes.editsStored, m_changes.deletionsStored,
        m_unnamedPhotos);
}

// Unlike in run, the worker ends itself: it is told by its arguments where the power goes, and
// reports the step that was cut and the steps it had taken. Random cuts come first and collect the
// steps there are; aimed cuts then go through those that none has hit.
void Supervisor::runPowerCuts(int cuts, quint32 seed)
{
    QRandomGenerator random(seed);
    QMap<QString, int> cutSteps;
    QStringList stepsTaken;
    QMap<QString, int> takenBy;        // How many of the workers cut have taken a step.
    QMultiMap<QString, QString> after; // The step of the cut after which a step was first taken.
    QSet<QString> takenInTheWork;      // Steps that a worker has taken after its start-up.
    QString lastCut;
    // The power goes amid the operation `at`, or amid the first of `orElse` from there on; or amid the first
    // of `step` if that comes sooner.
    const auto cutOnce = [&](int at, const QString &step, const QString &orElse,
                             bool startOnly = false) -> QString {
        QStringList arguments = {"--visits",   QString("Besuch %1-").arg(m_workers + 1),
                                 "--cut-at",   QString::number(at),
                                 "--cut-seed", QString::number(random.generate())};
        if (!step.isEmpty())
            arguments << "--cut-step" << step << "--cut-else" << orElse;
        if (startOnly)
            arguments << "--start-only"
                      << "1";
        const Ending ending = runWorker(arguments, std::nullopt);
        for (const QString &taken : ending.stepsTaken) {
            // Must be asked before takenBy[taken] below, which creates the entry.
            if (!takenBy.contains(taken))
                stepsTaken << taken;
            // The cut before is noted only while the step is still rare. With 100 cuts, the first
            // 50 workers that take it add an entry (49 * 2 < 100) and the 51st does not (50 * 2 =
            // 100). The first worker has no cut before it, nor has one that follows a worker whose
            // power stayed on.
            if (takenBy[taken]++ * 2 < cuts && !lastCut.isEmpty())
                after.insert(taken, lastCut);
            if (!ending.stepsTakenAtStart.contains(taken))
                takenInTheWork << taken;
        }
        // Set after the loop, which still needs the cut of the worker before.
        lastCut = ending.cutStep;
        if (!ending.cutStep.isEmpty()) {
            ++cutSteps[ending.cutStep];
            if (ending.cutStep.contains(".ewk") || ending.cutStep.contains("commit marker"))
                ++m_endsInsideACommit;
        }
        checkLeftOver();
        // "none" means that the worker got through with its power on, "aimed" that the cut fell
        // into `step`, and "random" that it fell elsewhere. Without a step to aim at, any cut is
        // "random".
        return ending.cutStep.isEmpty() ? "none" : ending.cutStep == step ? "aimed" : "random";
    };

    // A start takes some twenty steps, a visit about thirty and a synchronisation a few hundred.
    int randomCuts = 0;
    int aimedCuts = 0;
    for (; randomCuts < cuts; ++randomCuts) {
        // The upper bound is excluded, so the power goes at operation 1 to 599.
        require(cutOnce(int(random.bounded(1, 600)), {}, {}) == "random",
                "A worker has done all its work before its power went.");
    }
    // Then each step that the work has taken is cut at least once. A step that few workers take, such as one
    // by which a start clears what a cut has left, needs a cut before that leaves it: every other attempt
    // cuts early, amid one of the steps after whose cut it was taken, and the next worker's start meets it.
    // That next worker goes on with the power going only amid the step: to the end of its start for a step
    // that only starts have taken, else through all its work, so that a step late in the work is met however
    // many steps come before it on a slow machine.
    constexpr int wholeWork = std::numeric_limits<int>::max();
    // Goes by index because cutOnce may append to stepsTaken meanwhile; steps that first turn up
    // here get their turn as well.
    for (qsizetype next = 0; next < stepsTaken.size(); ++next) {
        // A copy, since an append to the list may move its strings while cutOnce still uses this
        // one.
        const QString step = stepsTaken[next];
        // A step that has been cut already is passed over. Any cut into it ends the attempts, and
        // after 100 without one the run fails.
        for (int attempt = 0; !cutSteps.contains(step) && attempt < 100; ++attempt) {
            QString cut;
            if (attempt % 2 == 1) {
                cut = cutOnce(wholeWork, step, {}, !takenInTheWork.contains(step));
            } else {
                // Each of those steps in turn.
                QStringList before = after.values(step);
                // Fetched anew for each attempt, as the one before may have added to `after`.
                before.removeDuplicates();
                // Attempts 0, 2 and 4 give 0, 1 and 2 before the remainder, so with two candidates
                // they take the first, the second and the first again.
                const QString orElse = before.isEmpty() ? QString() : before[attempt / 2 % before.size()];
                cut = cutOnce(int(random.bounded(1, 600)), step, orElse);
            }
            // An attempt that ends in "none" counts for neither, so the sum printed below is the
            // number of cuts that happened.
            aimedCuts += cut == "aimed";
            randomCuts += cut == "random";
        }
        require(cutSteps.contains(step), "No cut has fallen into the step: " + step);
    }

    checkLastSynchronisation();

    std::printf("%d power cuts, %d at random steps and %d aimed at steps that none of those had fallen into; "
                "%d of them inside a write step of the data files. Each of the %lld steps of the work was "
                "cut:\n",
                randomCuts + aimedCuts, randomCuts, aimedCuts, m_endsInsideACommit, stepsTaken.size());
    for (auto step = cutSteps.cbegin(); step != cutSteps.cend(); ++step)
        std::printf("%6d  %s\n", step.value(), qPrintable(step.key()));
    std::printf(
        "%lld saved visits, each on the server once; %d edits and %d deletions stored, each there "
        "after every cut and in the practice at the end; %d photo files left unnamed by the cuts, none "
        "after the next start.\n",
        m_savedVisits.size(), m_changes.editsStored, m_changes.deletionsStored, m_unnamedPhotos);
}

// With a life span the worker must still be running when its time is up, and an earlier end is a
// failure. Without one it has to end by itself, and by a normal exit even after a power cut; its
// exit code is left to the caller through `succeeded`.
Supervisor::Ending Supervisor::runWorker(const QStringList &arguments,
                                         std::optional<std::chrono::milliseconds> lifeSpan)
{
    ++m_workers;
    QProcess worker;
    QEventLoop loop;
    QObject::connect(&worker, &QProcess::finished, &loop, &QEventLoop::quit);
    bool killed = false;
    const auto killLater = [&] {
        // With the worker as its context the timer dies with it, so it cannot fire into the locals
        // of a call that has returned.
        QTimer::singleShot(*lifeSpan, &worker, [&] {
            killed = true;
            worker.kill();
        });
    };
    // The time runs from the first output, so that a slow process start does not use it up.
    // Connected before the start to miss nothing, and for a single shot, as later output must not
    // set further timers.
    if (lifeSpan)
        QObject::connect(&worker, &QProcess::readyReadStandardOutput, &worker, killLater,
                         Qt::SingleShotConnection);
    // The worker's messages go straight to our own error output, while its standard output stays
    // in the pipe and is read below.
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QCoreApplication::applicationFilePath(),
                 QStringList{"--worker", m_dataDir.path(), "--server", m_server.address()} + arguments);
    require(worker.waitForStarted(), "A worker does not start.");
    // Runs until the worker has finished; the timer that kills it needs this loop to fire.
    loop.exec();

    require(killed || !lifeSpan, "A worker has ended by itself.");
    require(killed || worker.exitStatus() == QProcess::NormalExit, "A worker has crashed.");
    Ending ending;
    ending.succeeded = worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0;
    for (const QString &line :
         QString::fromUtf8(worker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // "# seen at start " must be tried before "# seen ", which it also begins with. The
        // numbers are the lengths of the prefixes: 6, 16 and 7.
        if (line.startsWith("# cut "))
            ending.cutStep = line.sliced(6);
        else if (line.startsWith("# seen at start "))
            ending.stepsTakenAtStart = line.sliced(16).split(';');
        else if (line.startsWith("# seen "))
            ending.stepsTaken = line.sliced(7).split(';');
        else
            hear(line);
    }
    return ending;
}

// Turns one line of a worker into a claim that all later checks hold the device and the server to.
// The claims outlive the worker, so a record stored by the first one is still looked for after the
// last.
void Supervisor::hear(const QString &line)
{
    const auto claim = [&](const QString &kind) { return line.startsWith(kind); };
    const auto visitIn = [&](const QString &kind) { return line.sliced(kind.size()).section(u'|', 0, 0); };
    const auto storeEdit = [&](QHash<QString, QString> &edits, const QString &kind) {
        // For a line made of the kind and "Besuch 3-1|new text", visitIn gives "Besuch 3-1" and
        // this gives "new text", later bars included. The kind itself must hold no bar. A later
        // edit of the same record replaces the earlier one, yet both are counted.
        edits[visitIn(kind)] = line.section(u'|', 1);
        ++m_changes.editsStored;
    };
    using namespace ChangeLines;
    if (claim(editedMemo)) {
        storeEdit(m_changes.memos, editedMemo);
    } else if (claim(editedPosition)) {
        storeEdit(m_changes.positionTexts, editedPosition);
    } else if (claim(deletingPosition)) {
        // Between this line and the one that reports the deletion as stored, the record may be
        // there or gone; checkWhole accepts both.
        m_changes.deletingPositions << visitIn(deletingPosition);
    } else if (claim(deletedPosition)) {
        m_changes.deletedPositions << visitIn(deletedPosition);
        ++m_changes.deletionsStored;
    } else if (claim(deletingPhoto)) {
        m_changes.deletingPhotos << visitIn(deletingPhoto);
    } else if (claim(deletedPhoto)) {
        m_changes.deletedPhotos << visitIn(deletedPhoto);
        ++m_changes.deletionsStored;
    } else {
        // Every line without a known prefix is taken for the name of a saved visit, so a worker
        // must print nothing else on its standard output.
        m_savedVisits << line;
    }
}

void Supervisor::checkLeftOver()
{
    // The checks load a model, which may finish or clear what it finds. They work on a copy, so
    // that the next worker meets the disk as this one left it.
    FakeFileStorage copy = copyOfDisk();
    // Has to come before checkDevice, whose start clears such files from the copy.
    m_unnamedPhotos += unnamedPhotoFiles(copy);
    checkDevice(copy, false);
}

FakeFileStorage Supervisor::copyOfDisk() const
{
    const DiskFileStorage disk(m_dataDir.path());
    FakeFileStorage copy;
    for (const QString &folder : {QString(), QString(DataFiles::folder)}) {
        // The top folder is listed as "." but its files are stored under their bare names, which
        // is how the code that reads the copy asks for them.
        for (const QString &name : disk.list(folder.isEmpty() ? "." : folder)) {
            const QString path = folder.isEmpty() ? name : folder + '/' + name;
            copy.files.insert(path, disk.read(path, std::numeric_limits<qint64>::max()).value());
        }
    }
    return copy;
}

int Supervisor::unnamedPhotoFiles(FileStorage &files)
{
    // Read without a start, which would clear them away. A commit that a start would finish counts as done.
    const QString path = DataFiles::row(DataFile::TreatmentImages).path();
    // With the commit marker there and a draft of acceptable size, a start would put the draft in
    // place of the file, so the names are read from the draft.
    const bool rollsForward = files.exists(QLatin1StringView(DataFiles::folder) + "/commit")
        && files.isFileOfAtMost(FileStorage::draftOf(path), FileStorage::largestDataFile);
    const auto bytes = files.read(rollsForward ? FileStorage::draftOf(path) : path);
    QSet<QString> named;
    // If the list cannot be decoded, no photo counts as named and every photo file is counted.
    if (const auto photos = amf::decode<Records<TreatmentImageVO>>(bytes.value_or(QByteArray()))) {
        for (const auto &photo : *photos)
            named << photo->fileName();
    }
    int unnamed = 0;
    for (const QString &name : files.list(DataFiles::folder)) {
        if (WendrixUtils::isPhotoFileName(name) && !named.contains(name))
            ++unnamed;
    }
    return unnamed;
}

// Loads the files as a start of the app would and checks the result against all claims so far.
// Loading may change `files`, so the callers pass a copy of the disk.
void Supervisor::checkDevice(FileStorage &files, bool wantsNothingPending)
{
    SettingsStore settings(files);
    // The login may be missing until it has been seen once; from then on every later worker must
    // leave it in place.
    require(!m_registered || settings.value(Model::KEY_INITIAL_LOGIN).toBool(),
            "The settings have lost a value.");
    m_registered = settings.value(Model::KEY_INITIAL_LOGIN).toBool();
    HurriedDevice device(files, settings);
    Model model(device.platform());
    model.loadAllLocalData();
    require(!model.alert.current(), "A data file is damaged.");
    require(allHaveTheirParent(model.patients, &PatientVO::customerId, model.customers)
                && allHaveTheirParent(model.treatments, &TreatmentVO::customerId, model.customers)
                && allHaveTheirParent(model.treatments, &TreatmentVO::patientId, model.patients)
                && allHaveTheirParent(model.treatmentPositions, &TreatmentPositionVO::treatmentId,
                                      model.treatments)
                && allHaveTheirParent(model.treatmentImages, &TreatmentImageVO::treatmentId, model.treatments)
                && allHaveTheirParent(model.cash, &CashVO::customerId, model.customers),
            "A record points at a missing parent.");

    const Visits visits = visitsOf(
        model, [](const auto &list) -> const auto & { return list.source(); });
    require(!visits.customers.contains(Placeholders::customerName)
                && !visits.patients.contains(Placeholders::patientName),
            "A placeholder stands for a missing parent.");
    visits.checkNoneTwice();
    // A payment may have left the device after its upload, so it is looked for in the practice as
    // well.
    const auto uploadedCash = byName(m_server.practice().cash, &CashVO::receiptNo);
    for (const QString &name : std::as_const(m_savedVisits)) {
        visits.checkWhole(name, m_changes);
        require(visits.cash.contains(name) || uploadedCash.contains(name), name + " has lost its payment.");
    }
    // A photo is stored once its record is, saved or not; the device keeps the file after the upload. One
    // that is being deleted may have lost its file before its record.
    for (const auto *photo : visits.photos) {
        if (!isOfAVisit(photo->description) || m_changes.deletingPhotos.contains(photo->description))
            continue;
        // The picture must end with the name of its visit, which shows a file that was cut short
        // or belongs to another photo.
        const auto file = files.read(*WendrixUtils::photoPath(*photo), WendrixUtils::largestPhotoFile);
        require(file && file->endsWith(photo->description.toUtf8()),
                photo->description + " has a photo without its picture.");
    }

    checkDeviceAgainstServer(model);

    WendrixUtils::getSynchronizeData();
    // Pending changes are normal after a kill; the list has to be empty only after the last
    // synchronisation.
    require(!wantsNothingPending || model.synchronizeData.source().empty(), "Changes are still pending.");
}

void Supervisor::checkDeviceAgainstServer(const Model &model)
{
    const Practice &practice = m_server.practice();
    checkAgrees(practice.customers, model.customers, &CustomerVO::name, &CustomerVO::memo);
    // Kinds whose text the workers do not edit pass their name a second time, so the comparison of
    // the edited text adds nothing for them.
    checkAgrees(practice.patients, model.patients, &PatientVO::name, &PatientVO::name);
    checkAgrees(practice.treatments, model.treatments, &TreatmentVO::treatmentType,
                &TreatmentVO::treatmentType);
    checkAgrees(practice.treatmentPositions, model.treatmentPositions, &TreatmentPositionVO::name,
                &TreatmentPositionVO::description);
    checkAgrees(practice.treatmentImages, model.treatmentImages, &TreatmentImageVO::description,
                &TreatmentImageVO::description);
    checkAgrees(practice.schedules, model.schedules, &ScheduleVO::name, &ScheduleVO::name);
    // A photo takes its key only once its file is in the practice.
    for (const auto &photo : model.treatmentImages.source()) {
        require(!isOfAVisit(photo->description) || photo->changed || photo->deleted
                    || practice.photoFiles.contains(photo->fileName()),
                photo->description + ": a photo waits for no upload, but the practice lacks its file.");
    }
}

// This worker gets no visits and no limit to its life, and must end with exit code 0. The order
// matters: the server is compared last, when the device has been shown to have nothing left to
// send.
void Supervisor::checkLastSynchronisation()
{
    require(runWorker({}, std::nullopt).succeeded, "The last synchronisation has failed.");
    DiskFileStorage files(m_dataDir.path());
    // Counted on the disk itself: the worker has been through a complete start, which should have
    // cleared every such file.
    require(unnamedPhotoFiles(files) == 0, "A photo file that no photo names is left after a start.");
    FakeFileStorage copy = copyOfDisk();
    checkDevice(copy, true);
    checkServer();
}

void Supervisor::checkServer()
{
    const Practice &practice = m_server.practice();
    // The lists of the practice are plain records already, so they are passed through as they are,
    // where the model's need source().
    const Visits visits = visitsOf(practice, std::identity());
    visits.checkNoneTwice();
    for (const QString &name : std::as_const(m_savedVisits)) {
        visits.checkWhole(name, m_changes);
        // On the device a payment may be missing once it is uploaded; here it must be there
        // exactly once. The customer can be dereferenced because checkWhole has just required it.
        require(visits.cash.count(name) == 1
                    && visits.cash.value(name)->customerId == visits.customers.value(name)->customerId,
                name + " is not booked exactly once.");
        const TreatmentImageVO *photo = visits.photos.value(name);
        // No photo, or one flagged as deleted, needs no picture. For the others a missing file
        // gives empty bytes, which do not end with the name and so fail.
        require(!photo || photo->deleted
                    || practice.photoFiles.value(photo->fileName()).endsWith(name.toUtf8()),
                name + " lacks its picture.");
    }
    for (const auto &photo : practice.treatmentImages) {
        require(!photo->deleted || !practice.photoFiles.contains(photo->fileName()),
                photo->description + ": the practice keeps the file of a deleted photo.");
    }
}
