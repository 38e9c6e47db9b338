/*
 * Lays out the page of the day and week views: all-day area and column headers on top, the arrow
 * in the left corner, and the scrolling hours below. refresh() works from the top down, as the
 * height of the upper parts settles where the hours begin. The hour bar and the grid lie within
 * the scroll group and so move together, while the rest stays put.
 */
#include "calendarmobile/views/DayWeekViewMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/views/Arrow.h"
#include "calendarmobile/views/ColumnHeaderMobile.h"
#include "calendarmobile/views/ControllableScollGroup.h"
#include "calendarmobile/views/DayCellsMobile.h"
#include "calendarmobile/views/DayHeadersMobile.h"
#include "calendarmobile/views/HourBarMobile.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Calendar {

// The scroll group has to exist before the hour bar and the grid, which go into its content. The
// result of qmlEngine() is dereferenced, so the calendar must already belong to an engine.
DayWeekViewMobile::DayWeekViewMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : TouchArea(calendar, u"dayWeekView"_s, parent)
    , m_contentsGroup(new ControllableScollGroup(*qmlEngine(&calendar), this))
    , m_hourBar(new HourBarMobile(calendar, m_contentsGroup->content()))
    , m_dayCells(new DayCellsMobile(calendar, *m_contentsGroup))
    , m_dayHeaders(new DayHeadersMobile(calendar, this))
    , m_upArrow(new Arrow(calendar, u"upArrow"_s, Arrow::TOP, this))
{
    m_upArrow->setAccessibleName(u"Größerer Zeitraum"_s);
    connect(m_upArrow, &Arrow::tapped, this, &DayWeekViewMobile::upArrowClickHandler);
}

void DayWeekViewMobile::refresh(const QRectF &rect)
{
    place(rect);
    const qreal left = style().hourBar.hourBarWidth;
    const qreal gridWidth = width() - left;
    qreal top = m_dayHeaders->preferredHeight();

    updateColumnsHeaders();
    if (!m_columnsHeaders.empty()) {
        const QRectF row(left, top + 1, gridWidth, style().dayWeekView.columnHeadersHeight);
        placeColumnsHeaders(row);
        top = row.bottom();
    }
    // Reaches down behind the column headers. With a preferred height of 74 and headers of 20,
    // their row runs from 75 to 95, and the all-day area gets 95.
    m_dayHeaders->refresh({left, 0, gridWidth, top});
    placeUpArrow({left, top});

    const qreal gridHeight = calendar().hourHeight() * (calendar().endHour() - calendar().startHour());
    m_contentsGroup->setY(top);
    m_contentsGroup->setSize({width(), std::max(0.0, height() - top)});
    m_contentsGroup->setContentHeight(gridHeight);
    m_hourBar->refresh({0, 0, left, gridHeight});
    m_dayCells->refresh({left, 0, gridWidth, gridHeight});
}

bool DayWeekViewMobile::rangeSelectionInProgress() const
{
    return m_dayCells->isSelecting() || m_dayHeaders->isSelecting();
}

void DayWeekViewMobile::draw(Drawing &drawing) const
{
    drawing.fill(boundingRect(), style().dayWeekView.backgroundColor);
}

void DayWeekViewMobile::updateColumnsHeaders()
{
    const int headersPerDay = calendar().columnModeEnabled() ? calendar().columnCount() : 0;
    // The headers depend on the count per day, not on the number of days shown, so a change
    // between day and week keeps them.
    if (std::exchange(m_headersPerDay, headersPerDay) == headersPerDay)
        return;
    qDeleteAll(std::exchange(m_columnsHeaders, {}));

    std::vector<ColumnHeaderData> columns;
    for (int column = 0; calendar().columnHeaderFunction() && column < headersPerDay; ++column)
        columns.push_back(calendar().columnHeaderFunction()(column));
    // Made for seven days even in the day view; placeColumnsHeaders() hides the surplus.
    for (int day = 0; day < CalendarDateUtilsMobile::DAYS_BY_WEEK; ++day) {
        for (const ColumnHeaderData &column : columns)
            m_columnsHeaders.push_back(new ColumnHeaderMobile(calendar(), column, this));
    }
}

void DayWeekViewMobile::placeColumnsHeaders(const QRectF &row)
{
    // refresh() calls this only with headers present, which implies m_headersPerDay above 0, as
    // the remainders below need. In a week with 3 per day and a row of 420, 21 headers are 20
    // wide; a single day shows 3 of 140.
    const int shownCount = calendar().page().dayCount() * m_headersPerDay;
    const qreal headerWidth = row.width() / shownCount;
    for (int index = 0; index < int(m_columnsHeaders.size()); ++index) {
        // A pixel at either end of a day lets the line between the days show.
        QRectF rect(row.left() + index * headerWidth, row.top(), headerWidth, row.height());
        if (index % m_headersPerDay == 0)
            rect.adjust(1, 0, 0, 0);
        else if (index % m_headersPerDay == m_headersPerDay - 1)
            rect.adjust(0, 0, -1, 0);
        m_columnsHeaders[index]->setVisible(index < shownCount);
        m_columnsHeaders[index]->refresh(rect);
    }
}

void DayWeekViewMobile::placeUpArrow(QSizeF corner)
{
    const qreal arrowWidth = corner.width() / 1.5;
    // No higher than wide, with at least a pixel free above and below. In a corner of 60 by 95 the
    // arrow is 40 by 40 at (10, 27.5), which centres it.
    const qreal arrowHeight = std::min(corner.height() - 2, arrowWidth);
    m_upArrow->setVisible(style().dayWeekView.upArrowVisible);
    m_upArrow->refresh({arrowWidth / 4, (corner.height() - arrowHeight) / 2, arrowWidth, arrowHeight},
                       style().dayWeekView.upArrow);
}

void DayWeekViewMobile::upArrowClickHandler(const Finger &finger)
{
    auto event = CalendarEventMobile::forRange(finger, calendar().visibleRange(), this);
    // Listeners run before the default action and can prevent it. The event lives on the stack, so
    // they mustn't keep the pointer.
    emit calendar().upClick(&event);
    if (!event.defaultPrevented)
        calendar().setDisplayMode(calendar().isDayView() ? WEEK_VIEW : MONTH_VIEW);
}

} // namespace Calendar
