#pragma once

#include <QObject>

#include <chrono>

struct LocalNotification
{
    qint32 id = 0;
    QString alert;
    QString title;
    QString body;
    QString payload;
    std::chrono::seconds delay{0};
    int count = 1;
    bool vibrate = true;
};

/// The device's local notifications.
class Notifications : public QObject
{
    Q_OBJECT

public:
    enum class Authorisation { Authorised, NotDetermined, Denied, Other };

    using QObject::QObject;

    virtual bool isSupported() const = 0;

    /// Sets up the app's one channel; its notifications arrive also while the app is active.
    virtual void setUp(const QString &channelId, const QString &channelName) = 0;

    virtual Authorisation authorisation() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void registerApp() = 0;

    /// Opens the device's notification settings where that is possible.
    virtual void openSettings() = 0;

    /// Replaces a scheduled notification of the same id.
    virtual void schedule(const LocalNotification &notification) = 0;
    virtual void cancel(qint32 id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;

signals:
    void authorisationChanged();
    void arrived(const QString &payload);
    void opened(const QString &payload);
};
