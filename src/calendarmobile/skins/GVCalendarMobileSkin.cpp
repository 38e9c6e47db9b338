/*
 * Arranges the calendar from top to bottom: control bar, day bar, then the month or day and week
 * view in what is left. Each refresh starts from the calendar's full rectangle and cuts off a
 * strip for each visible bar, so the order of the steps decides the layout. The views live in a
 * group of their own, which the transition manager animates when the calendar asks for the
 * previous or next page.
 */
#include "calendarmobile/skins/GVCalendarMobileSkin.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/transitions/TransitionManager.h"
#include "calendarmobile/views/CalendarControlBarMobile.h"
#include "calendarmobile/views/DayBarMobile.h"
#include "calendarmobile/views/DayWeekViewMobile.h"
#include "calendarmobile/views/MonthViewMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

GVCalendarMobileSkin::GVCalendarMobileSkin(GVCalendarMobile &calendar)
    : TouchArea(calendar, u"calendarSkin"_s, &calendar)
    , m_controlBar(new CalendarControlBarMobile(calendar, this))
    , m_dayBar(new DayBarMobile(calendar, this))
    , m_viewsGroup(new Surface(this))
    , m_transitionManager(new TransitionManager(*calendar.clock(), *m_viewsGroup, this))
{
    m_viewsGroup->setObjectName(u"viewsGroup"_s);
    // The setting is read at each request, so switching transitions on or off later takes effect
    // without connecting again.
    connect(&calendar, &GVCalendarMobile::previousRequest, this, [this, &calendar] {
        if (calendar.transitionEnabled())
            m_transitionManager->handlePreviousTransition(calendar.transitionConfig());
    });
    connect(&calendar, &GVCalendarMobile::nextRequest, this, [this, &calendar] {
        if (calendar.transitionEnabled())
            m_transitionManager->handleNextTransition(calendar.transitionConfig());
    });
}

void GVCalendarMobileSkin::refresh()
{
    place(calendar().boundingRect());
    const qreal border = style().frame.border.thickness;
    QRectF rest = boundingRect().adjusted(border, border, -border, -border);

    m_controlBar->setVisible(calendar().controlBarVisible());
    if (calendar().controlBarVisible()) {
        m_controlBar->refresh({rest.topLeft(), QSizeF(rest.width(), style().controlBar.controlBarHeight)});
        // The strip is cut off only when the bar is visible, so a hidden bar leaves no gap.
        rest.adjust(0, m_controlBar->height(), 0, 0);
    }

    // Room for the line at the month grid's right edge.
    rest.adjust(0, 0, -1, 0);

    const bool showsDayBar = calendar().dayBarVisible() && !calendar().isDayView();
    m_dayBar->setVisible(showsDayBar);
    if (showsDayBar) {
        // The indent lines the days up with the columns below. In a week view 400 pixels wide,
        // without a border and with an hour bar of 80, the bar starts at 80 and is 319 wide.
        m_dayBar->refresh({rest.left() + dayBarIndent(), rest.top(), rest.width() - dayBarIndent(),
                           style().dayBar.dayBarHeight});
        rest.adjust(0, m_dayBar->height(), 0, 0);
    }

    m_viewsGroup->place(rest);
    // The manager keeps its own copy of the group's place, which has to follow each change of the
    // layout.
    m_transitionManager->setPosition(m_viewsGroup->position());
    m_transitionManager->setSize(m_viewsGroup->size());
    chooseView();
    // chooseView must come first, as m_currentView may be unset or still the view of the previous
    // mode.
    m_currentView->refresh(m_viewsGroup->boundingRect());
}

void GVCalendarMobileSkin::draw(Drawing &drawing) const
{
    drawing.panel(boundingRect(), style().frame);
}

qreal GVCalendarMobileSkin::dayBarIndent() const
{
    // Only the week and month views matter here, since the day view has no day bar.
    if (calendar().isWeekView())
        return style().hourBar.hourBarWidth;
    return calendar().weekBarVisible() ? style().monthWeekBar.weekBarWidth : 0;
}

void GVCalendarMobileSkin::chooseView()
{
    const bool showsMonth = calendar().isMonthView();
    // A view is created when its mode is first shown and then kept, so going back to it only
    // changes visibility.
    if (showsMonth && !m_monthView)
        m_monthView = new MonthViewMobile(calendar(), m_viewsGroup);
    if (!showsMonth && !m_dayWeekView)
        m_dayWeekView = new DayWeekViewMobile(calendar(), m_viewsGroup);

    // Either view may not exist yet, and the one not in use has to be hidden because both fill the
    // same group.
    if (m_monthView)
        m_monthView->setVisible(showsMonth);
    if (m_dayWeekView)
        m_dayWeekView->setVisible(!showsMonth);
    m_currentView = showsMonth ? static_cast<ViewMobile *>(m_monthView) : m_dayWeekView;
}

} // namespace Calendar
