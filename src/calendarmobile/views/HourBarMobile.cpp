/*
 * Lays out one label for each hour of the day and draws the lines between the hours. The labels
 * are created once; refresh() then shows, hides and moves them to suit the calendar's start and
 * end hour. Label positions and lines both use the hour height rounded down, which keeps them in
 * step.
 */
#include "calendarmobile/views/HourBarMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/DateTexts.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

HourBarMobile::HourBarMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : TouchArea(calendar, u"hourBar"_s, parent)
{
    for (int hour = 0; hour < HOURS_BY_DAY; ++hour)
        m_hourLabels.push_back(new Label(u"hourLabel%1"_s.arg(hour), this));
}

void HourBarMobile::refresh(const QRectF &rect)
{
    place(rect);
    const HourBarStyle &bar = style().hourBar;
    const qreal rowHeight = std::floor(calendar().hourHeight());
    // Rows count from the start hour: with start hour 8 and an hour height of 40.6, hour 10 begins
    // at (10 - 8) * 40 = 80, plus the padding.
    for (int hour = 0; hour < HOURS_BY_DAY; ++hour) {
        Label &label = *m_hourLabels[hour];
        const qreal top = (hour - calendar().startHour()) * rowHeight + bar.paddingTopHourLabel;
        label.setVisible(hour >= calendar().startHour() && hour < calendar().endHour());
        label.setText(getHourToString(QTime(hour, 0)), bar.text);
        label.placeLine({bar.paddingLeftHourLabel, top, width() - bar.paddingLeftHourLabel, rowHeight},
                        Qt::AlignLeft);
    }
}

void HourBarMobile::draw(Drawing &drawing) const
{
    drawing.fill(boundingRect().adjusted(1, 0, 0, 0), style().hourBar.backgroundColor);
    // The <= adds the closing line at the foot: hours 8 to 18 make 10 rows and 11 lines.
    for (int row = 0; row <= calendar().endHour() - calendar().startHour(); ++row)
        drawing.horizontalLine(row * std::floor(calendar().hourHeight()), 0, width(),
                               style().hourBar.hourLines);
}

} // namespace Calendar
