/*
 * Shows the number of one week and, when tapped, reports a week click and then opens that week
 * unless a handler prevented it. refresh() stores the first day, from which the number, the
 * reported range and the date to open are all derived.
 */
#include "calendarmobile/views/MonthWeekNumberMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

MonthWeekNumberMobile::MonthWeekNumberMobile(GVCalendarMobile &calendar, int row, QQuickItem *parent)
    : TouchArea(calendar, u"weekNumber%1"_s.arg(row), parent)
    , m_weekNumberLabel(new Label(u"weekNumberLabel"_s, this))
{
}

void MonthWeekNumberMobile::refresh(const QRectF &rect, Instant firstDay)
{
    m_firstDay = firstDay;
    place(rect);
    m_weekNumberLabel->setText(QString::number(getWeekNumber(firstDay)), style().monthWeekNumber.text);
    m_weekNumberLabel->placeLine(boundingRect(), Qt::AlignCenter);
    setAccessibleName(u"Woche "_s + m_weekNumberLabel->text());
}

void MonthWeekNumberMobile::draw(Drawing &drawing) const
{
    const MonthWeekNumberStyle &box = style().monthWeekNumber;
    drawing.fill(boundingRect(), isPressed() ? box.backgroundColorDown : box.backgroundColor);
}

void MonthWeekNumberMobile::released(const Finger &finger, bool isTap)
{
    if (!isTap)
        return;
    // The event lives on the stack and is passed by pointer, so a handler must not keep it after
    // returning.
    auto event = CalendarEventMobile::forRange(finger, {m_firstDay, endOfWeek(m_firstDay)}, parentItem());
    emit calendar().weekClick(&event);
    // Read after the signal, so a handler has to set it before the emit returns, as a directly
    // connected one can.
    if (!event.defaultPrevented) {
        calendar().setDisplayMode(WEEK_VIEW);
        calendar().setCurrentDate(m_firstDay);
    }
}

} // namespace Calendar
