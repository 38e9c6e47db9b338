/*
 * Runs the whole app inside a test, against a practice server and a fake clock, and operates its
 * window by item paths. The constructor prepares the settings and the server, has the first login
 * and synchronisation done if the setup wants them, and then starts the app. Within this class the
 * clock moves in pass(), which lets the server finish its requests between steps. wait() repeats
 * pass() until the app is quiet, and the tapping methods end with it, so a test can check the
 * window right after them.
 */
#include "support/AppDriver.h"

#include "WendrixMobile3.h"
#include "platform/desktop/DesktopPlatform.h"
#include "views/controls/RowModel.h"

#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr auto timeStep = 50ms;

// Records the failure but does not leave the caller, which has to return by itself. The place
// reported is this line and not the test's, so the message must say what went wrong.
void fail(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

/// The fake clock stands still meanwhile, so no request times out because the machine is slow.
void awaitServer()
{
    // Events already in the queue may start requests, so they run before the first look at
    // isIdle().
    QCoreApplication::processEvents();
    // Real time, unlike the rest of the driver, and only a limit for a request that hangs.
    const QDeadlineTimer patience(1min);
    while (!ServiceManager::getInstance()->isIdle()) {
        if (patience.hasExpired())
            return fail("A request stays without an answer");
        // Runs the event loop, without which neither the server nor the app could handle the
        // request.
        QTest::qWait(1);
    }
}

} // namespace

void AppSetup::addDevices()
{
    QTest::addColumn<bool>("onPhone");
    QTest::newRow("tablet") << false;
    QTest::newRow("phone") << true;
}

AppSetup AppSetup::ofThisRow()
{
    // Works only in a test function whose `_data` function called addDevices(), since the column
    // is looked up by this name and type.
    QFETCH(bool, onPhone);
    return onPhone ? phone() : AppSetup();
}

// The server takes its clock from m_device, which must therefore be declared before m_server.
AppDriver::AppDriver(const AppSetup &setup)
    : m_server(m_device.clock, Practice::generate(setup.practice, m_device.clock.now()))
{
    DesktopPlatform::keepHeapAsOnAPhone();
    m_device.device.resolution = setup.screen;
    m_device.device.density = setup.density;
    m_windowScale = setup.windowScale;
    // Goes straight to the files before any app exists; provision() and start() open their
    // settings afterwards and so find it.
    if (!SettingsStore(m_files).setValue(Model::KEY_FONT_SIZE, setup.fontSize))
        qFatal("The font size could not be stored");
    if (!m_server.listen())
        qFatal("%s", qPrintable(m_server.errorString()));
    // The server keeps listening while it counts as unreachable, and closes the connection of each
    // operation instead. The flag is read at each request, so setOnline() only has to change it.
    QObject::connect(&m_server, &PracticeServer::requestReceived, &m_server,
                     [this](const QString &operation) {
                         if (!m_reachable)
                             m_server.script().once(operation, Reaction::close());
                     });

    if (setup.start == AppSetup::Start::Synchronized)
        provision();
    start();
}

// Defined here because the header only declares WendrixMobile3, whose full type the unique_ptr
// needs to delete it.
AppDriver::~AppDriver() = default;

void AppDriver::wait()
{
    // Longer than the search field's pause and every other delay that shows no overlay.
    constexpr auto quietSpan = 550ms;
    // The quiet time must be unbroken: eleven steps of 50 ms make up the 550 ms, and one step that
    // begins with the overlay shown sets the count back to 0.
    Clock::Duration quiet{0};
    for (Clock::Duration waited{0}; quiet < quietSpan; waited += timeStep) {
        // Five minutes on the fake clock, so an overlay that stays fails the test instead of
        // hanging it.
        if (waited > 5min)
            return fail("The busy overlay does not go: " + model().busy.infoText());
        quiet = model().busy.isBusy() ? 0ms : quiet + timeStep;
        pass(timeStep);
    }
}

void AppDriver::pass(Clock::Duration span)
{
    // The server is awaited before the first step and after each one, so a timer that sends a
    // request has its answer before the clock moves on.
    for (awaitServer(); span > 0ms; awaitServer()) {
        // The files that a save's thread writes take real time, which the clock does not wait for: they land
        // before it moves on, as on a disk that keeps pace with it.
        model().store.awaitSaveUnderWay();
        // Steps are short under the overlay and at most a second otherwise: 2.5 s without it pass
        // as 1 s, 1 s and 500 ms.
        const Clock::Duration step = std::min<Clock::Duration>(span, model().busy.isBusy() ? timeStep : 1s);
        m_device.clock.advance(step);
        span -= step;
    }
}

void AppDriver::tap(const QString &path)
{
    // Without the class name this would call itself endlessly.
    WindowDriver::tap(path);
    wait();
}

void AppDriver::enter(const QString &path, const QString &text)
{
    WindowDriver::enter(path, text);
    wait();
}

void AppDriver::choose(const QString &path, const QString &label)
{
    WindowDriver::choose(path, label);
    wait();
}

