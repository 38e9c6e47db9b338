#pragma once

#include "model/Model.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/DiskFileStorage.h"
#include "server/PracticeServer.h"
#include "support/FakePlatform.h"
#include "support/WindowDriver.h"

#include <QTemporaryDir>

class WendrixMobile3;

struct AppSetup
{
    enum class Start {
        Synchronized, ///< Logged in automatically as "anna", with the demo practice on the device.
        FirstStart,   ///< Nothing on the device.
    };

    static AppSetup phone() { return {.screen = {1080, 1920}, .density = 480}; }
    /// For a `_data` function: a row for a tablet and one for a phone.
    static void addDevices();
    /// The device of the row that addDevices() made.
    static AppSetup ofThisRow();

    Start start = Start::Synchronized;
    QSize screen{1280, 800};
    int density = 160;
    int fontSize = Model::CONST_FONT_SIZE_SMALL;
    double windowScale = 1; ///< As on a desktop smaller than the screen.
    Practice::Size practice = Practice::Size::Demo;
};

/// The real app with its real forms, on a temporary data folder, a fake clock and the stand-in server.
/// Its tap(), enter() and choose() wait for the app afterwards; WindowDriver's own do not.
class AppDriver : public WindowDriver
{
public:
    explicit AppDriver(const AppSetup &setup = {});
    ~AppDriver();

    Model &model() const { return *Model::getInstance(); }
    PracticeServer &server() { return m_server; }

    /// The clock and the other fakes. The app's files and its settings are not among them but on the disk,
    /// in files(), where the app reaches them through power().
    FakePlatform &device() { return m_device; }
    FileStorage &files() { return m_files; }
    PowerCutStorage &power() { return m_power; }

    /// Lets time pass until the busy overlay has gone and no short delay is running.
    void wait();

    /// Lets this much time pass, with the server answering as it goes.
    void pass(Clock::Duration span);

    void tap(const QString &path);
    void enter(const QString &path, const QString &text);
    void choose(const QString &path, const QString &label);

    /// Taps the first row of a list that has this text in it.
    void tapRow(const QString &list, const QString &text);

    /// Taps a module button such as "btnCash", in the bar or in its call-out.
    void navigate(const QString &button);

    /// Empty without an alert.
    QString alertTitle() const;
    QString alertText() const;

    /// Fails the test unless the alert has this title, then taps its button.
    void answer(const QString &title, const QString &button = QStringLiteral("btnOk"));

    /// Shoots the demo photo on the camera screen and describes it, short of saving it.
    void takePhoto(const QString &description);
    /// Runs a synchronisation with photos from its screen, and stays there.
    void synchronize();

    /// Makes the server reachable or not, and waits until the app has noticed.
    void setOnline(bool online);

    /// Ends the app as closing its window does, and starts it again. `whileClosed` runs in between.
    void restart(const std::function<void()> &whileClosed = {});

    /// Writes <name>-<window width>.png into the folder that WENDRIX_SHOTS names, if it names one.
    void screenshot(const QString &name) const;

private:
    Platform platform();
    void provision();
    void start();

    QTemporaryDir m_dataFolder;
    DiskFileStorage m_files{m_dataFolder.path()};
    PowerCutStorage m_power{m_files};
    std::optional<SettingsStore> m_settings; ///< Read anew at each start, as the app reads it.
    FakePlatform m_device;
    PracticeServer m_server;
    bool m_reachable = true;
    double m_windowScale = 1;
    std::unique_ptr<WendrixMobile3> m_app;
};
