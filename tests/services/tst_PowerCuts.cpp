#include "platform/SettingsStore.h"
#include "platform/desktop/DiskFileStorage.h"
#include "support/SyncFixture.h"
#include "utils/PhotoFiles.h"
#include "views/camera/CameraView.h"
#include "views/login/Account.h"
#include "vo/Keys.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

/// Days on a farm, step by step, on a device whose power a test can cut. Each step ends when its writes have
/// run. Each day's records have their own names.
struct Farm : SyncFixture
{
    enum Step { Visit, Photo, Booking, Edit, Synchronisation, steps };
    static constexpr const char *stepNames[steps] = {"visit", "photo", "booking", "edit", "synchronisation"};

    /// The settings lie on the device's disk, as the app keeps them: the fake one, or `disk` where given.
    explicit Farm(FileStorage *disk = nullptr)
    {
        device.disk = disk;
        device.keyValues = &m_settings.emplace(storage());
        restart();
        logIn();
        synchronized = synchronize();
    }

    /// The steps of a day that were stored before the power went, which are all when it does not go.
    /// `told`, given after each step, says whether the app told the user that it could not store it.
    QList<Step> work(int day, const std::function<bool(Step)> &told = {})
    {
        m_day = QString::number(day);
        QList<Step> stored;
        for (int step = 0; step < steps && !device.power.isCut(); ++step) {
            const bool taken = take(Step(step)) && !device.power.isCut();
            if (!(told && told(Step(step))) && taken)
                stored << Step(step);
        }
        return stored;
    }

    QString customerName() const { return "Hof " + m_day; }
    QString photoName() const { return "Wunde " + m_day; }
    double amount() const { return 10 + m_day.toInt() / 100.0; }

    std::shared_ptr<CustomerVO> customer() const
    {
        const auto &all = model->customers.source();
        const auto found =
            std::find_if(all.begin(), all.end(), [&](auto &each) { return each->name == customerName(); });
        return found == all.end() ? nullptr : *found;
    }

    /// Ends the app where the power went, and starts it again on what the disk has kept.
    void powerOnAndRestart()
    {
        services.reset();
        model.reset();
        device.power.powerOn();
        m_settings.emplace(storage());
        restart();
    }

    FileStorage &storage() { return device.disk ? *device.disk : device.power; }
    const FileStorage &storage() const
    {
        return device.disk ? *device.disk : static_cast<const FileStorage &>(device.power);
    }

    /// As the user takes one on the camera screen, of the treatment.
    void takePhoto(const std::shared_ptr<TreatmentVO> &treatment, const QString &description)
    {
        model->setCurrentTreatment(treatment);
        CameraView view;
        view.activate();
        view.takePhoto();
        emit device.camera.pictureDelivered(jpeg());
        waitUntil([&] { return !view.capture()->isLoading(); });
        view.capture()->description->edit(description);
        view.save();
        run();
    }

    /// Photo files and drafts in the data folder that no photo names, and photos made here without a file.
    QStringList strayPhotoFiles() const
    {
        QSet<QString> named;
        QStringList stray;
        for (const auto &photo : model->treatmentImages.source()) {
            named << photo->fileName();
            if (photo->description.startsWith("Wunde ") && !WendrixUtils::isShowablePhotoFile(*photo))
                stray << "no file for " + photo->fileName();
        }
        for (const QString &name : storage().list("Wendrix")) {
            if (WendrixUtils::isPhotoFileName(name) && !named.contains(name))
                stray << name;
        }
        return stray;
    }

    bool synchronized = false;

private:
    bool take(Step step)
    {
        switch (step) {
        case Visit:
            recordVisit();
            break;
        case Photo:
            takePhoto();
            break;
        case Booking:
            makeOnDevice(model->cash, [&](CashVO &made) {
                made.customerId = customer()->customerId;
                made.amount = amount();
            });
            model->saveLocalCash();
            break;
        case Edit:
            customer()->set(&CustomerVO::mobile, "0171 " + m_day);
            customer()->changed = true;
            model->saveLocalCustomers();
            break;
        case Synchronisation:
            return synchronize();
        case steps:
            break;
        }
        run();
        return true;
    }

