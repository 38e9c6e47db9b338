#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class CalendarControlBarMobile;
class DayBarMobile;
class DayWeekViewMobile;
class MonthViewMobile;
class TransitionManager;
class ViewMobile;

/// Stacks the navigation bar, the weekday bar and the view of the page, with the transition on top of that.
class GVCalendarMobileSkin : public TouchArea
{
    Q_OBJECT

public:
    explicit GVCalendarMobileSkin(GVCalendarMobile &calendar);

    /// Shows the calendar's page.
    void refresh();

    /// Each view is made when it is first shown, and then kept.
    MonthViewMobile *monthView() const { return m_monthView; }
    DayWeekViewMobile *dayWeekView() const { return m_dayWeekView; }
    ViewMobile &currentView() const { return *m_currentView; }
    TransitionManager &transitionManager() const { return *m_transitionManager; }

protected:
    void draw(Drawing &drawing) const override;

private:
    qreal dayBarIndent() const;
    void chooseView();

    CalendarControlBarMobile *m_controlBar;
    DayBarMobile *m_dayBar;
    Surface *m_viewsGroup;
    TransitionManager *m_transitionManager;
    MonthViewMobile *m_monthView = nullptr;
    DayWeekViewMobile *m_dayWeekView = nullptr;
    ViewMobile *m_currentView = nullptr;
};

} // namespace Calendar
