/*
 * Runs the app's account services against a scripted server in the same process. Each test builds
 * a SyncFixture, prepares the practice, the script or the device, calls a service and checks what
 * the user and the next start would meet: alerts, requested views, settings and credentials.
 * Taking the alerts also waits for open answers and empties the list, so it usually comes before
 * the other checks. A restart() builds the app anew from what the device stored; checks after it
 * therefore tell what was saved, not what merely stood in memory. Time passes only as far as a
 * test moves the device's clock.
 */
#include "amf/Output.h"
#include "model/NamedRecords.h"
#include "services/RemotingClient.h"
#include "support/MemoryLimit.h"
#include "support/OddNumbers.h"
#include "support/SyncFixture.h"
#include "vo/ClassNames.h"

#include <QTest>

using namespace std::chrono_literals;

// Lets the test tables carry a whole Reaction as a column.
Q_DECLARE_METATYPE(Reaction)

/// Registration, login, the recurring checks and the ping.
class TestAccount : public QObject
{
    Q_OBJECT

private slots:
    void registersWithTheRightIdOnly()
    {
        SyncFixture app;
        app.services->registerOffice("  ");
        app.services->registerOffice("WRONG");
        QCOMPARE(app.takeAlertTitles(), QStringList({"Fehlende Angaben", "Sicherheitsabfrage fehlerhaft"}));
        // Two registrations, one request: the blank id is turned away by the app itself, and only
        // the wrong one reaches the server.
        QCOMPARE(app.server.received().size(), 1);
        QVERIFY(app.device.settings.values.isEmpty());

        app.services->registerOffice(" DEMO ");
        // The answer is still on its way here. Taking the alerts waits for it, which is why the
        // app is no longer busy further down.
        QVERIFY(app.model->busy.isBusy());
        QCOMPARE(app.takeAlertTitles(), QStringList{"Sicherheitsabfrage erfolgreich"});
        // The blanks around the id must be gone before it is sent.
        QCOMPARE(app.server.received().last().arguments, amf::Array({QString("DEMO"), 138}));
        QCOMPARE(app.requestedViews, QList{Model::LOGIN_VIEW});
        QVERIFY(app.device.settings.value("initialLogin").toBool());
        QVERIFY(!app.model->busy.isBusy());

        app.restart();
        QCOMPARE(app.model->configuration->guid, "DEMO");
        QCOMPARE(app.model->office->name, app.practice.office->name);
    }

    /// What a registration and a login store opens the next start. On a full disk neither goes on: the user
    /// is told once and stays where the same tap tries again, which works once there is room.
    void registrationAndLoginGoOnOnlyOnceStored()
    {
        SyncFixture app;
        const QString guid = app.practice.office->guid;
        const QString password = app.server.settings().password;
        app.device.files.diskFull = true;
        app.services->registerOffice(guid);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        // The server did accept the id, yet the app must not go on with an office that the next
        // start wouldn't find.
        QVERIFY(app.requestedViews.isEmpty() && !app.model->office && !app.model->busy.isBusy());

        app.device.files.diskFull = false;
        app.services->registerOffice(guid);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Sicherheitsabfrage erfolgreich"});
        app.restart();
        QCOMPARE(app.model->office->name, app.practice.office->name);
        app.requestedViews.clear();

        // Empty means that the callback hasn't come yet, which a plain bool couldn't tell from a
        // refused login. logIn() clears it, so that an earlier answer doesn't end the wait at
        // once.
        std::optional<bool> loggedIn;
        const auto logIn = [&] {
            loggedIn.reset();
            app.services->loginMedic("anna", password, true, [&](bool answer) { loggedIn = answer; });
            app.waitUntil([&] { return loggedIn.has_value(); });
        };
        app.device.files.diskFull = true;
        logIn();
        QCOMPARE(app.takeAlertTitles(), QStringList{"Zugriffsfehler"});
        // The password must not be kept either: stored without the login, it would belong to
        // nobody the configuration names.
        QVERIFY(!*loggedIn && !app.model->medic && !app.device.credentials.password());
        QCOMPARE(app.requestedViews, QList<SystemEvent::ViewId>());

        app.device.files.diskFull = false;
        logIn();
        QVERIFY(*loggedIn);
        QCOMPARE(app.requestedViews, QList{Model::CUSTOMER_VIEW});
        app.takeAlerts();
        app.restart();
        QVERIFY(app.model->configuration->loggedIn && app.model->configuration->user == "anna");
        QVERIFY(app.synchronize());

        // The login that the disk holds already, as a start repeats it, opens the app on a full disk too.
        app.device.files.diskFull = true;
        app.requestedViews.clear();
        logIn();
        QVERIFY(*loggedIn);
        QCOMPARE(app.requestedViews, QList{Model::CUSTOMER_VIEW});
    }

