#pragma once

#include "calendarmobile/model/CalendarItemMobile.h"

#include <QPointF>

namespace Calendar {

/// Where a finger is.
struct Finger
{
    QPointF position; ///< Within the part of the calendar that it pressed.
    QPointF scenePosition;
    Qt::KeyboardModifiers modifiers;
};

/// What the user has done. The calendar's signals pass its address, so that a receiver can call off
/// the default action.
struct CalendarEventMobile
{
    static CalendarEventMobile forRange(const Finger &finger, const DateRangeMobile &range,
                                        QObject *relatedObject)
    {
        return {finger, range.startDate, range.endDate, relatedObject};
    }

    static CalendarEventMobile forItem(const Finger &finger, const CalendarItemMobile &item,
                                       QObject *relatedObject)
    {
        return {finger,        item.dateRange().startDate, item.dateRange().endDate,
                relatedObject, item.calendarObject,        item.column};
    }

    void preventDefault() { defaultPrevented = true; }

    Finger finger;
    Instant startTime;
    Instant endTime;
    QObject *relatedObject = nullptr; ///< The part of the calendar that it comes from.
    DataObject item;                  ///< None for empty space.
    int column = -1;                  ///< The resource column, where one applies.
    bool defaultPrevented = false;
};

} // namespace Calendar