    void recordVisit()
    {
        const auto made =
            makeOnDevice(model->customers, [&](CustomerVO &made) { made.name = customerName(); });
        const auto patient = makeOnDevice(model->patients, [&](PatientVO &patient) {
            patient.customerId = made->customerId;
            patient.name = "Bella";
        });
        const auto treatment = makeOnDevice(model->treatments, [&](TreatmentVO &treatment) {
            treatment.customerId = made->customerId;
            treatment.patientId = patient->patientId;
            treatment.treatmentType = "Klauenpflege";
            treatment.treatmentDate = device.clock.now();
        });
        makeOnDevice(model->treatmentPositions, [&](TreatmentPositionVO &line) {
            line.treatmentId = treatment->treatmentId;
            line.name = customerName();
            line.basePrice = 12.34;
        });
        model->saveLocalCustomers();
        model->saveLocalPatients();
        model->saveLocalTreatments();
        model->saveLocalTreatmentPositions();
    }

    /// Of the day's treatment.
    void takePhoto()
    {
        for (const auto &treatment : model->treatments.source()) {
            if (treatment->customerId == customer()->customerId)
                takePhoto(treatment, photoName());
        }
    }

    QString m_day;
    std::optional<SettingsStore> m_settings;
};

template <class T, class Test>
qsizetype countOf(const Records<T> &records, Test test)
{
    return std::count_if(records.begin(), records.end(), [&](const auto &record) { return test(*record); });
}

/// The records of a farm's day, counted among the device's or the practice's; a photo flagged deleted does
/// not count.
struct DayRecords
{
    Farm &farm;

    template <class T>
    qsizetype customers(const Records<T> &records) const
    {
        return countOf(records, [&](auto &each) { return each.name == farm.customerName(); });
    }
    template <class T>
    qsizetype photos(const Records<T> &records) const
    {
        return countOf(records,
                       [&](auto &each) { return each.description == farm.photoName() && !each.deleted; });
    }
    template <class T>
    qsizetype bookings(const Records<T> &records) const
    {
        return countOf(records, [&](auto &each) { return each.amount == farm.amount(); });
    }

    struct Kept
    {
        qsizetype customers = 0;
        qsizetype photos = 0;
        qsizetype bookings = 0;
    };

    /// Starts the app again on what the disk kept of the day's work, and checks what it finds: no alert, no
    /// photo file that no photo names, each record once at most, one of each step stored, and the edit where
    /// it was stored. A booking leaves the device once the practice has it, which knows it again if it comes
    /// twice.
    void restartAndCheck(const std::function<bool(Farm::Step)> &has, int day, const QString &where,
                         Kept &kept) const
    {
        farm.powerOnAndRestart();
        QVERIFY2(farm.takeAlerts().isEmpty(), qPrintable(where));
        QVERIFY2(farm.strayPhotoFiles().isEmpty(),
                 qPrintable(where + ": " + farm.strayPhotoFiles().join(", ")));
        const Practice &practice = farm.practice;
        kept.customers = customers(farm.model->customers.source());
        kept.photos = photos(farm.model->treatmentImages.source());
        QVERIFY2(bookings(farm.model->cash.source()) <= 1 && bookings(practice.cash) <= 1, qPrintable(where));
        kept.bookings = bookings(farm.model->cash.source()) || bookings(practice.cash);
        QVERIFY2(kept.customers <= 1 && kept.customers >= has(Farm::Visit), qPrintable(where));
        QVERIFY2(kept.photos <= 1 && kept.photos >= has(Farm::Photo), qPrintable(where));
        QVERIFY2(kept.bookings >= has(Farm::Booking), qPrintable(where));
        QVERIFY2(!has(Farm::Edit) || farm.customer()->mobile == "0171 " + QString::number(day),
                 qPrintable(where));
    }
};

