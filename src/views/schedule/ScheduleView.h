#pragma once

#include "calendarmobile/GVCalendarMobile.h"
#include "views/BaseView.h"
#include "views/StripAction.h"
#include "views/schedule/ScheduleProvider.h"

/// The appointments in a calendar. It changes none of them; its two dialogs do.
class ScheduleView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Takes charge of the form's calendar.
    Q_INVOKABLE void attach(Calendar::GVCalendarMobile *calendar);

    void scheduleEditHandler(StripAction action);

private:
    void calendarClickHandler(const Calendar::CalendarEventMobile *event);
    void addSchedule();
    void showDisplayMode(Calendar::DisplayMode mode);
    std::shared_ptr<ScheduleVO> newSchedule(Instant start, Instant end) const;

    ScheduleProvider m_schedules{m_model.schedules};
    QPointer<Calendar::GVCalendarMobile> m_calendar;
};