    // Every call names the practice by this key.
    void registrationRefusesAnOddPracticeKey_data()
    {
        // The column is a double because NaN and 0.5 have to go through it unchanged.
        QTest::addColumn<double>("key");
        QTest::newRow("-5") << -5.0;
        QTest::newRow("NaN") << qQNaN();
        QTest::newRow("0.5") << 0.5;
    }

    void registrationRefusesAnOddPracticeKey()
    {
        QFETCH(double, key);
        SyncFixture app;
        // The answer is the real office record with only its key replaced, so nothing else can be
        // the reason for the refusal.
        app.server.script().once("registerOffice",
                                 Reaction::result(withNumber(*app.practice.office, u"officeId", key)));
        app.services->registerOffice("DEMO");
        QCOMPARE(app.takeAlertTitles(), QStringList{"Sicherheitsabfrage fehlerhaft"});
        QVERIFY(!app.model->office);
        QVERIFY(app.device.settings.values.isEmpty());
    }

    void loginKeepsTheCredentialsAndRebuildsTheReminders()
    {
        SyncFixture app;
        app.services->registerOffice("DEMO");
        app.takeAlerts();
        // A visit of this veterinarian an hour from now. No reminder is set for it yet; the login
        // has to build it, under the record's key 7.
        app.add(app.model->schedules, 7, [&](ScheduleVO &schedule) {
            schedule.medicId = app.practice.medics.front()->medicId;
            schedule.setStartTime(app.device.clock.now() + 1h);
        });

        QList<bool> results;
        app.services->loginMedic(" anna ", " demo ", true, [&](bool loggedIn) { results << loggedIn; });
        // Waits for the answer and at the same time makes sure that a good login says nothing.
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(results, QList{true});
        QCOMPARE(app.requestedViews.last(), Model::CUSTOMER_VIEW);
        QVERIFY(app.device.notifications.scheduled.contains(7));
        // The login brings no further request with it, such as a second registration or a check
        // for disabled accounts.
        QCOMPARE(app.server.receivedOperations(), QStringList({"registerOffice", "loginMedic"}));

        app.restart();
        QCOMPARE(app.model->medic->user, "anna");
        QVERIFY(app.model->configuration->loggedIn);
        QCOMPARE(app.device.credentials.password().value(), "demo");
    }

    // The device is already logged in when one of these answers meets a new login as x. An answer
    // about the account itself calls back with false, while trouble with the connection or the
    // version calls back with true and leaves the stored login alone. The rows with a
    // veterinarian's record store x although they call back with false, because the server did
    // accept the password.
    void loginFailureReachesTheCallerAtMostOnce_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QString>("storedUser");

