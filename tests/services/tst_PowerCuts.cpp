#include "platform/SettingsStore.h"
#include "support/SyncFixture.h"
#include "utils/PhotoFiles.h"
#include "views/camera/CameraView.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

/// Days on a farm, step by step, on a device whose power a test can cut. Each step ends when its writes have
/// run. Each day's records have their own names.
struct Farm : SyncFixture
{
    enum Step { Visit, Photo, Booking, Edit, Synchronisation, steps };
    static constexpr const char *stepNames[steps] = {"visit", "photo", "booking", "edit", "synchronisation"};

    /// The settings lie on the device's disk, as the app keeps them.
    Farm()
    {
        device.keyValues = &m_settings.emplace(device.power);
        restart();
        logIn();
        synchronized = synchronize();
    }

    /// The steps of a day that were stored before the power went, which are all when it does not go.
    QList<Step> work(int day)
    {
        m_day = QString::number(day);
        QList<Step> stored;
        for (int step = 0; step < steps && !device.power.isCut(); ++step) {
            if (take(Step(step)) && !device.power.isCut())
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
        m_settings.emplace(device.power);
        restart();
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
        for (const QString &name : device.files.list("Wendrix")) {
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

} // namespace

class TestPowerCuts : public QObject
{
    Q_OBJECT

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

            farm.powerOnAndRestart();
            QVERIFY2(farm.takeAlerts().isEmpty(), qPrintable(where));
            QVERIFY2(farm.strayPhotoFiles().isEmpty(),
                     qPrintable(where + ": " + farm.strayPhotoFiles().join(", ")));
            const Practice &practice = farm.practice;
            const auto customers = [&](const auto &records) {
                return countOf(records, [&](auto &each) { return each.name == farm.customerName(); });
            };
            const auto photos = [&](const auto &records) {
                return countOf(records, [&](auto &each) { return each.description == farm.photoName(); });
            };
            const auto bookings = [&](const auto &records) {
                return countOf(records, [&](auto &each) { return each.amount == farm.amount(); });
            };
            // What had been stored is there, and what was being stored may be. A booking leaves the device
            // once the practice has it.
            const qsizetype customersKept = customers(farm.model->customers.source());
            const qsizetype photosKept = photos(farm.model->treatmentImages.source());
            QVERIFY2(bookings(farm.model->cash.source()) <= 1 && bookings(practice.cash) <= 1,
                     qPrintable(where));
            const qsizetype bookingsKept = bookings(farm.model->cash.source()) || bookings(practice.cash);
            QVERIFY2(customersKept <= 1 && customersKept >= has(Farm::Visit), qPrintable(where));
            QVERIFY2(photosKept <= 1 && photosKept >= has(Farm::Photo), qPrintable(where));
            QVERIFY2(bookingsKept >= has(Farm::Booking), qPrintable(where));
            QVERIFY2(!has(Farm::Edit) || farm.customer()->mobile == "0171 " + QString::number(day),
                     qPrintable(where));

            QVERIFY2(farm.synchronize(), qPrintable(where + ": " + farm.takeAlerts().join(", ")));
            QCOMPARE(farm.pendingEntries(), 0);
            QVERIFY2(farm.strayPhotoFiles().isEmpty(), qPrintable(where));

            // The practice has each record once, and whatever the device had.
            QCOMPARE(customers(practice.customers), customersKept);
            QCOMPARE(countOf(practice.treatmentPositions,
                             [&](auto &each) { return each.name == farm.customerName(); }),
                     customersKept);
            QCOMPARE(photos(practice.treatmentImages), photosKept);
            for (const auto &photo : practice.treatmentImages) {
                if (photo->description == farm.photoName())
                    QVERIFY2(!practice.photoFiles.value(photo->fileName()).isEmpty(), qPrintable(where));
            }
            QCOMPARE(bookings(practice.cash), bookingsKept);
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
};

QTEST_MAIN(TestPowerCuts)
#include "tst_PowerCuts.moc"
