#pragma once

#include "platform/Notifications.h"
#include "platform/Timer.h"

#include <QHash>

#include <map>

/// Local notifications through the freedesktop notification service. That service cannot schedule, so they
/// come due only while the app runs. Without the service they still arrive inside the app.
class DesktopNotifications : public Notifications
{
    Q_OBJECT

public:
    explicit DesktopNotifications(Clock &clock);

    bool isSupported() const override { return true; }
    void setUp(const QString &channelId, const QString &channelName) override;
    void schedule(const LocalNotification &notification) override;
    void cancel(qint32 id) override;
    void cancelAll() override;

    // The desktop knows neither permissions for notifications nor a badge.
    Authorisation authorisation() const override { return Authorisation::Authorised; }
    void requestAuthorisation() override { }
    void registerApp() override { }
    void openSettings() override { }
    void setBadgeNumber(int) override { }

private slots:
    void open(uint popupId);
    void forget(uint popupId);

private:
    void waitForNext();
    void deliverDue();
    void showPopup(const LocalNotification &notification);

    Clock &m_clock;
    Timer m_timer;
    std::map<std::pair<Instant, qint32>, LocalNotification> m_scheduled;
    QHash<qint32, Instant> m_dueTimes;
    QHash<uint, QString> m_popupPayloads;
};
