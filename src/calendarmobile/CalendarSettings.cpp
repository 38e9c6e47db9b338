/*
 * Holds the calendar's settings and passes changes on. Setters check or clamp their value, store
 * it, then request a polish, emit a change signal or both. Polishing is deferred by Qt Quick, so
 * several changes before a frame share one layout pass.
 */
#include "calendarmobile/CalendarSettings.h"

#include "calendarmobile/renderers/CalendarItemRendererMobile.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

CalendarSettings::CalendarSettings(QQuickItem *parent)
    : QQuickItem(parent)
    , m_calendarItemRenderer([](GVCalendarMobile &calendar, QQuickItem *area) {
        return new CalendarItemRendererMobile(calendar, area);
    })
{
    connect(&m_dataManager, &DataManager::updateRequested, this, &QQuickItem::polish);
}

void CalendarSettings::setClock(Clock &clock)
{
    // The clock can be set only once. A current date set before it is kept; otherwise the clock's
    // present time becomes the current date.
    Q_ASSERT(!m_clock);
    m_clock = &clock;
    if (!m_currentDate.isValid())
        setCurrentDate(clock.now());
    polish();
}

void CalendarSettings::setStyle(const CalendarStyle &style)
{
    m_style = style;
    polish();
}

void CalendarSettings::setDataProvider(CalendarDataProvider *provider)
{
    if (provider == dataProvider())
        return;
    m_dataManager.setDataProvider(provider);
    emit dataProviderChanged();
}

void CalendarSettings::setItemSameDatesCompareFunction(CalendarItemMobile::CompareFunction function)
{
    // The function belongs to the item class, not to this calendar, so other calendars in the
    // process compare with it too.
    CalendarItemMobile::itemSameDatesCompareFunction = std::move(function);
    m_dataManager.forceVisibleItemsUpdate();
    emit itemSameDatesCompareFunctionChanged();
}

void CalendarSettings::setCalendarItemRenderer(ICalendarMobileDataRenderer::Factory factory)
{
    m_calendarItemRenderer = std::move(factory);
    polish();
    emit calendarItemRendererChanged();
}

void CalendarSettings::setCurrentDate(Instant date)
{
    // An invalid date is ignored, so this setter cannot clear the current date.
    if (date.isValid())
        assign(m_currentDate, date, &Self::currentDateChanged);
}

int CalendarSettings::firstDayOfWeek() const
{
    return FIRST_DAY_OF_WEEK;
}

void CalendarSettings::setFirstDayOfWeek(int value)
{
    assign(FIRST_DAY_OF_WEEK, std::clamp<int>(value, SUNDAY, SATURDAY), &Self::firstDayOfWeekChanged);
}

// A value outside the range is ignored without a signal, so order matters: to go from 8–12 to
// 14–18, set the end first, as 14 is refused while the end is 12.
void CalendarSettings::setStartHour(int value)
{
    if (value >= 0 && value < m_endHour)
        assign(m_startHour, value, &Self::startHourChanged);
}

void CalendarSettings::setEndHour(int value)
{
    // Going back from 14–18 to 8–12 needs the start set first, as 12 is refused while the start is
    // 14.
    if (value > m_startHour && value <= HOURS_BY_DAY)
        assign(m_endHour, value, &Self::endHourChanged);
}

void CalendarSettings::setDisplayMode(DisplayMode value)
{
    if (m_displayMode == value)
        return;
    m_displayMode = value;
    polish();
    // While QML is still creating the item, the mode is taken over without a signal.
    if (isComponentComplete())
        emit displayModeChanged();
}

void CalendarSettings::setColumnCount(int value)
{
    // Compared before the clamp: a count of 0 or less is announced even where 1 was set already.
    if (m_columnCount == value)
        return;
    m_columnCount = std::max(1, value);
    polish();
    emit columnCountChanged();
}

void CalendarSettings::setEventTimeStep(int value)
{
    // Zero is tested first, which keeps it out of the modulo. A step of 15 divides the hour and is
    // taken; 25 leaves 10, so the old step stays and an error is emitted.
    if (value == 0 || 60 % value == 0)
        assignAndNotify(m_eventTimeStep, value, &Self::eventTimeStepChanged);
    else
        emit errorOccurred(u"invalid eventTimeStep. Please see documentation for more details."_s);
}

} // namespace Calendar
