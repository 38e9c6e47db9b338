/*
 * Stands in for the device's services, keeping their state in memory where a test can set and read
 * it. FakePlatform owns one of each and hands them to the app as a Platform, so what the app
 * stored is still there for the next app built on the same object. Nothing here acts by itself:
 * time, pictures and notifications come when the test calls for them.
 */
#pragma once

#include "collections/EncodedParts.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "support/FakeCamera.h"
#include "support/FakeClock.h"
#include "support/FakeFileStorage.h"
#include "support/PowerCut.h"

#include <QMap>

// Settings in a map, where each value is there at once and storing never fails.
class FakeKeyValueStore : public KeyValueStore
{
public:
    // An unknown key gives an invalid QVariant.
    QVariant value(const QString &key) const override { return values.value(key); }
    bool setValue(const QString &key, const QVariant &value) override
    {
        values.insert(key, value);
        return true;
    }
    qsizetype sizeOf(const QString &key, const QVariant &value) const override
    {
        // Measured as SettingsStore would write this one entry by itself, so that sizes agree with
        // those of the real store.
        return SettingsStore::compose({{key, value}}).size();
    }

    QVariantMap values;
};

// Holds the password in memory; there is none until one is set.
class FakeCredentialStore : public CredentialStore
{
public:
    // Calls back before it returns, so the caller must be ready for the answer by then.
    void load(std::function<void()> done) override { done(); }
    std::optional<QString> password() const override { return m_password; }
    void setPassword(const QString &password) override { m_password = password; }
    void removePassword() override { m_password.reset(); }

private:
    std::optional<QString> m_password;
};

// Shows nothing, but keeps what is scheduled by its id until the test delivers it or the app
// cancels it. `calls` logs set-up, requests, registration and opening the settings in their order,
// the set-up by its channel id.
class FakeNotifications : public Notifications
{
public:
    bool isSupported() const override { return supported; }
    void setUp(const QString &channelId, const QString &) override { calls << channelId; }
    Authorisation authorisation() const override { return status; }
    // Only logged: `status` does not change, and a test that wants another answer sets it.
    void requestAuthorisation() override { calls << QStringLiteral("request"); }
    void registerApp() override { calls << QStringLiteral("register"); }
    void openSettings() override { calls << QStringLiteral("settings"); }
    void schedule(const LocalNotification &notification) override
    {
        // A second notification with the same id replaces the first.
        scheduled.insert(notification.id, notification);
    }
    void cancel(qint32 id) override { scheduled.remove(id); }
    void cancelAll() override { scheduled.clear(); }
    void setBadgeNumber(int number) override { badgeNumber = number; }

    /// Lets a scheduled notification come due.
    void deliver(qint32 id) { emit arrived(scheduled.take(id).payload); }

    bool supported = true;
    Authorisation status = Authorisation::Authorised;
    QStringList calls;
    QMap<qint32, LocalNotification> scheduled;
    // Below any real count, so a test can tell that the app has not set a number yet.
    int badgeNumber = -1;
};

// Reports the screen and system that the test sets, and records what the app does to the device.
class FakeDevice : public Device
{
public:
    QString os() const override { return osText; }
    QSize screenResolution() const override { return resolution; }
    int screenDensity() const override { return density; }
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void openUrl(const QUrl &url) override { openedUrls << url; }
    void requestExit() override
    {
        // Set before the signal, so that whoever receives it sees the flag. The process itself
        // runs on.
        exitRequested = true;
        emit exiting();
    }
    void giveBackFreedMemory() override { ++freedMemoryGivenBack; }

    QString osText = QStringLiteral("Linux");
    QSize resolution{1280, 800};
    int density = 160;
    bool keptAwake = false;
    bool exitRequested = false;
    int freedMemoryGivenBack = 0;
    QList<QUrl> openedUrls;
};

/// A whole device made of fakes. It outlives the app, so a test restarts by building another app on it.
struct FakePlatform
{
    // A static switch, so it stays on for the whole test program once a FakePlatform has been
    // made.
    FakePlatform() { EncodedParts::checked = true; }

    Platform platform()
    {
        // With `disk` set, the app bypasses `power`, and a cut there does not touch it. Both
        // pointers are read at this call, so they must be set before the app is built.
        return {clock,       disk ? *disk : power, keyValues ? *keyValues : settings,
                credentials, notifications,        device,
                camera};
    }

    FakeClock clock;
    // Declared before `power`, which is built on it.
    FakeFileStorage files;
    PowerCutStorage power{files}; ///< The way of the app to `files`, on which a test can cut the power.
    FileStorage *disk = nullptr;  ///< When set, the app's files lie there instead of in `files`.
    FakeKeyValueStore settings;
    KeyValueStore *keyValues = nullptr; ///< When set, the app keeps its settings there instead.
    FakeCredentialStore credentials;
    FakeNotifications notifications;
    FakeDevice device;
    FakeCamera camera;
};
