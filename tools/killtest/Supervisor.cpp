#include "killtest/Supervisor.h"

#include "amf/Codec.h"
#include "killtest/Worker.h"
#include "model/Placeholders.h"
#include "platform/desktop/DiskFileStorage.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

void require(bool condition, const QString &otherwise)
{
    if (!condition)
        qFatal("%s", qPrintable(otherwise));
}

template <class T>
QMultiHash<QString, const T *> byName(const Records<T> &records, QString T::*name)
{
    QMultiHash<QString, const T *> named;
    for (const auto &record : records)
        named.insert((*record).*name, record.get());
    return named;
}

/// The records of the device or of the server, by the name of their visit.
struct Visits
{
    /// Each record once, and each pointing at the others of the same visit.
    void checkWhole(const QString &name) const
    {
        const auto only = [&](const auto &records) -> const auto &
        {
            require(records.count(name) == 1,
                    QString("%1 has a record %2 times.").arg(name).arg(records.count(name)));
            return *records.value(name);
        };
        const double customerId = only(customers).customerId;
        const TreatmentVO &treatment = only(treatments);
        only(appointments);
        require(only(patients).customerId == customerId && treatment.customerId == customerId
                    && treatment.patientId == only(patients).patientId
                    && only(positions).treatmentId == treatment.treatmentId
                    && only(photos).treatmentId == treatment.treatmentId,
                name + " has a record that points at the wrong parent.");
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
    return {byName(recordsOf(holder.customers), &CustomerVO::name),
            byName(recordsOf(holder.patients), &PatientVO::name),
            byName(recordsOf(holder.treatments), &TreatmentVO::treatmentType),
            byName(recordsOf(holder.treatmentPositions), &TreatmentPositionVO::name),
            byName(recordsOf(holder.treatmentImages), &TreatmentImageVO::description),
            byName(recordsOf(holder.schedules), &ScheduleVO::name),
            byName(recordsOf(holder.cash), &CashVO::receiptNo)};
}

template <class Child, class Parent>
bool allHaveTheirParent(const RecordList<Child> &children, double Child::*reference,
                        const RecordList<Parent> &parents)
{
    return std::all_of(children.source().begin(), children.source().end(), [&](const auto &child) {
        return (*child).*reference == NO_KEY || parents.find((*child).*reference);
    });
}

} // namespace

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
        runWorker({"--visits", QString("Besuch %1-").arg(kill)},
                  std::chrono::milliseconds(random.bounded(400)));
        if (!QDir(m_dataDir.filePath(DataFiles::folder)).entryList({"*.new", "commit"}).isEmpty())
            ++m_killsInsideACommit;
        DiskFileStorage files(m_dataDir.path());
        m_unnamedPhotos += unnamedPhotoFiles(files);
        checkDevice(files, false);
    }
    require(runWorker({}, std::nullopt), "The last synchronisation has failed.");
    DiskFileStorage files(m_dataDir.path());
    require(unnamedPhotoFiles(files) == 0, "A photo file that no photo names is left after a start.");
    checkDevice(files, true);
    checkServer();
    std::printf("%d kills, %d of them inside a write step; %lld saved visits, each on the server once; "
                "%d photo files left unnamed by the kills, none after the next start.\n",
                kills, m_killsInsideACommit, m_savedVisits.size(), m_unnamedPhotos);
}

