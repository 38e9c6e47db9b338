#include "support/SyncFixture.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"

#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Reaction)
Q_DECLARE_METATYPE(amf::Value)

namespace {

/// A logged-in device on which one record of each kind has been made offline, with two positions.
struct FarmVisit : SyncFixture
{
    // The requests of its synchronisation, by number.
    enum Request { ServerTime = 1, Customer, Patient, Bundle, Appointment, Booking, Photo, PhotoFile };

    FarmVisit()
    {
        logIn();
        const auto customer = make(model->customers, [](CustomerVO &made) { made.name = "Hof Berg"; });
        const auto patient = make(model->patients, [&](PatientVO &made) {
            made.customerId = customer->customerId;
            made.foodProvider = true;
        });
        const auto treatment = make(model->treatments, [&](TreatmentVO &made) {
            made.customerId = customer->customerId;
            made.patientId = patient->patientId;
            made.aabMail = true;
        });
        for (const double price : {12.34, 0.07}) {
            make(model->treatmentPositions, [&](TreatmentPositionVO &made) {
                made.treatmentId = treatment->treatmentId;
                made.basePrice = price;
                made.aabObligation = price > 1;
            });
        }
        make(model->schedules, [](ScheduleVO &made) { made.name = "Nachschau"; });
        make(model->cash, [&](CashVO &made) {
            made.customerId = customer->customerId;
            made.amount = 14.77;
        });
        make(model->treatmentImages, [&](TreatmentImageVO &made) {
            made.treatmentId = treatment->treatmentId;
            made.uuid = "klaue";
        });
        device.files.files.insert(photoPath, jpeg());
        model->saveAllLocalData();
        run();
    }

    template <class T, class Fill>
    static std::shared_ptr<T> make(RecordList<T> &list, Fill fill)
    {
        const double key = WendrixUtils::temporaryPkId();
        return add(list, key, [&](T &record) {
            record.setTemporaryPrimayKey(key);
            fill(record);
        });
    }

    int pendingEntries() const
    {
        WendrixUtils::getSynchronizeData();
        return int(model->synchronizeData.source().size());
    }

    /// The keys and references of the visit's records; the same on the server and on the device when all is
    /// well.
    template <class Lists, class Unwrap>
    static QString outline(const Lists &lists, Unwrap records)
    {
        QString text;
        QTextStream out(&text);
        out << "customer " << describe(records(lists.customers)) << ", appointment "
            << describe(records(lists.schedules));
        for (const auto &patient : records(lists.patients))
            out << ", patient " << patient->patientId << " of " << patient->customerId;
        for (const auto &each : records(lists.treatments))
            out << ", treatment " << each->treatmentId << " of " << each->customerId << '/'
                << each->patientId;
        for (const auto &line : records(lists.treatmentPositions))
            out << ", " << line->basePrice << " as " << line->positionId << " in " << line->treatmentId;
        for (const auto &photo : records(lists.treatmentImages))
            out << ", photo " << photo->imageId << " of " << photo->treatmentId;
        return text;
    }

    void verifyUploadedOnce()
    {
        const QString expected =
            "customer 1, appointment 1, patient 1 of 1, treatment 1 of 1/1, 12.34 as 1 in 1, "
            "0.07 as 2 in 1, photo 1 of 1";
        restart();
        QCOMPARE(outline(practice, [](const auto &records) { return records; }), expected);
        QCOMPARE(outline(*model, [](const auto &list) { return list.source(); }), expected);
        QCOMPARE(practice.cash.size(), 1);
        QCOMPARE(practice.cash.front()->customerId, 1);
        QCOMPARE(practice.photoFiles.value("klaue.jpg"), jpeg());
        QCOMPARE(pendingEntries(), 0);
    }

    /// Every identifier that the server has been sent, each once.
    QSet<QString> identifiersSent() const
    {
        QSet<QString> sent;
        for (const auto &request : server.received()) {
            if (!request.operation.startsWith("synchronize"))
                continue;
            const amf::Value &record = request.arguments[1];
            sent << record[u"scheduleGUID"].to<QString>()
                 << record[u"treatment"][u"aabNoRange"].to<QString>();
            for (const amf::Value &position : record[u"positions"].to<amf::Array>())
                sent << position[u"posGUID"].to<QString>();
        }
        sent.remove({});
        return sent;
    }

