#include "killtest/Supervisor.h"

#include "killtest/Worker.h"
#include "model/Placeholders.h"
#include "utils/PendingChanges.h"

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
        checkDevice(false);
    }
    require(runWorker({}, std::nullopt), "The last synchronisation has failed.");
    checkDevice(true);
    checkServer();
    std::printf("%d kills, %d of them inside a write step; %lld saved visits, each on the server once.\n",
                kills, m_killsInsideACommit, m_savedVisits.size());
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

void Supervisor::checkDevice(bool wantsNothingPending)
{
    HurriedDevice device(m_dataDir.path());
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
