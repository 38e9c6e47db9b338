/*
 * Holds scheduled notifications in memory, ordered by due time and then by id, and shows each as a
 * pop-up over the session bus. One timer waits for the earliest; when it fires, everything due is
 * shown and announced, and the timer is set again. The id that the service gives a pop-up is kept
 * with its payload, so that a click can be reported later.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto service = "org.freedesktop.Notifications"_L1;
constexpr auto objectPath = "/org/freedesktop/Notifications"_L1;

// Timers stand still while the computer sleeps, so the time of day is looked at this often.
constexpr Clock::Duration longestWait = 30s;

} // namespace

DesktopNotifications::DesktopNotifications(Clock &clock)
    : m_clock(clock)
    , m_timer(clock)
{
}

void DesktopNotifications::setUp(const QString &, const QString &)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The slots take only the pop-up's id and leave out the action key or closing reason that
    // follows it.
    bus.connect(service, objectPath, service, u"ActionInvoked"_s, this, SLOT(open(uint)));
    bus.connect(service, objectPath, service, u"NotificationClosed"_s, this, SLOT(forget(uint)));
}

void DesktopNotifications::schedule(const LocalNotification &notification)
{
    // An id stands for one notification at most, which keeps the two maps in step.
    cancel(notification.id);
    const Instant due = m_clock.now() + notification.delay;
    m_scheduled.emplace(std::pair(due, notification.id), notification);
    m_dueTimes.insert(notification.id, due);
    waitForNext();
}

void DesktopNotifications::cancel(qint32 id)
{
    // An unknown id has no entry in either map, so nothing is erased. The timer may still fire;
    // deliverDue() then finds nothing due and waits anew.
    m_scheduled.erase({m_dueTimes.take(id), id});
}

void DesktopNotifications::cancelAll()
{
    m_scheduled.clear();
    m_dueTimes.clear();
    m_timer.stop();
}

void DesktopNotifications::open(uint popupId)
{
    // The service tells everybody about the pop-ups of all apps.
    if (m_popupPayloads.contains(popupId))
        emit opened(m_popupPayloads.take(popupId));
}

void DesktopNotifications::forget(uint popupId)
{
    m_popupPayloads.remove(popupId);
}

void DesktopNotifications::waitForNext()
{
    if (m_scheduled.empty())
        return;
    const Clock::Duration remaining = m_scheduled.begin()->first.first - m_clock.now();
    // Due in 75 s, it wakes after 30, 60 and 75 s; an overdue one gives 0 ms.
    m_timer.start(std::clamp(remaining, 0ms, longestWait), [this] { deliverDue(); });
}

void DesktopNotifications::deliverDue()
{
    while (!m_scheduled.empty() && m_scheduled.begin()->first.first <= m_clock.now()) {
        // Copied, since cancel() erases the entry. It is gone before arrived() is emitted, so a
        // receiver may schedule or cancel.
        const LocalNotification notification = m_scheduled.begin()->second;
        cancel(notification.id);
        showPopup(notification);
        emit arrived(notification.payload);
    }
    waitForNext();
}

void DesktopNotifications::showPopup(const LocalNotification &notification)
{
    constexpr uint replacesNone = 0;
    constexpr int defaultTimeout = -1;
    const QStringList actions{u"default"_s, u"Öffnen"_s};

    // The service reads the body as markup.
    auto call = QDBusMessage::createMethodCall(service, objectPath, service, u"Notify"_s);
    call << QGuiApplication::applicationDisplayName() << replacesNone << QGuiApplication::desktopFileName()
         << notification.title << notification.body.toHtmlEscaped() << actions << QVariantMap()
         << defaultTimeout;

    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The pop-up's id is known only from the reply; a failed call leaves no payload behind.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, notification] {
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid())
            m_popupPayloads.insert(reply.value(), notification.payload);
        watcher->deleteLater();
    });
}
