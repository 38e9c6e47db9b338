#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileCamera.h"
#include "support/FakeClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace std::chrono_literals;

class TestDesktop : public QObject
{
    Q_OBJECT

public:
    // The developer's own keychain and desktop stay out of it.
    static void initMain() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"); }

private slots:
    void clockKeepsTheOrderOfAskingAndSurvivesLongDelays()
    {
        SystemClock clock;
        QList<int> order;
        QList<int> expected;
        clock.schedule(std::chrono::days(25), [&] { order << -1; });
        clock.schedule(std::chrono::milliseconds(1LL << 32), [&] { order << -2; });
        for (int i = 0; i < 5000; ++i) {
            const auto id = clock.schedule(0ms, [&order, i] { order << i; });
            if (i % 3 == 0)
                clock.cancel(id);
            else
                expected << i;
        }
        bool done = false;
        clock.schedule(0ms, [&] { clock.schedule(2ms, [&] { done = true; }); });
        QVERIFY(order.isEmpty());
        QTRY_VERIFY(done);
        QCOMPARE(order, expected);
    }

    void filesAreReplacedListedAndRemoved()
    {
        const QTemporaryDir folder;
        DiskFileStorage files(folder.filePath("not/yet"));
        QVERIFY(files.list("Wendrix").isEmpty());
        QVERIFY(!files.read("Wendrix/a.ewk"));

        QVERIFY(files.replace("Wendrix/a.ewk", "the first content"));
        QVERIFY(files.replace("Wendrix/a.ewk", "second"));
        QCOMPARE(files.read("Wendrix/a.ewk").value(), "second");
        QCOMPARE(files.list("Wendrix"), QStringList{"a.ewk"});

        QVERIFY(files.remove("Wendrix/a.ewk"));
        QVERIFY(!files.exists("Wendrix/a.ewk"));
        QVERIFY(files.remove("Wendrix/a.ewk"));
    }

    void fullDiskLeavesTheOldFile()
    {
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(files.replace("a.ewk", "old"));
        QVERIFY(QFile::link("/dev/full", folder.filePath("a.ewk.tmp")));
        QVERIFY(!files.replace("a.ewk", "new"));
        QCOMPARE(files.read("a.ewk").value(), "old");
    }

    void settingsAreOnDiskAtOnce()
    {
        const QTemporaryDir folder;
        SettingsStore settings(folder.filePath("new"));
        QVERIFY(!settings.value("fontSize").isValid());
        settings.setValue("fontSize", 3);
        QVERIFY(DiskFileStorage(folder.path()).read("new/wendrix3").value().contains("fontSize=3"));
    }

    void withoutAKeychainThePasswordLastsForTheRun()
    {
        const QTemporaryDir folder;
        SystemClock clock;
        const auto load = [](CredentialStore &store) {
            bool loaded = false;
            store.load([&] { loaded = true; });
            return QTest::qWaitFor([&] { return loaded; });
        };
        KeychainCredentialStore store(clock, folder.path());
        store.setPassword("geheim");
        QVERIFY(load(store));
        QCOMPARE(store.password().value(), "geheim");

        KeychainCredentialStore nextRun(clock, folder.path());
        QVERIFY(load(nextRun));
        QVERIFY(!nextRun.password());
    }

    void noticesArriveWithoutAService()
    {
        FakeClock clock;
        DesktopNotifications notifications(clock);
        notifications.setUp("channel", "Channel");
        QStringList arrived;
        connect(&notifications, &Notifications::arrived, [&](const QString &payload) { arrived << payload; });

        notifications.schedule({.id = 1, .payload = "replaced", .delay = 10s});
        notifications.schedule({.id = 1, .payload = "soon", .delay = 100s});
        notifications.schedule({.id = 2, .payload = "cancelled", .delay = 20s});
        notifications.schedule({.id = 3, .payload = "tomorrow", .delay = 24h});
        notifications.cancel(2);
        clock.advance(99s);
        QVERIFY(arrived.isEmpty());
        clock.advance(1s);
        QCOMPARE(arrived, QStringList{"soon"});

        // The computer sleeps through the night.
        clock.setNow(clock.now() + 24h);
        clock.advance(1min);
        QCOMPARE(arrived, QStringList({"soon", "tomorrow"}));
    }

    void fileCameraDeliversItsFileUnlessClosed()
    {
        const QTemporaryDir folder;
        FakeClock clock;
        FileCamera camera(clock, folder.filePath("cow.jpg"));
        const QSignalSpy delivered(&camera, &Camera::pictureDelivered);
        const QSignalSpy failed(&camera, &Camera::failed);
        camera.launch();
        clock.advance(1ms);
        QCOMPARE(failed.size(), 1);

        QVERIFY(DiskFileStorage(folder.path()).replace("cow.jpg", "a cow"));
        camera.launch();
        camera.close();
        clock.advance(1ms);
        QVERIFY(delivered.isEmpty());
        camera.launch();
        clock.advance(1ms);
        QCOMPARE(delivered.value(0).value(0), QByteArray("a cow"));
    }

    // Last, since it ends the application.
    void terminationAnnouncesTheExitOnce()
    {
        const QTemporaryDir folder;
        DesktopPlatform desktop(folder.path(), {1280, 800}, 160);
        const Platform platform = desktop.platform();
        const QSignalSpy exiting(&platform.device, &Device::exiting);
        platform.device.setKeepAwake(true);
        std::raise(SIGTERM);
        std::raise(SIGINT);
        QCOMPARE(QCoreApplication::exec(), 0);
        platform.device.requestExit();
        QCOMPARE(exiting.size(), 1);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_Desktop.moc"