void Supervisor::runPowerCuts(int cuts, quint32 seed)
{
    QRandomGenerator random(seed);
    FakeFileStorage storage;
    // Its values are on the disk once they are set.
    FakeKeyValueStore settings;
    // What the cuts fell into, by the step of a write of the data files.
    QMap<QString, int> insideAWrite;
    int photoCuts = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        // A start takes some twenty steps, a visit about thirty and a synchronisation a few hundred.
        storage.cutAt(int(random.bounded(1, 400)), random.generate());
        {
            Worker worker(storage, settings, m_server.address());
            worker.work(
                QString("Besuch %1-").arg(cut), [&] { return storage.hasBroken(); },
                [&](const QString &name) { m_savedVisits << name; });
        }
        const FakeFileStorage::Operation at = storage.cutOperation();
        require(!at.kind.isEmpty(), "A worker has stopped before its power went.");
        const QString folder = QLatin1StringView(DataFiles::folder) + u'/';
        const bool inCommit =
            std::any_of(storage.files.keyBegin(), storage.files.keyEnd(),
                        [&](const auto &path) { return path.endsWith(".new") || path == folder + "commit"; });
        if (at.path.contains(".jpg"))
            ++photoCuts;
        else if (inCommit || at.path.endsWith(".new") || at.path == folder + "commit")
            ++insideAWrite[at.kind];

        storage.powerOn();
        m_unnamedPhotos += unnamedPhotoFiles(storage);
        FakeFileStorage copy = storage;
        checkDevice(copy, false);
    }
    Worker last(storage, settings, m_server.address());
    require(last.synchronize(), "The last synchronisation has failed.");
    require(unnamedPhotoFiles(storage) == 0, "A photo file that no photo names is left after a start.");
    checkDevice(storage, true);
    checkServer();

    int inside = 0;
    QStringList steps;
    for (auto step = insideAWrite.cbegin(); step != insideAWrite.cend(); ++step) {
        inside += step.value();
        steps << QString("%1 %2").arg(step.value()).arg(step.key());
    }
    for (const char *step : {"write", "rename", "remove", "sync"})
        require(insideAWrite.value(step) > 0,
                QString("No cut has fallen into a %1 of a write step.").arg(step));
    std::printf(
        "%d power cuts, %d of them inside a write step (%s), %d inside the writing of a photo; %lld "
        "saved visits, each on the server once; %d photo files left unnamed by the cuts, none after the "
        "next start.\n",
        cuts, inside, qPrintable(steps.join(", ")), photoCuts, m_savedVisits.size(), m_unnamedPhotos);
}

bool Supervisor::runWorker(const QStringList &arguments, std::optional<std::chrono::milliseconds> lifeSpan)
{
    QProcess worker;
    QEventLoop loop;
    QObject::connect(&worker, &QProcess::finished, &loop, &QEventLoop::quit);
    bool killed = false;
    const auto killLater = [&] {
        QTimer::singleShot(*lifeSpan, &worker, [&] {
            killed = true;
            worker.kill();
        });
    };
    if (lifeSpan)
        QObject::connect(&worker, &QProcess::readyReadStandardOutput, &worker, killLater,
                         Qt::SingleShotConnection);
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(QCoreApplication::applicationFilePath(),
                 QStringList{"--worker", m_dataDir.path(), "--server", m_server.address()} + arguments);
    require(worker.waitForStarted(), "A worker does not start.");
    loop.exec();

    require(killed || !lifeSpan, "A worker has ended by itself.");
    m_savedVisits << QString::fromUtf8(worker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0;
}

int Supervisor::unnamedPhotoFiles(FileStorage &files)
{
    // Read without a start, which would clear them away. A commit that a start would finish counts as done.
    const QString path = DataFiles::row(DataFile::TreatmentImages).path();
    const bool rollsForward = files.exists(QLatin1StringView(DataFiles::folder) + "/commit")
        && files.isFile(path + ".new", FileStorage::largestDataFile);
    const auto bytes = files.read(rollsForward ? path + ".new" : path);
    QSet<QString> named;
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

void Supervisor::checkDevice(FileStorage &files, bool wantsNothingPending)
{
    // The notes of a run go to the next worker, not to the check.
    FakeKeyValueStore settings;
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
    const auto uploadedCash = byName(m_server.practice().cash, &CashVO::receiptNo);
    for (const QString &name : std::as_const(m_savedVisits)) {
        visits.checkWhole(name);
        require(visits.cash.contains(name) || uploadedCash.contains(name), name + " has lost its payment.");
    }

    WendrixUtils::getSynchronizeData();
    require(!wantsNothingPending || model.synchronizeData.source().empty(), "Changes are still pending.");
}

void Supervisor::checkServer()
{
    const Practice &practice = m_server.practice();
    const Visits visits = visitsOf(practice, std::identity());
    for (const QString &name : std::as_const(m_savedVisits)) {
        visits.checkWhole(name);
        require(visits.cash.count(name) == 1
                    && visits.cash.value(name)->customerId == visits.customers.value(name)->customerId,
                name + " is not booked exactly once.");
        require(practice.photoFiles.value(visits.photos.value(name)->fileName()).endsWith(name.toUtf8()),
                name + " lacks its picture.");
    }
}
