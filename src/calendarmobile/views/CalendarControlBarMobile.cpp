/*
 * Names the period on the page and turns it back or forth. Taps on the arrows go straight to
 * previous() and next() of the calendar. Nothing here listens for the change, so refresh() has to
 * run again for the title to follow.
 */
#include "calendarmobile/views/CalendarControlBarMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/DateTexts.h"
#include "calendarmobile/views/Arrow.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

CalendarControlBarMobile::CalendarControlBarMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : TouchArea(calendar, u"controlBar"_s, parent)
    , m_dateLabel(new Label(u"dateLabel"_s, this))
    , m_previousArrow(new Arrow(calendar, u"previousArrow"_s, Arrow::LEFT, this))
    , m_nextArrow(new Arrow(calendar, u"nextArrow"_s, Arrow::RIGHT, this))
{
    m_previousArrow->setAccessibleName(u"Zurückblättern"_s);
    m_nextArrow->setAccessibleName(u"Weiterblättern"_s);
    connect(m_previousArrow, &Arrow::tapped, &calendar, &GVCalendarMobile::previous);
    connect(m_nextArrow, &Arrow::tapped, &calendar, &GVCalendarMobile::next);
}

void CalendarControlBarMobile::refresh(const QRectF &rect)
{
    // Comes first, because the sizes below are taken from the bar's own width and height.
    place(rect);
    const ControlBarStyle &bar = style().controlBar;
    // The arrows are squares. In a bar of 300 by 50, with paddings of 10 above and 8 beside, side
    // is 30, the arrows start at 8 and 262, and the title gets the space from 38 to 262.
    const qreal side = height() - 2 * bar.arrowPaddingTopBottom;
    const qreal padding = bar.arrowPaddingLeftRight;
    m_previousArrow->refresh({padding, bar.arrowPaddingTopBottom, side, side}, bar.arrow);
    m_nextArrow->refresh({width() - side - padding, bar.arrowPaddingTopBottom, side, side}, bar.arrow);

    m_dateLabel->setText(getCurrentRangeToString(), bar.text);
    m_dateLabel->placeLine(boundingRect().adjusted(padding + side, 0, -padding - side, 0), Qt::AlignCenter);
    setAccessibleName(m_dateLabel->text());
}

void CalendarControlBarMobile::draw(Drawing &drawing) const
{
    drawing.fill(boundingRect(), style().controlBar.backgroundColor);
}

QString CalendarControlBarMobile::getCurrentRangeToString() const
{
    // Only the week title needs both ends of the visible range; month and day follow from the
    // current date.
    if (calendar().isMonthView())
        return getMonthAndYearToString(calendar().currentDate());
    if (calendar().isWeekView())
        return getDateRangeToString(calendar().visibleRange());
    return getFullDayMonthYearToString(calendar().currentDate());
}

} // namespace Calendar
