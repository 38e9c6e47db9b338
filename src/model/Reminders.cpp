/*
 * Turns coming appointments into notifications of the device and shows their text in an alert when
 * one arrives or is opened. A rebuild clears everything and passes each appointment that qualifies
 * through send(), which drops what is already due. The text of the alert travels in the
 * notification's payload, so that the handler need not look up the appointment. Where
 * notifications are not supported, nothing is connected and the public methods return at once.
 */
#include "model/Reminders.h"

#include "model/Model.h"
#include "utils/Filters.h"
#include "utils/RecordNames.h"

using namespace Qt::StringLiterals;

Reminders::Reminders(Model &model)
    : m_model(model)
    , m_notifications(model.platform.notifications)
{
    if (!m_notifications.isSupported())
        return;
    m_notifications.setUp(u"wendrix_channel"_s, u"Wendrix Channel"_s);
    connect(&m_notifications, &Notifications::authorisationChanged, this,
            &Reminders::authorisationChangedHandler);
    connect(&m_notifications, &Notifications::arrived, this, &Reminders::notificationHandler);
    connect(&m_notifications, &Notifications::opened, this, &Reminders::notificationHandler);
    // Run once by hand, so that the present state is acted on without waiting for a change.
    authorisationChangedHandler();
    m_notifications.setBadgeNumber(0);
}

void Reminders::rebuild()
{
    if (!m_notifications.isSupported())
        return;
    m_notifications.cancelAll();
    m_notifications.setBadgeNumber(0);

    // An all-day reminder is due before its appointment's start, so what has started needs none.
    const Instant now = m_model.clock().now();
    for (const auto &schedule : m_model.schedules.source()) {
        if (WendrixUtils::arrayScheduleFilter(*schedule) && schedule->startTime() > now)
            remindOf(*schedule);
    }
}

void Reminders::send(LocalNotification notification, Instant due)
{
    if (!m_notifications.isSupported())
        return;
    // Cancelled before the due time is checked, so that a notification moved into the past
    // disappears instead of staying at its old time.
    m_notifications.cancel(notification.id);
    const Instant now = m_model.clock().now();
    if (due <= now)
        return;
    // Fractions of a second are cut off: 90.7 seconds become 90, so the notice may come slightly
    // early but not late by rounding.
    notification.delay = std::chrono::duration_cast<std::chrono::seconds>(due - now);
    m_notifications.schedule(notification);
}

void Reminders::authorisationChangedHandler()
{
    switch (m_notifications.authorisation()) {
    case Notifications::Authorisation::Authorised:
        m_notifications.registerApp();
        break;
    case Notifications::Authorisation::NotDetermined:
        m_notifications.requestAuthorisation();
        break;
    case Notifications::Authorisation::Denied:
        m_notifications.openSettings();
        break;
    case Notifications::Authorisation::Other:
        break;
    }
}

void Reminders::notificationHandler(const QString &payload)
{
    // Splits at the first bar only: "A|B|C" gives the title "A" and the text "B|C", so a bar in an
    // appointment's name survives.
    if (!payload.isEmpty())
        m_model.alert.addShowAlert(payload.section(u'|', 0, 0), payload.section(u'|', 1));
    m_notifications.setBadgeNumber(0);
}

void Reminders::remindOf(const ScheduleVO &schedule)
{
    const Instant start = schedule.startTime();
    // An all-day appointment that starts today at 14:00 is due at the start of today. It passes
    // the check in rebuild() in the morning, but send() then schedules nothing.
    const Instant due = schedule.fullTime ? start.localDate().startOfDay() : start;
    const QString title = "Wendrix "_L1 + Model::CONST_NOTIFICATION_TYPE_SCHEDULE;
    // A tap on the notice shows it in an alert.
    const QString body =
        WendrixUtils::textInAlert(schedule.name) + u'\n' + WendrixUtils::formatDateTime(due) + " Uhr"_L1;
    // The id comes from the appointment's key, so sending again for the same appointment replaces
    // its earlier notification.
    send({WendrixUtils::toInt32(schedule.scheduleId), title, title, body, title + u'|' + body}, due);
}
