/*
 * Connects the calendar control with the model and the dialogs. attach() sets the control up once
 * the form has created it; from then on clicks and the strip's actions arrive here and mostly end
 * in an event that asks for a dialog. A new appointment is only built and handed to that dialog,
 * not added to the list here.
 */
#include "views/schedule/ScheduleView.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "utils/Items.h"
#include "views/schedule/ScheduleStyle.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Calendar::GVCalendarMobile;

namespace {

/// The grid has all 24 hours, but opens on the working day rather than on the empty night.
constexpr int firstHourInSight = 7;

int hourHeight(const DeviceMetrics &metrics)
{
    if (metrics.dpi480 || metrics.dpi640)
        return 225;
    return metrics.dpi320 ? 150 : 100;
}

QString addressOf(const CustomerVO &customer)
{
    // A blank street leaves the city alone, without a leading comma: "Hauptstr. 1" and "Ulm" give
    // "Hauptstr. 1, Ulm", while "  " and "Ulm" give "Ulm".
    const QString street = customer.street.trimmed();
    return street.isEmpty() ? customer.city : street + u", "_s + customer.city;
}

} // namespace

void ScheduleView::attach(GVCalendarMobile *calendar)
{
    m_calendar = calendar;
    calendar->setClock(m_model.clock());
    calendar->setStyle(scheduleStyle());
    calendar->setHourHeight(hourHeight(m_model.metrics));
    calendar->setDataProvider(&m_schedules);
    calendar->scrollToHour(firstHourInSight);
    connect(calendar, &GVCalendarMobile::cellClick, this, &ScheduleView::calendarClickHandler);
    connect(calendar, &GVCalendarMobile::itemClick, this, &ScheduleView::calendarClickHandler);
}

void ScheduleView::scheduleEditHandler(StripAction action)
{
    switch (action) {
    case StripAction::ADD_SCHEDULE:
        return addSchedule();
    case StripAction::SCHEDULE_DAY_VIEW:
        return showDisplayMode(Calendar::DAY_VIEW);
    case StripAction::SCHEDULE_WEEK_VIEW:
        return showDisplayMode(Calendar::WEEK_VIEW);
    case StripAction::SCHEDULE_MONTH_VIEW:
        return showDisplayMode(Calendar::MONTH_VIEW);
    case StripAction::SCHEDULE_MEDIC_FILTER:
        return emit m_model.eventShowContentDialog(SystemEvent::ChooseScheduleMedics{});
    default:
        return;
    }
}

void ScheduleView::calendarClickHandler(const Calendar::CalendarEventMobile *event)
{
    // A click on an empty cell carries no item, so its time span becomes a new appointment.
    const auto schedule = event->item ? ScheduleProvider::scheduleOf(event->item)
                                      : newSchedule(event->startTime, event->endTime);
    // Without a medic in the model nothing counts as one's own, and every private appointment
    // stays closed.
    const bool isOwn = m_model.medic && m_model.medic->medicId == schedule->medicId;
    if (schedule->privateDate && !isOwn)
        m_model.alert.addShowAlert(u"Privater Termin"_s,
                                   u"Sie können keine privaten Termine anderer Ärzte einsehen."_s);
    else
        emit m_model.eventShowContentDialog(SystemEvent::EditSchedule{schedule});
}

void ScheduleView::addSchedule()
{
    const QDateTime now = m_model.clock().now().toLocalTime();
    // Starts at the next full hour of local time and lasts one hour: at 14:20 it proposes 15:00 to
    // 16:00. From 23:00 on, 24 hours are passed for today's date.
    const Instant start =
        Calendar::CalendarDateUtilsMobile::atClockTime(now.date(), (now.time().hour() + 1) * 1h);
    emit m_model.eventShowContentDialog(SystemEvent::EditSchedule{newSchedule(start, start + 1h)});
}

void ScheduleView::showDisplayMode(Calendar::DisplayMode mode)
{
    // The QPointer is null before attach() and again once the form has destroyed its calendar.
    if (m_calendar)
        m_calendar->setDisplayMode(mode);
}

std::shared_ptr<ScheduleVO> ScheduleView::newSchedule(Instant start, Instant end) const
{
    const auto schedule = std::make_shared<ScheduleVO>();
    // The record needs a key before it is stored, so it gets a temporary one.
    schedule->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    // The customer now selected is only a proposal for name and place; without one both keep their
    // defaults.
    if (const auto &customer = m_model.currentCustomer()) {
        schedule->name = customer->name;
        schedule->location = addressOf(*customer);
    }
    schedule->setStartTime(start);
    schedule->setEndTime(end);
    return schedule;
}
