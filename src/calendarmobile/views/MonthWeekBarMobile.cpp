/*
 * Stacks the week numbers in rows of equal height and draws the lines between them. refresh()
 * keeps the row count for draw(), so both divide the height alike.
 */
#include "calendarmobile/views/MonthWeekBarMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/views/MonthWeekNumberMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

MonthWeekBarMobile::MonthWeekBarMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : TouchArea(calendar, u"weekBar"_s, parent)
{
    for (int row = 0; row < maxRowCount; ++row)
        m_weekNumbers.push_back(new MonthWeekNumberMobile(calendar, row, this));
}

// rowCount divides the height, so it must be at least 1, and at most maxRowCount to have a number
// for each row.
void MonthWeekBarMobile::refresh(const QRectF &rect, int rowCount)
{
    m_rowCount = rowCount;
    place(rect);
    const qreal line = style().monthWeekBar.weekLines.thickness;
    const qreal rowHeight = height() / rowCount;
    for (int row = 0; row < maxRowCount; ++row) {
        m_weekNumbers[row]->setVisible(row < rowCount);
        // Half a line is left free on each side: with lines of 2 and rows of 50, row 1 runs from
        // 51 to 99 and row 2 starts at 101.
        m_weekNumbers[row]->refresh({line / 2, row * rowHeight + line / 2, width() - line, rowHeight - line},
                                    calendar().page().startOf(row * CalendarDateUtilsMobile::DAYS_BY_WEEK));
    }
}

void MonthWeekBarMobile::draw(Drawing &drawing) const
{
    drawing.fill(boundingRect(), style().monthWeekBar.backgroundColor);
    for (int row = 1; row < m_rowCount; ++row)
        drawing.horizontalLine(row * height() / m_rowCount, 0, width(), style().monthWeekBar.weekLines);
}

} // namespace Calendar