void AppDriver::tapRow(const QString &list, const QString &text)
{
    // Null if the property holds no RowModel; the loop is then skipped and the failure below
    // reports it.
    const auto *rows = property(list, "rows").value<RowModel *>();
    const QList<int> roles = rows ? rows->roleNames().keys() : QList<int>();
    for (int row = 0; rows && row < rows->count(); ++row) {
        // Looks into every role and matches part of a text, so "Rex" also finds "Rexi" if that row
        // comes first.
        const auto hasText = [&](int role) { return rows->index(row).data(role).toString().contains(text); };
        if (std::any_of(roles.begin(), roles.end(), hasText)) {
            constexpr int contain = 4; // ListView.Contain
            // A ListView creates items only around its visible part, so the row is brought into
            // view before its path is used.
            QMetaObject::invokeMethod(find(list), "positionViewAtIndex", Q_ARG(int, row),
                                      Q_ARG(int, contain));
            return tap(QString("%1/row%2").arg(list).arg(row));
        }
    }
    fail(list + " has no row with " + text);
}

void AppDriver::navigate(const QString &button)
{
    if (isShown("navigationBar/" + button))
        return tap("navigationBar/" + button);
    // The bar does not show the button, so the call-out is opened first. There "btnCash" is called
    // "btnCalloutCash", while the camera's button does not follow that pattern.
    tap("btCallout");
    tap(button == "cameraButton" ? "btnCalloutButton" : "btnCallout" + button.sliced(3));
}

QString AppDriver::alertTitle() const
{
    return isShown("alert") ? text("alert/alertTitle") : QString();
}

QString AppDriver::alertText() const
{
    return isShown("alert") ? text("alert/alertText") : QString();
}

void AppDriver::answer(const QString &title, const QString &button)
{
    // Without an alert the title is empty, so a missing alert fails here too.
    if (const QString shown = alertTitle(); shown != title)
        return fail(QString("Expected the alert '%1', not '%2'").arg(title, shown));
    tap("alert/" + button);
}

void AppDriver::takePhoto(const QString &description)
{
    QFile picture(QFINDTESTDATA("../../resources/demo-photo.jpg"));
    // On failure this leaves only this method, and the test function runs on.
    QVERIFY(picture.open(QIODevice::ReadOnly));
    navigate("cameraButton");
    tap("btnSnapShot");
    // The fake camera never delivers by itself, so the picture is handed over here as its outcome.
    emit m_device.camera.pictureDelivered(picture.readAll());
    // The picture is loaded away from the screen, which takes its fields once it is there.
    QTRY_VERIFY(property("cameraView/taDescription", "enabled").toBool());
    enter("cameraView/taDescription", description);
}

void AppDriver::synchronize()
{
    navigate("btnSynchronize");
    tap("synchronizeView/btnSynchronize");
    answer("Bilder synchronisieren?", "btnConfirm");
}

void AppDriver::setOnline(bool online)
{
    // Changed before time passes, so that the requests sent meanwhile already meet the new state.
    m_reachable = online;
    pass(4 * NetworkMonitor::TIMER_POLL_INTERVALL);
    wait();
    if (model().isOnline() != online)
        fail("The app does not notice the change of the network");
}

void AppDriver::restart(const std::function<void()> &whileClosed)
{
    // An app that has asked to exit by itself is not closed a second time.
    if (!m_device.device.exitRequested)
        window().close();
    // The app is gone before `whileClosed` runs, which may thus change files, server or clock with
    // no app at work.
    m_app.reset();
    // Left set, it would make the next restart() skip closing the window.
    m_device.device.exitRequested = false;
    if (whileClosed)
        whileClosed();
    start();
}

void AppDriver::screenshot(const QString &name) const
{
    if (const QString folder = qEnvironmentVariable("WENDRIX_SHOTS"); !folder.isEmpty())
        grab(QString("%1/%2-%3.png").arg(folder, name).arg(window().width()));
}

// m_settings must have been filled before, as provision() and start() do. The files go through
// m_power, so that a test can cut the power under the app.
Platform AppDriver::platform()
{
    return {m_device.clock,         m_power,         *m_settings,    m_device.credentials,
            m_device.notifications, m_device.device, m_device.camera};
}

// Does the first login and synchronisation with a model and services but no window. Both live only
// in this method, and what they leave in the files is what start() finds. wait() works without
// m_app because it reaches them through getInstance().
void AppDriver::provision()
{
    m_settings.emplace(m_power);
    Model model(platform(), m_server.address());
    ServiceManager services(model);
    model.loadAllLocalData();
    model.configuration->agbAccepted = true;
    // Each step builds on the answers to the one before, hence a wait after each.
    wait();
    services.registerOffice(m_server.practice().office->guid);
    wait();
    services.loginMedic("anna", m_server.settings().password, true);
    wait();
    services.uploadRun().synchronizeInitialData(true);
    wait();
    // The requests of this preparation shall not count among those a test looks at.
    m_server.clearReceived();
}

void AppDriver::start()
{
    failOnQmlWarnings();
    // Replaces the store of the run before, so the old app must be gone by now, as restart() sees
    // to.
    m_settings.emplace(m_power);
    m_app = std::make_unique<WendrixMobile3>(platform(), m_server.address(), m_windowScale);
    attach(m_app->window());
    // Waits up to a minute of real time, during which the fake clock stands still.
    if (!QTest::qWaitFor([this] { return model().appDataComplete; }, 60'000))
        fail("The app does not load its data");
    // The start screen goes by the fake clock, so time is passed for it, at most ten seconds.
    for (int second = 0; second < 10 && isShown("startScreen"); ++second)
        pass(1s);
    wait();
}
