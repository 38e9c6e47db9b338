/*
 * Draws seven equal columns with a day's name in each, and turns a finger's x into one of them.
 * column() goes from day to place and dayAt() from place to day; labels, pressed look and taps
 * rest on them, so both have to divide the width alike.
 */
#include "calendarmobile/views/DayBarMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/DateTexts.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

DayBarMobile::DayBarMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : TouchArea(calendar, u"dayBar"_s, parent)
{
    setAccessibleName(u"Wochentage"_s);
    for (int day = 0; day < DAYS_BY_WEEK; ++day)
        m_dayLabels.push_back(new Label(u"dayLabel%1"_s.arg(day), this));
}

void DayBarMobile::refresh(const QRectF &rect)
{
    place(rect);
    const Page &page = calendar().page();
    for (int day = 0; day < DAYS_BY_WEEK; ++day) {
        m_dayLabels[day]->setText(getDayHeaderDateToString(page.mode(), page.startOf(day)),
                                  style().dayBar.text);
        // Leaves out a third of the height above and a sixth below: in a bar 60 high the text is
        // centred on 35, under the middle.
        m_dayLabels[day]->placeLine(column(day).adjusted(4, height() / 3, -4, -height() / 6),
                                    Qt::AlignCenter);
    }
}

void DayBarMobile::draw(Drawing &drawing) const
{
    const DayBarStyle &bar = style().dayBar;
    drawing.fill(boundingRect(), bar.backgroundColor);
    drawing.columnLines(boundingRect(), DAYS_BY_WEEK, bar.dayBorder.opaque());
    // Just the week view shows the press, though released() sends taps in the day view as well.
    if (isPressed() && calendar().isWeekView())
        drawing.panel(column(dayAt(pressFinger().position.x())),
                      {bar.backgroundColorDown, bar.dayBorder.opaque()});
}

void DayBarMobile::released(const Finger &finger, bool isTap)
{
    if (isTap && !calendar().isMonthView())
        calendar().sendDayClick(finger, calendar().page().startOf(dayAt(finger.position.x())), this);
}

QRectF DayBarMobile::column(int day) const
{
    return {day * width() / DAYS_BY_WEEK, 0, width() / DAYS_BY_WEEK, height()};
}

int DayBarMobile::dayAt(qreal x) const
{
    // At 700 wide, x 350 gives day 3. The right edge itself, x 700, would give 7, hence the limit
    // of 6.
    return std::min(int(x * DAYS_BY_WEEK / width()), DAYS_BY_WEEK - 1);
}

} // namespace Calendar