        // A record left at its defaults has no code, which is what the row "no code" needs.
        MedicVO unassigned;
        MedicVO disabled;
        disabled.disabled = true;
        const QString fault = "Verbindungsfehler: Beim Login ist ein Fehler aufgetreten.";
        QTest::newRow("refused") << Reaction::null() << "Login fehlerhaft" << QList{false} << "anna";
        QTest::newRow("no record") << Reaction::result(QString("nein")) << "Login fehlerhaft" << QList{false}
                                   << "anna";
        QTest::newRow("disabled") << Reaction::result(disabled) << "Arzt deaktiviert" << QList{false} << "x";
        QTest::newRow("no code") << Reaction::result(unassigned) << "Keine Arztzuweisung" << QList{false}
                                 << "x";
        QTest::newRow("fault") << Reaction::fault() << fault << QList{true} << "anna";
        QTest::newRow("portal") << Reaction::page(200, "<html>") << fault << QList{true} << "anna";
        // A redirect back to the same address: followed, it would send the login again, and the
        // count of requests in the test would show it.
        QTest::newRow("redirect") << Reaction::page(307, "", "/flex2gateway/") << fault << QList{true}
                                  << "anna";
        QTest::newRow("closed") << Reaction::close() << fault << QList{true} << "anna";
        QTest::newRow("cut") << Reaction::cutAnswer() << fault << QList{true} << "anna";
        QTest::newRow("outdated")
            << Reaction::fault("9999", "", "2.0")
            << "Veraltete App Version: Bitte installieren Sie jetzt die Version 2.0 der Wendrix App aus dem "
               "Google Play Store.\n\nNeue"
            << QList{true} << "anna";
    }

    void loginFailureReachesTheCallerAtMostOnce()
    {
        QFETCH(Reaction, reaction);
        QFETCH(QString, alert);
        QFETCH(QList<bool>, results);
        QFETCH(QString, storedUser);
        SyncFixture app;
        app.logIn();
        app.server.script().once("loginMedic", reaction);
        // As a synchronisation would have it: only the refusal of this version ends that.
        app.device.device.setKeepAwake(true);

        QList<bool> called;
        app.services->loginMedic("x", "x", false, [&](bool result) { called << result; });
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        // The table holds only the beginning of some alerts, so just that much is compared.
        QCOMPARE(alerts.first().left(alert.size()), alert);
        QCOMPARE(called, results);
        // One request whatever went wrong: a login that failed is not repeated by itself.
        QCOMPARE(app.server.received().size(), 1);
        QCOMPARE(app.model->configuration->user, storedUser);
        // Password and user have to change together. A new password beside the old user would make
        // the next automatic login fail.
        QCOMPARE(app.device.credentials.password().value(), storedUser == "x" ? "x" : "demo");
        QVERIFY(app.requestedViews.isEmpty());
        QVERIFY(!app.model->busy.isBusy());
        QCOMPARE(app.device.device.keptAwake, !alert.startsWith("Veraltete App Version"));
    }

    void answerWithATextOverTheCapIsRefused_data()
    {
        // The column field picks the server's text that is made too long, and the last word before
        // the limit in the alert names the member the reader stopped at.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("alert");
        // A text beyond the cap is more than the device takes, no matter of the network.
        const QString login = "Zu viele Daten: Beim Login ist ein Fehler aufgetreten: ";
        QTest::newRow("login, the veterinarian's code") << "loginMedic"
                                                        << "code" << login + "code länger als 1 MiB";
        QTest::newRow("login, the veterinarian's name") << "loginMedic"
                                                        << "name" << login + "name länger als 1 MiB";
        QTest::newRow("registration, the practice's name")
            << "registerOffice"
            << "office"
            << "Zu viele Daten: Bei der Sicherheitsabfrage ist ein Fehler aufgetreten: name länger als 1 MiB";
        QTest::newRow("the app's version")
            << "getCurrentAppVersion"
            << "version"
            << "Zu viele Daten: Bei der Versionsprüfung ist ein Fehler aufgetreten: text länger als 1 MiB";
    }

    // The reader puts a placeholder in place of the text: stored, it would stand for the veterinarian's code
    // on every new treatment, or for the practice's name.
    void answerWithATextOverTheCapIsRefused()
    {
        QFETCH(QString, operation);
        QFETCH(QString, field);
        QFETCH(QString, alert);
        SyncFixture app;
        // Registration is tested on a device that knows no office yet; the other calls need one
        // and a login.
        if (operation != "registerOffice")
            app.logIn();
        const QString medicBefore = app.model->medic ? app.model->medic->code : "none";
        // A reference to the server's own record, so what is planted in it goes out with the next
        // answer.
        MedicVO &anna = **std::ranges::find_if(app.practice.medics,
                                               [](const auto &medic) { return medic->user == "anna"; });
        QString &planted = field == "code" ? anna.code
            : field == "name"              ? anna.name
            : field == "office"            ? app.practice.office->name
                                           : app.server.settings().currentAppVersion;
        // 2 << 20 makes 2,097,152 letters, twice the cap of 1 MiB. The old text is kept in order
        // to put it back for the second round.
        const QString kept = std::exchange(planted, QString(2 << 20, u'x'));
        QStringList versions;
        QList<bool> called;
        const auto ask = [&] {
            if (operation == "loginMedic")
                app.services->loginMedic("anna", "demo", true, [&](bool result) { called << result; });
            else if (operation == "registerOffice")
                app.services->registerOffice("DEMO");
            else
                app.services->getCurrentAppVersion([&](const QString &version) { versions << version; });
            app.waitForAnswers();
        };
        ask();
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().left(alert.size()), alert);
        QVERIFY(versions.isEmpty());
        // A login refused for its size calls back with true, just as a fault of the connection
        // does. The other two operations must not call back at all.
        QCOMPARE(called, operation == "loginMedic" ? QList{true} : QList<bool>());
        QVERIFY(app.requestedViews.isEmpty());

        app.restart();
        // After the restart the veterinarian must be the one from before the refused answer, with
        // neither the long text nor its placeholder.
        QCOMPARE(app.model->medic ? app.model->medic->code : "none", medicBefore);
        if (operation == "registerOffice")
            QVERIFY(!app.model->office && app.device.settings.values.isEmpty());
        else
            QCOMPARE(app.model->office->name, app.practice.office->name);
        for (const auto &medic : app.model->medics.source())
            QVERIFY(medic->code.size() < 100 && medic->name.size() < 100);

        // The next answer is taken as ever.
        planted = kept;
        ask();
        // A registration that succeeds has an alert of its own, so one is expected there and none
        // for the other two.
        QCOMPARE(app.takeAlerts().size(), operation == "registerOffice" ? 1 : 0);
        QCOMPARE(versions.size(), operation == "getCurrentAppVersion" ? 1 : 0);
        app.restart();
        QVERIFY(app.model->office);
        if (operation == "loginMedic")
            QCOMPARE(app.model->medic->code, anna.code);
    }

    // The store is chosen by the system's name at the beginning of the text that the device
    // reports; iPad and iPhone lead to the same one.
    void outdatedVersionNamesThePlatformsStore_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("store");
        QTest::newRow("iPhone") << "iOS 17.2 iPhone14,2"
                                << "aus dem Apple Store.";
        QTest::newRow("iPad") << "iPadOS 17.2 iPad13,4"
                              << "aus dem Apple Store.";
        QTest::newRow("Android") << "Android 14"
                                 << "aus dem Google Play Store.";
    }

    void outdatedVersionNamesThePlatformsStore()
    {
        QFETCH(QString, os);
        QFETCH(QString, store);
        SyncFixture app;
        app.device.device.osText = os;
        app.server.script().once("registerOffice", Reaction::fault("9999", "", "2.0"));
        app.services->registerOffice("DEMO");
        // Compares the whole text to its end, where the login's table above looks only at the
        // beginning.
        QCOMPARE(
            app.takeAlerts(),
            QStringList{"Veraltete App Version: Bitte installieren Sie jetzt die Version 2.0 der Wendrix App "
                        + store
                        + "\n\nNeue Programmversionen enhalten häufig elementare Erweiterungen und "
                          "Fehlerbehebungen, um eine produktive und fehlerfreie Arbeit zu gewährleisten."});
    }

    void loginWithoutAnAnswerStillCallsBack()
    {
        SyncFixture app;
        app.logIn();
        int calls = 0;
        const auto count = [&](bool) { ++calls; };
        // A blank password is stopped before the server is asked, and this is the one case here
        // without a callback: the user just gets the alert.
        app.services->loginMedic("anna", " ", true, count);
        QCOMPARE(calls, 0);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Fehlende Angaben"});

        app.server.script().always("loginMedic", Reaction::silence());
        app.services->loginMedic("anna", "demo", true, count);
        app.waitForRequest("loginMedic");
        // The wait for a silent server ends at 600 seconds. After 599 nothing may have happened;
        // the one second more brings the callback and the alert.
        app.device.clock.stall(599s);
        app.device.clock.advance(0s);
        QCOMPARE(calls, 0);
        app.device.clock.advance(1s);
        QCOMPARE(calls, 1);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Verbindungsfehler"});

        // Somebody else's work keeps the app busy while two calls are cut off by the lost network.
        // They may release only their own share, so one remains; releasing everything would unlock
        // the app too early.
        const BusyCall someoneElses = app.model->busy.begin();
        app.services->loginMedic("anna", "demo", true, count);
        app.services->getCurrentAppVersion({});
        app.model->setOnline(false);
        // The cut-off login still calls back, but silently, and the call with an empty callback
        // must survive its end too.
        QCOMPARE(calls, 2);
        QCOMPARE(app.model->busy.count(), 1);
        QCOMPARE(app.takeAlerts(), QStringList());
    }

    void disabledCheckRunsOnceADayWhenTheNetworkComesUp()
    {
        SyncFixture app;
        app.logIn();
        // The check hangs on the change from offline to online, so the lambda goes through both.
        // It returns the total so far, not the checks of this round.
        const auto checksAfterReconnecting = [&] {
            app.model->setOnline(false);
            app.model->setOnline(true);
            app.waitForAnswers();
            return app.server.received("checkDiabled").size();
        };
        QCOMPARE(checksAfterReconnecting(), 0);
        app.model->applicationStarted = true;
        // A check that ended in a fault doesn't count as done: the next reconnection asks again,
        // and the total goes from 1 to 2.
        app.server.script().once("checkDiabled", Reaction::fault());
        QCOMPARE(checksAfterReconnecting(), 1);
        QCOMPARE(checksAfterReconnecting(), 2);

        app.practice.medics.front()->disabled = true;
        // Exactly 24 hours after the last check it isn't due yet; a millisecond later it is.
        app.device.clock.setNow(app.device.clock.now() + 24h);
        QCOMPARE(checksAfterReconnecting(), 2);
        app.device.clock.setNow(app.device.clock.now() + 1ms);
        QCOMPARE(checksAfterReconnecting(), 3);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Arzt deaktiviert"});
        QCOMPARE(app.requestedViews, QList{Model::LOGIN_VIEW});

        app.restart();
        const ConfigurationVO &stored = *app.model->configuration;
        QVERIFY(stored.medic->disabled && !stored.loggedIn && !stored.autoLogin);
        // The date of the last check is cleared along with the login, so the next veterinarian on
        // this device isn't spared the check because of it.
        QVERIFY(!stored.checkDisabledDate.isValid());
    }

    void appVersionIsPassedOnOnlyWhenThereIsOne()
    {
        SyncFixture app;
        QStringList versions;
        for (const Reaction &reaction :
             {Reaction::normal(), Reaction::result(QString("")), Reaction::result(4)}) {
            // The callback may get only a version that can be shown. The number 4 is no text, for
            // instance, and so must not reach it.
            app.server.script().once("getCurrentAppVersion", reaction);
            app.services->getCurrentAppVersion([&](const QString &version) { versions << version; });
            app.waitForAnswers();
        }
        QCOMPARE(versions, QStringList{"1.3.8"});
    }

    // The server answers a call whose answer is read whole, not record by record, with a list of millions of
    // tiny texts of their own, within every limit of an answer: it is refused as too large for what it is
    // before it builds more than its share, never told as a fault of the network.
    void wholeAnswerBuildsNoMoreThanItsShare()
    {
        // The peak of memory belongs to a whole process, so the test runs again in a child of its
        // own, where no earlier test has raised it. In the parent it ends here.
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        SyncFixture app;
        amf::Output output;
        constexpr quint32 texts = 4'000'000;
        output.byte(quint8(amf::Marker::Array));
        // In AMF3 the lowest bit tells a value that follows here from a reference to an earlier
        // one, so lengths move up by one bit: a text of 3 letters gets the header 7.
        output.u29(texts << 1 | amf::Flag::Inline);
        output.byte(quint8(amf::Flag::Inline)); // No named members.
        for (quint32 number = 0; number < texts; ++number) {
            // Numbers in base 36 are short and all different, so the reader can't share them and
            // has to build four million texts.
            const QByteArray text = QByteArray::number(number, 36);
            output.byte(quint8(amf::Marker::String));
            output.u29(quint32(text.size()) << 1 | amf::Flag::Inline);
            output.bytes(text);
        }
        // Has to be read before take() hands the bytes over to the script.
        const double answerMegabytes = double(output.size()) / (1 << 20);
        app.server.script().once("getCurrentAppVersion", Reaction::resultBytes(output.take()));
        // Sets the peak back after the answer has been written, so that building it here isn't
        // charged to the reading.
        QVERIFY(MemoryLimit::resetPeak());
        const double before = MemoryLimit::residentMegabytes();
        QStringList versions;
        app.services->getCurrentAppVersion([&](const QString &version) { versions << version; });
        app.waitForAnswers();
        // The answer's bytes stand in memory up to three times while the server, a fake one in this process,
        // writes and sends them.
        // A sanitizer's heap keeps what is freed for a while, and tells nothing of what the reading builds.
        if (!MemoryLimit::sanitized)
            QCOMPARE_LT(MemoryLimit::peakMegabytes() - before,
                        3 * answerMegabytes + double(amf::largestWholeAnswer >> 20));
        QCOMPARE(versions, QStringList());
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts[0].contains("Die Antwort des Servers umfasst ")
                     && alerts[0].contains("; sie wird als Ganzes gelesen und bräuchte dafür mehr als 16 MiB "
                                           "(16.777.216 Bytes) Speicher, angenommen werden höchstens 16 MiB "
                                           "(16.777.216 Bytes). Sie wurde nicht angenommen."),
                 qPrintable(alerts[0]));
        // Advice about the connection would send the user looking in the wrong place, since a
        // repeated call would bring the same answer.
        QVERIFY(!alerts[0].contains("Internetverbindung"));
        MemoryLimit::checkPeak();
    }

    void newsAreListedAfterLoginAndAnnouncedHourly()
    {
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize());
        // Both records come onto the server after the synchronisation, so they are news to the
        // device.
        app.addOnServer(app.practice.customers, 1, [](CustomerVO &) {});
        app.addOnServer(app.practice.schedules, 1, [](ScheduleVO &) {});
        app.services->loginMedic("anna", "demo", true);
        QVERIFY(
            app.takeAlerts().value(0).endsWith("eine Datensynchronisation durch:\n\n- Kunden\n- Termine"));

        // Lets the time pass at one stroke, runs the timers that are due and tells whether a
        // notice was set. The busy state is read before waiting for the answers, since the hourly
        // check must not lock the app while it runs. take() also removes the notice, so the next
        // call can't see an old one; without a notice its delay isn't 20 s and the result is
        // false.
        const auto noticeComesWithin = [&](Clock::Duration span) {
            app.device.clock.stall(span);
            app.device.clock.advance(0s);
            const bool silent = !app.model->busy.isBusy();
            app.waitForAnswers();
            return app.device.notifications.scheduled.take(0).delay == 20s && silent;
        };
        app.services->startSyncTimer();
        // The timer runs, but nobody is logged in, so the hour passes without a notice.
        QVERIFY(!noticeComesWithin(1h));
        app.model->applicationLoggedIn = true;
        QVERIFY(!noticeComesWithin(59min));
        // Starting a timer that already runs must not begin the hour anew: 59 minutes before and 1
        // minute after make up the full hour.
        app.services->startSyncTimer();
        QVERIFY(noticeComesWithin(1min));
        app.services->stopSyncTimer();
        QVERIFY(!noticeComesWithin(1h));
    }

    // The device's clock was a year ahead at the last check and is right again: a vet whom the practice has
    // disabled since must not work on for a year.
    void disabledCheckIsDueAfterTheClockWentBack()
    {
        SyncFixture app;
        app.logIn();
        app.model->applicationStarted = true;
        const Instant now = app.device.clock.now();
        // The check below is now dated a year ahead of the true time.
        app.device.clock.setNow(now + 365 * 24h);
        app.model->setOnline(false);
        app.model->setOnline(true);
        app.waitForAnswers();
        QCOMPARE(app.server.received("checkDiabled").size(), 1);

        // Only an hour after the true start, with the last check still lying in the future.
        // Counting 24 hours from that date would put off the next check for a year.
        app.device.clock.setNow(now + 1h);
        app.practice.medics.front()->disabled = true;
        app.model->setOnline(false);
        app.model->setOnline(true);
        app.waitForAnswers();
        QCOMPARE(app.server.received("checkDiabled").size(), 2);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Arzt deaktiviert"});
    }

    void newsAreFoundAfterAServerTimeAhead_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("a day ahead") << 1;
        QTest::newRow("a year ahead") << 365;
        QTest::newRow("50 years ahead") << 50 * 365;
    }

    // The server's clock was off at the last synchronisation. Its time must not hide the news from the check
    // after the login and from the hourly one until the next synchronisation.
    // The device's own upload is dated after the since-date that its synchronisation gives, and the download
    // after it brings it back: no news.
    void newsAreOnlyWhatTheDeviceHasNotGot()
    {
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize());
        // Two records made on the device itself; the second synchronisation uploads them, and the
        // server dates them like any other change.
        SyncFixture::makeOnDevice(app.model->customers, [](CustomerVO &made) { made.name = "Hof Neu"; });
        SyncFixture::makeOnDevice(app.model->schedules, [](ScheduleVO &made) { made.name = "Besuch"; });
        QVERIFY(app.synchronize());
        app.services->loginMedic("anna", "demo", true);
        const QStringList alerts = app.takeAlerts();
        QVERIFY2(alerts.filter("Datensynchronisation").isEmpty(), qPrintable(alerts.join('\n')));

        app.addOnServer(app.practice.patients, 1, [](PatientVO &) {});
        app.services->loginMedic("anna", "demo", true);
        // The end of the alert is compared, and a list that began with the device's own customers
        // or visits wouldn't match. Only the patient added by someone else may be named.
        QVERIFY(app.takeAlerts().value(0).endsWith("eine Datensynchronisation durch:\n\n- Patienten"));
    }

    void newsAreFoundAfterAServerTimeAhead()
    {
        QFETCH(int, days);
        SyncFixture app;
        app.logIn();
        // The device gets a since-date that lies days ahead. Used as it is, it would hide the new
        // customer until the server's clock had caught up.
        app.server.script().once("getSynchronizeDate", Reaction::result(app.device.clock.now() + days * 24h));
        QVERIFY(app.synchronize());
        app.addOnServer(app.practice.customers, 1, [](CustomerVO &) {});
        app.services->loginMedic("anna", "demo", true);
        QVERIFY2(app.takeAlerts().value(0).contains("- Kunden"), "No news after the login.");

        // The hourly check keeps quiet without this, as the test of the hourly notice shows.
        app.model->applicationLoggedIn = true;
        app.services->startSyncTimer();
        app.device.clock.stall(1h);
        app.device.clock.advance(0s);
        app.waitForAnswers();
        QVERIFY2(app.device.notifications.scheduled.contains(0), "No hourly notice.");
        app.services->stopSyncTimer();
    }

    // An answer of about 1 MiB whose entries refer back to one text of a million letters.
    void newsOfAnyLengthFitInOneAlert_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("40") << 40;
        QTest::newRow("60") << 60;
        QTest::newRow("2,000") << 2000;
    }

    void newsOfAnyLengthFitInOneAlert()
    {
        // Texts of this size would raise the memory peak of the whole test program, so this too
        // runs in a child.
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        QFETCH(int, entries);
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize());
        // The entries share one text, so the answer grows by only a few bytes per entry while what
        // it stands for grows by a whole text: 2,000 entries mean 2,000 times the longest text
        // allowed.
        amf::Array news(std::size_t(entries), QString(amf::largestText, u'K'));
        // A short name in second place shows that the entries keep their order and that only the
        // long ones are cut.
        news[1] = QString("Kunden");
        app.server.script().once("checkSynchronizeData",
                                 {.kind = Reaction::Kind::Result, .resultToSend = std::move(news)});
        app.services->loginMedic("anna", "demo", true);
        app.waitForAnswers();

        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        // With 40 and 60 entries the answer is accepted and the alert shortened. With 2,000 the
        // reader refuses it before any list is made.
        if (entries < 2000) {
            QCOMPARE(alert->title, "Synchronisation");
            QStringList lines = alert->text.split('\n');
            QCOMPARE(lines.takeFirst(),
                     "Auf dem Server stehen neue Daten zur Synchronisation bereit, bitte "
                     "führen Sie eine Datensynchronisation durch:");
            QCOMPARE(lines.takeFirst(), "");
            // The alert names a limited number of entries; one further line counts the others, so
            // the lines are at most namedAtMost plus 1.
            const qsizetype named = std::min<qsizetype>(entries, NamedRecords::namedAtMost);
            QCOMPARE(lines.size(), named + (entries > named ? 1 : 0));
            const QString cut = "- " + QString(WendrixUtils::longestTextInAlert, u'K') + u'…';
            for (qsizetype n = 0; n < named; ++n)
                QCOMPARE(lines[n], n == 1 ? "- Kunden" : cut);
            if (entries > named)
                QCOMPARE(lines.back(), QString("… und %1 weitere").arg(entries - named));
        } else {
            QCOMPARE(alert->title, "Zu viele Daten");
            QVERIFY2(alert->text.contains("mit ihren Verweisen steht sie für mehr als"),
                     qPrintable(alert->text));
        }
        MemoryLimit::checkPeak();
    }

    // A letter a ping: answered, missed, redirected, or missed while the app itself was busy. The states are
    // those after the ping's tick.
    void pingsDecideTheOnlineState_data()
    {
        QTest::addColumn<QString>("pings");
        QTest::addColumn<QString>("states");
        // The first miss leaves the state at 1, the second in a row takes it to 0, the third
        // changes nothing, and one answer is enough to be online again.
        QTest::newRow("two misses in a row") << "ammma"
                                             << "11001";
        // The miss in second place is still counted after two answers, so the single miss in fifth
        // place is already the second and takes the app offline.
        QTest::newRow("an answer does not clear a miss") << "amaama"
                                                         << "111101";
        // Going offline and coming back starts the count anew: after the fourth ping it takes two
        // misses again, the fifth and the seventh, with an answer between them that doesn't help.
        QTest::newRow("a change of state does") << "ammamam"
                                                << "1101110";
        QTest::newRow("starting offline") << "mma"
                                          << "001";
        // A redirect, as a hotel's login page sends it, must not pass for an answer of the server.
        QTest::newRow("a portal") << "rr"
                                  << "00";
        // The three misses of a busy app aren't counted. The app goes offline only at the second
        // real one, the last letter.
        QTest::newRow("a busy app") << "abbbmm"
                                    << "111110";
    }

    void pingsDecideTheOnlineState()
    {
        QFETCH(QString, pings);
        QFETCH(QString, states);
        SyncFixture app;
        for (const QChar ping : pings) {
            // One reaction for each ping, used up in this order. This has to be in place before
            // the restart, which already sends the first ping.
            app.server.script().once(PracticeServer::ping,
                                     ping == 'a'       ? Reaction::normal()
                                         : ping == 'r' ? Reaction::page(302, "", "/wendrix3/test.cfm")
                                                       : Reaction::fault());
        }
        app.restart();
        QVERIFY(app.model->appNetworkComplete);
        QCOMPARE(app.model->isOnline(), pings.startsWith('a'));

        QString seen;
        for (const QChar ping : pings) {
            // A tick is due after 5 s. With 8 s it comes late, which tells the app that it was
            // held up itself and that the missing answer isn't the network's fault.
            app.device.clock.stall(ping == 'b' ? 8s : 5s);
            app.device.clock.advance(0s);
            app.waitForAnswers();
            seen += app.model->isOnline() ? '1' : '0';
        }
        QCOMPARE(seen, states);
    }

    void faultWithoutAHandlerIsStillReported()
    {
        SyncFixture app;
        RemotingClient client(*app.model);
        // Only the handler for a result is given. The server doesn't know the operation, and its
        // fault must still reach the user as a general alert.
        client.call<QString>("noSuchOperation", {[](const QString &) {}});
        // This client isn't one of the app's own services, so the test waits on it directly.
        app.waitUntil([&] { return client.isIdle(); });
        QCOMPARE(app.takeAlertTitles(), {"Fehler"});
    }

    void firstTickEndsTheWaitForASilentServer()
    {
        SyncFixture app;
        app.services.reset();
        // Calls the restart of the base class by name, so that the service manager can be built
        // here, on the next line, and looked at before its first ping is settled.
        app.CoreFixture::restart();
        const ServiceManager services(*app.model);
        QVERIFY(!app.model->appNetworkComplete);
        // Nothing waits for the network between the start and this tick, so the first ping is
        // still open. The tick must end the start-up as offline rather than hold the user up.
        app.device.clock.advance(5s);
        QVERIFY(app.model->appNetworkComplete && !app.model->isOnline());
    }
};

QTEST_GUILESS_MAIN(TestAccount)
#include "tst_Account.moc"