QStringList photoFilesOn(const FakeFileStorage &files)
{
    QStringList names = files.list("Wendrix");
    names.removeIf([](const QString &name) { return !WendrixUtils::isPhotoFileName(name); });
    names.sort();
    return names;
}

bool isAccessFault(const QString &alert)
{
    return alert.startsWith("Zugriffsfehler:");
}

/// The data files' or settings' failure, or the camera screen's of its photo file.
bool isStorageFault(const QString &alert)
{
    return isAccessFault(alert) || alert.startsWith("Fehler beim Speichern:");
}

/// A small disk of the process's own: a tmpfs in a mount namespace of the test's thread, which goes with the
/// process however it ends. Only where the tests run as root.
class SmallDisk
{
public:
    static constexpr qint64 pageSize = 4096;

    SmallDisk()
    {
        if (::geteuid() != 0 || !m_folder.isValid() || ::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        m_mounted = ::mount("tmpfs", qPrintable(path()), "tmpfs", 0, "size=8m,mode=0700") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(qPrintable(path()), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }

    /// A file beside the app's folder takes all the room but about `room` bytes.
    bool leaveRoom(qint64 room)
    {
        struct statvfs state = {};
        if (::statvfs(qPrintable(path()), &state) != 0)
            return false;
        const qint64 free = qint64(state.f_bavail) * qint64(state.f_frsize);
        QFile filler(path() + "/filler");
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const QByteArray page(pageSize, 'x');
        for (qint64 written = 0; written + room < free; written += pageSize) {
            if (filler.write(page) != pageSize)
                break;
        }
        filler.close();
        return true;
    }

    void makeRoom() { QFile::remove(path() + "/filler"); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

} // namespace

class TestPowerCuts : public QObject
{
    Q_OBJECT

    /// A day of work on a disk that fills up amid it and stays full until `makeRoom` has been called. Each
    /// step that could not store what it was for says so, a synchronisation once; whatever was not said to
    /// have failed is there at the start after room was made, and the next synchronisation brings the day to
    /// the practice once, every photo with its file. Adds the steps that said so to `failedSteps`.
    static void workOnAFillingDisk(Farm &farm, int day, const std::function<void()> &makeRoom,
                                   int *failedSteps = nullptr)
    {
        QStringList alerts;
        int toldSteps = 0;
        bool toldOnce = true;
        const QList<Farm::Step> stored = farm.work(day, [&](Farm::Step step) {
            const QStringList told = farm.takeAlerts();
            alerts << told;
            // The camera screen writes when it opens and when it stores: two taps, each told.
            toldOnce &=
                step != Farm::Synchronisation || std::count_if(told.begin(), told.end(), isAccessFault) <= 1;
            toldSteps += !told.isEmpty();
            return !told.isEmpty();
        });
        if (failedSteps)
            *failedSteps += toldSteps;
        const auto has = [&](Farm::Step step) { return stored.contains(step); };
        const QString where = QString("Disk filled up on day %1, after the %2 was stored: %3")
                                  .arg(day)
                                  .arg(stored.isEmpty() ? "start" : Farm::stepNames[stored.back()])
                                  .arg(alerts.join(", "));
        // Every step is stored, or says that it could not store, and nothing else; a synchronisation once.
        QVERIFY2(stored.size() + toldSteps == Farm::steps && toldOnce
                     && std::all_of(alerts.begin(), alerts.end(), isStorageFault),
                 qPrintable(where));

        // The settings are read anew, as at any start.
        makeRoom();
        const Practice &practice = farm.practice;
        const DayRecords records{farm};
        DayRecords::Kept kept;
        records.restartAndCheck(has, day, where, kept);
        if (QTest::currentTestFailed())
            return;
        // A synchronisation said to be done has left nothing to send, and its keys and dates on the disk.
        QVERIFY2(!has(Farm::Synchronisation) || farm.pendingEntries() == 0, qPrintable(where));

        // Every other day the user deletes the photo that is still to be sent, as the photo viewer lets
        // one: it leaves the practice too, if the practice has it.
        const auto &allPhotos = farm.model->treatmentImages.source();
        const auto unsent = std::find_if(allPhotos.begin(), allPhotos.end(), [&](const auto &each) {
            return each->description == farm.photoName() && Keys::isTemporaryKey(each->imageId);
        });
        qsizetype photosLeft = kept.photos;
        if (day % 2 && unsent != allPhotos.end()) {
            (*unsent)->removeItem();
            farm.run();
            photosLeft = records.photos(farm.model->treatmentImages.source());
        }

        QVERIFY2(farm.synchronize(), qPrintable(where + ": " + farm.takeAlerts().join(", ")));
        QVERIFY2(farm.pendingEntries() == 0, qPrintable(where));
        QVERIFY2(farm.strayPhotoFiles().isEmpty(), qPrintable(where));
        QVERIFY2(records.customers(practice.customers) == kept.customers, qPrintable(where));
        QVERIFY2(records.photos(practice.treatmentImages) == photosLeft, qPrintable(where));
        for (const auto &photo : practice.treatmentImages) {
            QVERIFY2(photo->deleted || !practice.photoFiles.value(photo->fileName()).isEmpty(),
                     qPrintable(where));
        }
        QVERIFY2(records.bookings(practice.cash) == kept.bookings, qPrintable(where));
    }

private slots:
    /// Day after day, the power goes amid each step of the storage in turn. Whatever was stored before
    /// stays, nothing is there twice, every file loads, no photo file is left that no photo names, and the
    /// next synchronisation brings the day to the practice once.
    void dayOfWorkOutlivesACutAtEveryStep()
    {
        Farm farm;
        QVERIFY(farm.synchronized);
        int operations = 0;
        farm.device.power.cutAt(1 << 30, 0, [&](const PowerCutStorage::Operation &) { return ++operations; });
        QCOMPARE(farm.work(0).size(), Farm::steps);
        farm.powerOnAndRestart();
        QVERIFY(operations > 50);

        // Each step twice: once where the cut keeps or loses each change on its own, once where it keeps only
        // the newest.
        for (int day = 1; day <= operations * 2; ++day) {
            const int cut = (day + 1) / 2;
            farm.device.power.cutAt(cut, quint32(day % 2 ? 3 * day : 3 * day + 2));
            const QList<Farm::Step> stored = farm.work(day);
            QVERIFY(farm.device.power.isCut());
            const auto has = [&](Farm::Step step) { return stored.contains(step); };
            const PowerCutStorage::Operation at = *farm.device.power.cutOperation();
            const QString where =
                QString("Cut amid step %1 of the storage, %2 %3, after the %4 was stored")
                    .arg(cut)
                    .arg(QStringList{"write", "rename", "remove", "sync", "make folder"}[at.kind], at.path)
                    .arg(stored.isEmpty() ? "start" : Farm::stepNames[stored.back()]);

            // What had been stored is there, and what was being stored may be.
            const Practice &practice = farm.practice;
            const DayRecords records{farm};
            DayRecords::Kept kept;
            records.restartAndCheck(has, day, where, kept);
            if (QTest::currentTestFailed())
                return;

            QVERIFY2(farm.synchronize(), qPrintable(where + ": " + farm.takeAlerts().join(", ")));
            QCOMPARE(farm.pendingEntries(), 0);
            QVERIFY2(farm.strayPhotoFiles().isEmpty(), qPrintable(where));

            // The practice has each record once, and whatever the device had.
            QCOMPARE(records.customers(practice.customers), kept.customers);
            QCOMPARE(countOf(practice.treatmentPositions,
                             [&](auto &each) { return each.name == farm.customerName(); }),
                     kept.customers);
            QCOMPARE(records.photos(practice.treatmentImages), kept.photos);
            for (const auto &photo : practice.treatmentImages) {
                if (photo->description == farm.photoName())
                    QVERIFY2(!practice.photoFiles.value(photo->fileName()).isEmpty(), qPrintable(where));
            }
            QCOMPARE(records.bookings(practice.cash), kept.bookings);
            if (has(Farm::Edit)) {
                QCOMPARE((*std::find_if(practice.customers.begin(), practice.customers.end(),
                                        [&](auto &each) { return each->name == farm.customerName(); }))
                             ->mobile,
                         "0171 " + QString::number(day));
            }
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(where));
        }
    }

    /// Day after day, the practice deletes a treatment of which the device holds a photo that it has not
    /// sent, and the power goes amid each step of the synchronisation that brings the deletion in turn. The
    /// photo's file stays on the device for good, and the user is told, if not before the cut, then at the
    /// start after it, or at the end of the next synchronisation.
    void unsentPhotoAndItsNoteOutliveACutAtEveryStep()
    {
        Farm farm;
        QVERIFY(farm.synchronized);
        int operations = 0;
        for (int day = 0; day <= operations; ++day) {
            const double key = 1000 + day;
            farm.addOnServer(farm.practice.customers, key, [&](CustomerVO &made) { made.name = "Hof Berg"; });
            farm.addOnServer(farm.practice.patients, key, [&](PatientVO &made) { made.customerId = key; });
            const auto treatment = farm.addOnServer(farm.practice.treatments, key, [&](TreatmentVO &made) {
                made.customerId = made.patientId = key;
                made.treatmentType = "Klauenpflege";
                made.treatmentDate = farm.device.clock.now();
            });
            QVERIFY(farm.synchronize());
            const QString description = "Wunde " + QString::number(day);
            farm.takePhoto(farm.model->treatments.find(key), description);
            const auto photo = farm.model->treatmentImages.source().back();
            QCOMPARE(photo->description, description);
            const QString file = "Wendrix/" + photo->fileName();
            treatment->deleted = true;
            farm.server.touch(*treatment);

            if (day == 0)
                farm.device.power.cutAt(1 << 30, 0,
                                        [&](const PowerCutStorage::Operation &) { return ++operations; });
            else
                farm.device.power.cutAt(day, quint32(day));
            // Without photos, so that the photo is not sent first.
            const bool synchronized = farm.synchronize(SyncFixture::Photos::No);
            QVERIFY(synchronized || day > 0);
            QStringList alerts = farm.takeAlerts();
            const QString where = QString("Cut amid step %1 of the synchronisation, %2")
                                      .arg(day)
                                      .arg(day ? farm.device.power.cutOperation()->path : "none");
            farm.powerOnAndRestart();
            alerts << farm.takeAlerts();
            QVERIFY2(farm.device.files.files.contains(file), qPrintable(where));
            const auto told = [&] {
                return std::any_of(alerts.begin(), alerts.end(), [&](const QString &alert) {
                    return alert.startsWith("Nicht gesendete Daten:") && alert.contains(photo->fileName());
                });
            };
            const bool kept = std::any_of(farm.model->treatmentImages.source().begin(),
                                          farm.model->treatmentImages.source().end(),
                                          [&](const auto &each) { return each->description == description; });
            QVERIFY2(told() || kept, qPrintable(where + ": " + alerts.join(", ")));

            QVERIFY2(farm.synchronize(SyncFixture::Photos::No), qPrintable(where));
            alerts << farm.takeAlerts();
            QVERIFY2(told(), qPrintable(where + ": " + alerts.join(", ")));
            farm.restart();
            QVERIFY2(farm.takeAlerts().isEmpty() && farm.device.files.files.contains(file),
                     qPrintable(where));
        }
        QVERIFY(operations > 20);
    }

    void photoFileGoesOnlyWithItsRecord_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"deleted before it was sent", "deleted once sent", "deleted in the practice",
                                "gone with its treatment"})
            QTest::newRow(way) << QString(way);
    }

    /// However a photo leaves the device, the power may go amid each step of its going in turn: the photo
    /// that the next start finds has its picture, no file is left that no photo names, and the next
    /// synchronisation ends what was begun.
    void photoFileGoesOnlyWithItsRecord()
    {
        QFETCH(QString, way);
        int operations = 0;
        for (int cut = 0; cut <= operations; ++cut) {
            Farm farm;
            QVERIFY(farm.synchronized);
            const double key = 1000;
            const Instant now = farm.device.clock.now();
            farm.addOnServer(farm.practice.customers, key, [&](CustomerVO &made) { made.name = "Hof Berg"; });
            farm.addOnServer(farm.practice.patients, key, [&](PatientVO &made) { made.customerId = key; });
            farm.addOnServer(farm.practice.treatments, key, [&](TreatmentVO &made) {
                made.customerId = made.patientId = key;
                made.treatmentType = "Klauenpflege";
                made.treatmentDate = made.entryDate = now - 24h;
            });
            QVERIFY(farm.synchronize());
            farm.takePhoto(farm.model->treatments.find(key), "Wunde 1");
            const auto photo = farm.model->treatmentImages.source().back();
            QCOMPARE(photo->description, "Wunde 1");
            if (way != "deleted before it was sent")
                QVERIFY(farm.synchronize());
            const auto inPractice =
                std::find_if(farm.practice.treatmentImages.begin(), farm.practice.treatmentImages.end(),
                             [](const auto &each) { return each->description == "Wunde 1"; });
            QCOMPARE(inPractice != farm.practice.treatmentImages.end(), way != "deleted before it was sent");
            const QString file = "Wendrix/" + photo->fileName();
            QVERIFY(farm.device.files.files.contains(file));
            if (way == "deleted once sent") {
                photo->removeItem();
                farm.run();
                QVERIFY(farm.device.files.files.contains(file));
            } else if (way == "deleted in the practice") {
                (*inPractice)->deleted = true;
                farm.server.touch(**inPractice);
            } else if (way == "gone with its treatment") {
                farm.practice.office->exportPeriod = 6;
                farm.device.clock.setNow(now + 365 * 24h);
            }

            if (cut == 0)
                farm.device.power.cutAt(1 << 30, 0,
                                        [&](const PowerCutStorage::Operation &) { return ++operations; });
            else
                farm.device.power.cutAt(cut, quint32(cut));
            if (way == "deleted before it was sent") {
                photo->removeItem();
                farm.run();
            } else {
                QVERIFY(farm.synchronize() || cut > 0);
            }
            const QString where = QString("Cut amid step %1, %2")
                                      .arg(cut)
                                      .arg(cut ? farm.device.power.cutOperation()->path : "none");
            farm.powerOnAndRestart();
            farm.takeAlerts();
            QVERIFY2(farm.strayPhotoFiles().isEmpty(),
                     qPrintable(where + ": " + farm.strayPhotoFiles().join(", ")));
            const auto isOnDevice = [&] {
                return std::any_of(
                    farm.model->treatmentImages.source().begin(), farm.model->treatmentImages.source().end(),
                    [](const auto &each) { return each->description == "Wunde 1" && !each->deleted; });
            };
            // Only the user's own deletion may be lost with the power, and then the photo is kept whole.
            const bool keptByTheCut = way == "deleted before it was sent" && isOnDevice();

            QVERIFY2(farm.synchronize(), qPrintable(where + ": " + farm.takeAlerts().join(", ")));
            farm.takeAlerts();
            QVERIFY2(isOnDevice() == keptByTheCut, qPrintable(where));
            QVERIFY2(farm.device.files.files.contains(file) == keptByTheCut, qPrintable(where));
            QVERIFY2(farm.strayPhotoFiles().isEmpty(), qPrintable(where));
            QCOMPARE(farm.pendingEntries(), 0);
        }
        QVERIFY(operations > 3);
    }

    /// Day after day, the disk fills up amid each step of the storage in turn.
    void dayOfWorkOnADiskThatFillsAtEveryStep()
    {
        Farm farm;
        QVERIFY(farm.synchronized);
        const int before = farm.device.files.operations();
        QCOMPARE(farm.work(0).size(), Farm::steps);
        const int operations = farm.device.files.operations() - before;
        QVERIFY(operations > 50);
        for (int day = 1; day <= operations && !QTest::currentTestFailed(); ++day) {
            farm.device.files.fillAt(day);
            workOnAFillingDisk(farm, day, [&] {
                QVERIFY(farm.device.files.diskFull);
                farm.device.files.diskFull = false;
            });
        }
    }

    /// Day after day, on a small disk of its own, a file takes all the room but a seeded number of bytes,
    /// so that the disk fills up at a step of the day that the seed chooses. Where the tests do not run as
    /// root, the fake disk above stands in for it.
    void dayOfWorkOnASmallDiskThatFillsUp()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("A disk of its own needs root and a mount namespace");
        DiskFileStorage files(disk.path() + "/app");
        Farm farm(&files);
        QVERIFY(farm.synchronized);
        QRandomGenerator seeds(11);
        int failedSteps = 0;
        for (int day = 1; day <= 60 && !QTest::currentTestFailed(); ++day) {
            QVERIFY(disk.leaveRoom(seeds.bounded(SmallDisk::pageSize * 48)));
            workOnAFillingDisk(
                farm, day, [&] { disk.makeRoom(); }, &failedSteps);
        }
        // The seeds fill the disk amid some days and leave room for others.
        QVERIFY2(failedSteps > 20 && failedSteps < 60 * Farm::steps - 20,
                 qPrintable(QString::number(failedSteps)));
    }

    void photoWhoseNoteCannotBeStoredStaysOnTheDevice_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("kept") << false;
        QTest::newRow("deleted in the photo viewer") << true;
    }

    /// The disk is full when the note that a photo's record is about to leave would be written. The record
    /// stays on the device, and the user is told once. After a start with room, the photo goes with its
    /// file, or, deleted, leaves the device without the practice ever holding it.
    void photoWhoseNoteCannotBeStoredStaysOnTheDevice()
    {
        QFETCH(bool, deleted);
        Farm farm;
        QCOMPARE(farm.work(1).size(), Farm::steps);
        const auto treatment =
            farm.model->treatments.where(&TreatmentVO::customerId, farm.customer()->customerId).front();
        farm.takePhoto(treatment, "Nachschau");
        QCOMPARE(farm.takeAlerts(), QStringList());
        const auto inPractice = [&] {
            return countOf(farm.practice.treatmentImages,
                           [](const TreatmentImageVO &each) { return each.description == "Nachschau"; });
        };

        farm.device.files.diskFull = true;
        QVERIFY(!farm.synchronize());
        QCOMPARE(farm.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        QCOMPARE(inPractice(), 0);

        farm.device.files.diskFull = false;
        farm.restart();
        QCOMPARE(farm.takeAlerts(), QStringList());
        const auto photo = farm.model->treatmentImages.source().back();
        QCOMPARE(photo->description, "Nachschau");
        if (deleted) {
            // As the photo viewer deletes it.
            photo->removeItem();
            farm.run();
            QVERIFY(!farm.model->treatmentImages.find(photo->imageId));
        }
        for (int run = 0; run < 2; ++run) {
            QVERIFY(farm.synchronize());
            QCOMPARE(farm.takeAlerts(), QStringList());
            QCOMPARE(inPractice(), deleted ? 0 : 1);
            QCOMPARE(farm.practice.photoFiles.contains(photo->fileName()), !deleted);
            QCOMPARE(farm.pendingEntries(), 0);
            farm.restart();
        }
    }

    /// A note that nothing relies on, such as that of the photos that the download refused, can grow with
    /// what a server sends. Here it would leave the key-value store's file a hundred bytes short of what a
    /// start reads. The notes that a synchronisation relies on still have room: each day's work reaches the
    /// practice.
    void notesThatNothingReliesOnLeaveRoomForTheSynchronisation_data()
    {
        QTest::addColumn<bool>("earlierVersion");
        QTest::newRow("written by the download") << false;
        QTest::newRow("left by an earlier version") << true;
    }

    void notesThatNothingReliesOnLeaveRoomForTheSynchronisation()
    {
        QFETCH(bool, earlierVersion);
        Farm farm;
        QVERIFY(farm.synchronized);
        const QString key = "refusedPhotos";
        const auto sizeOf = [&](const QStringList &lines) {
            return SettingsStore::compose({{key, lines}}).size() - SettingsStore::compose({}).size();
        };
        const qsizetype room =
            (1 << 20) - farm.device.files.files.value(SettingsStore::fileName).size() - 100;
        QStringList lines;
        while (sizeOf(lines) < room - 5000)
            lines << "e0f1 " + QString(4000, u'x');
        lines << "e0f1 " + QString(room - sizeOf(lines) - 2, u'y');
        while (sizeOf(lines) > room)
            lines.back().chop(1);
        QVERIFY(sizeOf(lines) > room - 20);
        if (earlierVersion) {
            QVERIFY(farm.model->platform.settings.setValue(key, lines));
            farm.restart();
        } else {
            (void)farm.model->keyValues.storeIfRoom(key, lines);
        }

        for (int day = 1; day <= 2; ++day) {
            QCOMPARE(farm.work(day).size(), Farm::steps);
            QCOMPARE(farm.takeAlerts(), QStringList());
            QCOMPARE(DayRecords{farm}.customers(farm.practice.customers), 1);
            farm.restart();
        }
    }

    /// A new registration on a full disk is said to have failed and leaves the device as it was, the photo
    /// files kept on purpose and their names included, also once room is made and the app goes on. With
    /// room, the next one leaves no photo of the practice left before.
    void resetThatCannotBeWrittenLeavesTheDeviceAsItWas()
    {
        Farm farm;
        QCOMPARE(farm.work(1).size(), Farm::steps);
        // A photo kept on purpose: its treatment went in the practice before it was sent.
        const auto treatment = farm.practice.treatments.back();
        farm.takePhoto(farm.model->treatments.find(treatment->treatmentId), "Unterwegs");
        treatment->deleted = true;
        farm.server.touch(*treatment);
        QVERIFY(farm.synchronize(SyncFixture::Photos::No));
        QCOMPARE(farm.takeAlertTitles(), QStringList{"Nicht gesendete Daten"});
        QCOMPARE(farm.work(2).size(), Farm::steps);
        const QStringList kept = farm.model->unsent.keptPhotoFiles();
        const QStringList photoFiles = photoFilesOn(farm.device.files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(photoFiles.size(), 2);

        farm.device.files.diskFull = true;
        Account::registerAnew([] {});
        QCOMPARE(farm.answer(true), "Neu registrieren");
        QCOMPARE(farm.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        farm.device.files.diskFull = false;
        farm.run();
        QVERIFY(farm.customer() && farm.device.credentials.password());
        for (int start = 0; start < 2; ++start) {
            QCOMPARE(photoFilesOn(farm.device.files), photoFiles);
            QCOMPARE(farm.model->unsent.keptPhotoFiles(), kept);
            QVERIFY(farm.customer());
            QVERIFY(farm.synchronize());
            QCOMPARE(farm.takeAlerts(), QStringList());
            farm.restart();
        }

        Account::registerAnew([] {});
        QCOMPARE(farm.answer(true), "Neu registrieren");
        QCOMPARE(farm.takeAlerts(), QStringList());
        farm.restart();
        QCOMPARE(photoFilesOn(farm.device.files), QStringList());
        QCOMPARE(farm.model->unsent.keptPhotoFiles(), QStringList());
        QVERIFY(farm.model->customers.source().empty() && !farm.device.credentials.password());
    }
};

QTEST_MAIN(TestPowerCuts)
#include "tst_PowerCuts.moc"
