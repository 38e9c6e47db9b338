#pragma once

#include "platform/Notifications.h"

class Instant;
class Model;
class ScheduleVO;

/// The model's use of the device's notifications: appointment reminders and single notices.
class Reminders : public QObject
{
    Q_OBJECT

public:
    explicit Reminders(Model &model);

    /// Cancels every notification, then schedules one for each coming appointment of the logged-in
    /// veterinarian.
    void rebuild();

    /// Replaces the notification of this id. Nothing is scheduled unless `due` lies in the future.
    void send(LocalNotification notification, Instant due);

private:
    void authorisationChangedHandler();
    void notificationHandler(const QString &payload);
    void remindOf(const ScheduleVO &schedule);

    Model &m_model;
    Notifications &m_notifications;
};