    const QString photoPath = "Wendrix/klaue.jpg";
};

amf::Value keyEntry(const QString &type, double oldId, double newId)
{
    return amf::Object{.members = {{"type", type}, {"oldId", oldId}, {"newId", newId}, {"treatmentId", 5}}};
}

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void visitReachesTheServerWithEveryKeyRepointed()
    {
        FarmVisit app;
        QList<bool> overlay;
        connect(&app.model->busy, &BusyState::busyChanged, this, [&](bool busy) { overlay << busy; });
        app.services->uploadRun().synchronizeInitialData(true);

        // Showing the screen in the middle of the run must not repeat the entry that is on its way.
        app.waitForRequest("synchronizeTreatmentAndPositions");
        QCOMPARE(app.model->busy.infoText(), "Behandlung wird synchronisiert");
        QCOMPARE(app.pendingEntries(), 4);

        app.run();
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.successes, 1);
        QCOMPARE(overlay, QList({true, false}));
        QCOMPARE(app.server.receivedOperations().indexOf("getOffice"), FarmVisit::PhotoFile);
        QCOMPARE(app.practice.treatments.front()->aabNoRange,
                 app.model->configuration->deviceId.right(4) + "2025");
        app.verifyUploadedOnce();
    }

    void secondRunCompletesABrokenOne_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("killed");
        QTest::newRow("fault") << Reaction::fault() << false;
        QTest::newRow("answer lost") << Reaction::storeThenClose() << false;
        QTest::newRow("answer cut") << Reaction::cutAnswer() << false;
        QTest::newRow("app killed") << Reaction::normal() << true;
    }

    void secondRunCompletesABrokenOne()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, killed);
        constexpr int requests = FarmVisit::PhotoFile + 19;
        for (int n = 1; n <= requests; ++n) {
            FarmVisit app;
            app.server.script().atRequest(n, reaction);
            app.services->uploadRun().synchronizeInitialData(true);
            if (killed) {
                app.waitUntil([&] { return app.server.received().size() == n; });
                app.restart();
                app.device.clock.setNow(app.device.clock.now() + 365 * 24h);
            } else {
                QCOMPARE(app.takeAlerts().size(), 1);
                QVERIFY(!app.model->busy.isBusy() && !app.device.device.keptAwake);
            }
            QCOMPARE(app.server.received().size(), n);
            QCOMPARE(app.successes, 0);

            QVERIFY(app.synchronize());
            QCOMPARE(app.identifiersSent().size(), 4);
            app.verifyUploadedOnce();
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString("Broken at request %1").arg(n)));
        }
    }

    void refusedEntryStaysPendingAndStopsTheRun_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<Reaction>("reaction");
        const auto row = [](const char *name, FarmVisit::Request request, const amf::Value &answer) {
            QTest::newRow(name) << int(request) << Reaction::result(answer);
        };
        row("customer -1", FarmVisit::Customer, -1);
        row("customer 2^60", FarmVisit::Customer, 0x1p60);
        row("customer 0.5", FarmVisit::Customer, 0.5);
        row("patient 1e300", FarmVisit::Patient, 1e300);
        row("patient -1", FarmVisit::Patient, -1);
        row("patient text", FarmVisit::Patient, QString("7"));
        row("bundle null", FarmVisit::Bundle, {});
        row("bundle number", FarmVisit::Bundle, 5);
        row("bundle empty", FarmVisit::Bundle, amf::Array());
        row("bundle without its positions", FarmVisit::Bundle,
            amf::Array{keyEntry("2", 0, 5), keyEntry("3", 1, 6)});
        row("appointment true", FarmVisit::Appointment, true);
        row("appointment 2^53 + 2", FarmVisit::Appointment, 0x1p53 + 2);
        row("booking null", FarmVisit::Booking, {});
        row("booking false", FarmVisit::Booking, false);
        row("booking -1", FarmVisit::Booking, -1);
        row("booking NaN", FarmVisit::Booking, qQNaN());
        row("booking -inf", FarmVisit::Booking, -qInf());
        row("booking 0.5", FarmVisit::Booking, 0.5);
        row("booking text", FarmVisit::Booking, QString("OK"));
        row("booking empty list", FarmVisit::Booking, amf::Array());
        row("booking empty object", FarmVisit::Booking, amf::Object());
        row("photo -1", FarmVisit::Photo, -1);
        row("photo inf", FarmVisit::Photo, qInf());
        row("photo file", FarmVisit::PhotoFile, {});
    }

    void refusedEntryStaysPendingAndStopsTheRun()
    {
        QFETCH(int, request);
        QFETCH(Reaction, reaction);
        FarmVisit app;
        app.server.script().atRequest(request, reaction);
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        QCOMPARE(app.server.received().size(), request);
        const int left = std::max(1, FarmVisit::PhotoFile - request);
        QCOMPARE(app.model->synchronizeData.source().size(), left);

        app.restart();
        QCOMPARE(app.pendingEntries(), left);
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    void bookingLeavesOnceTheServerHasTakenIt_data()
    {
        QTest::addColumn<amf::Value>("answer");
        QTest::newRow("a key") << amf::Value(7);
        QTest::newRow("true") << amf::Value(true);
        QTest::newRow("a record") << amf::Value(
            amf::Object{.className = "CashVO", .members = {{"cashId", 7}}});
    }

    void bookingLeavesOnceTheServerHasTakenIt()
    {
        QFETCH(amf::Value, answer);
        FarmVisit app;
        app.server.script().atRequest(FarmVisit::Booking, Reaction::storeThenResult(answer));
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.model->cash.source().empty());
        app.verifyUploadedOnce();
        QVERIFY(app.synchronize());
        QCOMPARE(app.practice.cash.size(), 1);
    }

    void bundleWithAnOddKeyIsRefused_data()
    {
        QTest::addColumn<double>("treatmentKey");
        QTest::addColumn<double>("positionKey");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("alsoAGoodKey");
        QTest::newRow("treatment 0.5") << 0.5 << 6.0 << false << false;
        QTest::newRow("treatment 1e300") << 1e300 << 6.0 << false << false;
        QTest::newRow("position NaN") << 5.0 << qQNaN() << false << false;
        QTest::newRow("position 2^60") << 5.0 << 0x1p60 << false << false;
        QTest::newRow("treatment NaN beside 5") << qQNaN() << 6.0 << false << true;
        QTest::newRow("edited treatment NaN") << qQNaN() << 6.0 << true << false;
        QTest::newRow("edited treatment -5") << -5.0 << 6.0 << true << false;
        QTest::newRow("edited position 0.5") << 1.0 << 0.5 << true << false;
        QTest::newRow("edited position 1e300") << 1.0 << 1e300 << true << false;
    }

    // Answered for the bundle's own records, so that only the odd key can make it fail. A treatment that the
    // server knows already would keep its key anyway, but must not count as sent on such an answer.
    void bundleWithAnOddKeyIsRefused()
    {
        QFETCH(double, treatmentKey);
        QFETCH(double, positionKey);
        QFETCH(bool, edited);
        QFETCH(bool, alsoAGoodKey);
        FarmVisit app;
        int request = FarmVisit::Bundle;
        if (edited) {
            QVERIFY(app.synchronize());
            for (const auto &position : app.model->treatmentPositions.source())
                position->changed = true;
            app.model->treatments.source().front()->changed = true;
            app.model->saveAllLocalData();
            request = FarmVisit::Customer;
        }
        const auto treatment = app.model->treatments.source().front();
        const auto positions = app.model->treatmentPositions.source();
        const auto keysBefore = [&] {
            QList<double> keys{treatment->treatmentId};
            for (const auto &position : positions)
                keys << position->positionId;
            return keys;
        }();
        amf::Array answer;
        if (alsoAGoodKey)
            answer.push_back(keyEntry("2", treatment->treatmentId, 5));
        answer.push_back(keyEntry("2", treatment->treatmentId, treatmentKey));
        for (const auto &position : positions)
            answer.push_back(keyEntry("3", position->positionId, positionKey++));
        app.server.script().atRequest(request, Reaction::result(answer));

        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Synchronisationsfehler"});
        QVERIFY(treatment->changed);
        QList<double> keysAfter{treatment->treatmentId};
        for (const auto &position : positions) {
            QVERIFY(position->changed);
            keysAfter << position->positionId;
        }
        QCOMPARE(keysAfter, keysBefore);
        app.restart();
        QCOMPARE(app.pendingEntries(), edited ? 1 : FarmVisit::PhotoFile - FarmVisit::Bundle);
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    // An entry for no record of the bundle gives no key, whatever it holds: the answer is taken.
    void bundleAnswerPassesOverEntriesOfOtherKinds()
    {
        FarmVisit app;
        const auto entry = [](const QString &type, double oldId, double newId) -> amf::Value {
            return amf::Object{
                .members = {{"type", type}, {"oldId", oldId}, {"newId", newId}, {"treatmentId", 1}}};
        };
        amf::Array answer{amf::Object(), entry("9", 1, qQNaN()),
                          entry("2", app.model->treatments.source().front()->treatmentId, 1)};
        double key = 0;
        for (const auto &position : app.model->treatmentPositions.source())
            answer.push_back(entry("3", position->positionId, ++key));
        answer.push_back(amf::Object{.members = {{"type", QString("4")}, {"newId", QString("x")}}});
        app.server.script().atRequest(FarmVisit::Bundle, Reaction::storeThenResult(answer));
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        app.verifyUploadedOnce();
    }

    void nothingLeavesWithoutAServerTimeOrRoomOnTheDisk()
    {
        FarmVisit app;
        app.server.script().once("getSynchronizeDate", Reaction::result(QString("heute")));
        QVERIFY(!app.synchronize());
        QVERIFY(app.takeAlerts().value(0).startsWith("Verbindungsfehler: Die Synchronisieren kann"));

        app.device.files.diskFull = true;
        QVERIFY(!app.synchronize());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        QCOMPARE(app.server.receivedOperations(), QStringList(2, "getSynchronizeDate"));
    }

    void faultShowsItsDetails()
    {
        FarmVisit app;
        app.server.script().atRequest(FarmVisit::Patient, Reaction::fault("Server", "Tabelle gesperrt"));
        QVERIFY(!app.synchronize());
        QCOMPARE(app.model->alert.current()->type, Alert::ALERT_SHOW_FAULT);
        QCOMPARE(app.model->alert.current()->details, "Tabelle gesperrt");

        app.takeAlerts();
        app.server.script().once("synchronize", Reaction::close());
        QVERIFY(!app.synchronize());
        QCOMPARE(app.model->alert.current()->details, "Der Server hat die Verbindung ohne Antwort beendet.");
    }

    void lossOfTheNetworkAbortsAPhotoUpload()
    {
        FarmVisit app;
        app.server.script().once(PracticeServer::photoUpload, Reaction::silence());
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(PracticeServer::photoUpload);
        app.model->setOnline(false);
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(!app.model->busy.isBusy());
        QCOMPARE(app.pendingEntries(), 1);
    }

    void skippedPhotoGoesWithTheNextRun()
    {
        FarmVisit app;
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.practice.treatmentImages.empty() && app.model->synchronizeData.source().empty());
        QVERIFY(app.synchronize());
        app.verifyUploadedOnce();
    }

    void photoWithoutItsFile()
    {
        FarmVisit app;
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitUntil([&] { return app.server.received().size() == FarmVisit::Photo; });
        app.device.files.files.remove(app.photoPath);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Bild nicht verfügbar"});
        QCOMPARE(app.describe(app.model->treatmentImages.source()), "1x");

        app.server.clearReceived();
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.model->treatmentImages.source().empty());
        QVERIFY(app.server.received("synchronize").isEmpty());
    }

    void deletionsAreSentAlsoWithoutPhotos()
    {
        FarmVisit app;
        QVERIFY(app.synchronize());
        const auto customer = app.model->customers.find(1);
        customer->removeItem();
        app.model->schedules.find(1)->removeItem();
        app.model->setCurrentCustomer(customer);
        app.server.script().atRequest(FarmVisit::Patient, Reaction::result(-1));
        app.server.script().once("getPatients", Reaction::result(amf::Array()));

        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(!app.model->currentCustomer());
        QVERIFY(app.practice.treatmentPositions.back()->deleted
                && app.practice.treatmentImages.front()->deleted);
        QVERIFY(!app.device.files.exists(app.photoPath));
        app.restart();
        QCOMPARE(app.outline(*app.model, [](const auto &list) { return list.source(); }),
                 "customer , appointment ");
    }

    void treatmentIsClosedOnlyWhenItNeedsAReceipt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rangeEnd");
        QTest::newRow("a herd") << "herd"
                                << "2025";
        QTest::newRow("a pet") << "pet"
                               << "";
        QTest::newRow("an unknown patient") << "unknown"
                                            << "";
        QTest::newRow("no receipt wanted") << "unwanted"
                                           << "";
        QTest::newRow("no obligation") << "free"
                                       << "";
        QTest::newRow("closed before") << "closed"
                                       << "2019";
    }

    void treatmentIsClosedOnlyWhenItNeedsAReceipt()
    {
        QFETCH(QString, change);
        QFETCH(QString, rangeEnd);
        FarmVisit app;
        TreatmentVO &treatment = *app.model->treatments.source().front();
        if (change == "herd" || change == "unknown")
            treatment.set(&TreatmentVO::patientId, change == "herd" ? NO_KEY : 77);
        treatment.aabMail = change != "unwanted";
        treatment.aabNoRange = change == "closed" ? "ABCD2019" : "";
        app.model->patients.source().front()->foodProvider = change != "pet" && change != "herd";
        app.model->treatmentPositions.source().front()->aabObligation = change != "free";

        QVERIFY(app.synchronize());
        QCOMPARE(app.practice.treatments.front()->aabNoRange.mid(4), rangeEnd);
    }
};

QTEST_GUILESS_MAIN(TestUpload)
#include "tst_Upload.moc"
