/*
 * Holds what a host sets on a calendar and turns a change into a request for a later layout. The
 * simple setters go through assign(), which compares, stores, calls polish() and then emits the
 * property's signal. The derived calendar reads the getters when its updatePolish() runs, so
 * several changes in a row end in one pass. Until that pass the getters already give the new
 * values, while the page on display is still the old one. The data side sits in a DataManager,
 * which the derived class updates in the same pass.
 */
#pragma once

#include "calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "calendarmobile/model/DataManager.h"
#include "calendarmobile/utils/transitions/TransitionConfig.h"
#include "calendarmobile/views/ColumnHeaderMobile.h"
#include "platform/Clock.h"

namespace Calendar {

/// All that a host can set on a GVCalendarMobile. Each change asks for the commit pass.
class CalendarSettings : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY firstDayOfWeekChanged)
    Q_PROPERTY(qreal hourHeight READ hourHeight WRITE setHourHeight NOTIFY hourHeightChanged)
    Q_PROPERTY(int startHour READ startHour WRITE setStartHour NOTIFY startHourChanged)
    Q_PROPERTY(int endHour READ endHour WRITE setEndHour NOTIFY endHourChanged)
    Q_PROPERTY(bool columnModeEnabled READ columnModeEnabled WRITE setColumnModeEnabled NOTIFY
                   columnModeEnabledChanged)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY columnCountChanged)
    Q_PROPERTY(bool controlBarVisible READ controlBarVisible WRITE setControlBarVisible NOTIFY
                   controlBarVisibleChanged)
    Q_PROPERTY(bool dayBarVisible READ dayBarVisible WRITE setDayBarVisible NOTIFY dayBarVisibleChanged)
    Q_PROPERTY(bool weekBarVisible READ weekBarVisible WRITE setWeekBarVisible NOTIFY weekBarVisibleChanged)
    Q_PROPERTY(bool swipeNavigationEnabled READ swipeNavigationEnabled WRITE setSwipeNavigationEnabled NOTIFY
                   swipeNavigationEnabledChanged)
    Q_PROPERTY(int density READ density WRITE setDensity NOTIFY densityChanged)
    Q_PROPERTY(bool transitionEnabled READ transitionEnabled WRITE setTransitionEnabled NOTIFY
                   transitionEnabledChanged)
    Q_PROPERTY(bool rangeSelectionEnabled READ rangeSelectionEnabled WRITE setRangeSelectionEnabled NOTIFY
                   rangeSelectionEnabledChanged)
    Q_PROPERTY(bool rangeSelectionOnMultipleDaysEnabled READ rangeSelectionOnMultipleDaysEnabled WRITE
                   setRangeSelectionOnMultipleDaysEnabled NOTIFY rangeSelectionOnMultipleDaysEnabledChanged)
    Q_PROPERTY(bool dragAndDropEnabled READ dragAndDropEnabled WRITE setDragAndDropEnabled NOTIFY
                   dragAndDropEnabledChanged)
    Q_PROPERTY(bool dragAndDropOriginalItemVisible READ dragAndDropOriginalItemVisible WRITE
                   setDragAndDropOriginalItemVisible NOTIFY dragAndDropOriginalItemVisibleChanged)
    Q_PROPERTY(bool dragOverDayRangeEnabled READ dragOverDayRangeEnabled WRITE setDragOverDayRangeEnabled
                   NOTIFY dragOverDayRangeEnabledChanged)
    Q_PROPERTY(bool otherColumnDragEnabled READ otherColumnDragEnabled WRITE setOtherColumnDragEnabled NOTIFY
                   otherColumnDragEnabledChanged)
    Q_PROPERTY(int eventTimeStep READ eventTimeStep WRITE setEventTimeStep NOTIFY eventTimeStepChanged)

    using Self = CalendarSettings;

public:
    using ColumnHeaderFunction = std::function<ColumnHeaderData(int column)>;

    /// It is set once, and must outlive the calendar.
    Clock *clock() const { return m_clock; }
    // Until this is called clock() is null, and both the commit pass and the turning of pages
    // return at once.
    void setClock(Clock &clock);

    const CalendarStyle &style() const { return m_style; }
    // The style has no changed signal in this class, so code that keeps a value derived from it
    // must not wait for one.
    void setStyle(const CalendarStyle &style);

    CalendarDataProvider *dataProvider() const { return m_dataManager.dataProvider(); }
    void setDataProvider(CalendarDataProvider *provider);

    /// The fields and functions through which the data objects are read.
    ItemAccessors &accessors() { return m_dataManager.accessors(); }
    // Const, so that callers can look at the items without updating them; the updates belong to
    // the commit pass.
    const DataManager &dataManager() const { return m_dataManager; }

    /// Orders items with equal dates, in all calendars of the process.
    void setItemSameDatesCompareFunction(CalendarItemMobile::CompareFunction function);

    // The factory is called for the copy in a drag and for each further part of an item. It must
    // return a new heap object each time, because discard() ends in deleteLater() on what it
    // returned.
    const ICalendarMobileDataRenderer::Factory &calendarItemRenderer() const
    {
        return m_calendarItemRenderer;
    }
    void setCalendarItemRenderer(ICalendarMobileDataRenderer::Factory factory);

    /// It is asked for each column when column mode or the number of columns changes.
    const ColumnHeaderFunction &columnHeaderFunction() const { return m_columnHeaderFunction; }
    // Stores the function without a pass or a signal, and does not go through assign(), because
    // two std::function objects cannot be compared. A host sets it before it changes column mode
    // or the column count, so that the new function is the one asked.
    void setColumnHeaderFunction(ColumnHeaderFunction function)
    {
        m_columnHeaderFunction = std::move(function);
    }

    const TransitionConfig &transitionConfig() const { return m_transitionConfig; }
    // The comparison in assign() relies on the operator== of TransitionConfig. A field that this
    // operator left out could change without being stored.
    void setTransitionConfig(const TransitionConfig &config)
    {
        assign(m_transitionConfig, config, &Self::transitionConfigChanged);
    }

    bool isMonthView() const { return m_displayMode == MONTH_VIEW; }
    bool isWeekView() const { return m_displayMode == WEEK_VIEW; }
    bool isDayView() const { return m_displayMode == DAY_VIEW; }
    // Defined as the opposite of the month view, so a further DisplayMode would count as a week or
    // day view here.
    bool isWeekOrDayView() const { return !isMonthView(); }

    DisplayMode displayMode() const { return m_displayMode; }
    /// The change is announced only once the component is complete; the first commit pass shows it anyway.
    void setDisplayMode(DisplayMode value);

    /// The page is the one around it. It starts as the clock's time; a missing date is ignored.
    Instant currentDate() const { return m_currentDate; }
    // The calendar calls this itself when a page is turned or a clicked day is opened, so
    // listeners of currentDateChanged() hear of more than the host's own changes.
    void setCurrentDate(Instant date);

    /// 0 is Sunday. All calendars of the process share it.
    int firstDayOfWeek() const;
    void setFirstDayOfWeek(int value);

    /// The day that the month grid marks, if any.
    Instant monthSelectedDate() const { return m_monthSelectedDate; }
    // Passes any date on to assign(), also a missing one, whereas setCurrentDate() ignores that.
    void setMonthSelectedDate(Instant date)
    {
        assign(m_monthSelectedDate, date, &Self::monthSelectedDateChanged);
    }

    qreal hourHeight() const { return m_hourHeight; }
    // The comparison is exact, so even a tiny difference, as while pinching, counts as a change
    // and asks for a pass.
    void setHourHeight(qreal value) { assign(m_hourHeight, value, &Self::hourHeightChanged); }

    /// The hour grid shows from `startHour` to `endHour`. A value that would leave no hour is ignored.
    int startHour() const { return m_startHour; }
    // The check is against the other bound as it is now, so the order matters when both move. From
    // 0-8 to 10-18 the end goes first, since a start of 10 with an end of 8 leaves no hour; from
    // 14-18 to 6-12 the start goes first.
    void setStartHour(int value);

    int endHour() const { return m_endHour; }
    void setEndHour(int value);

    /// Splits each day of the hour grid into `columnCount` resource columns.
    bool columnModeEnabled() const { return m_columnModeEnabled; }
    // The commit pass hands this and the column count to the data manager together, so the two can
    // be set in either order before it runs.
    void setColumnModeEnabled(bool on) { assign(m_columnModeEnabled, on, &Self::columnModeEnabledChanged); }

    int columnCount() const { return m_columnCount; }
    void setColumnCount(int value);

    bool controlBarVisible() const { return m_controlBarVisible; }
    void setControlBarVisible(bool on) { assign(m_controlBarVisible, on, &Self::controlBarVisibleChanged); }

    bool dayBarVisible() const { return m_dayBarVisible; }
    void setDayBarVisible(bool on) { assign(m_dayBarVisible, on, &Self::dayBarVisibleChanged); }

    bool weekBarVisible() const { return m_weekBarVisible; }
    void setWeekBarVisible(bool on) { assign(m_weekBarVisible, on, &Self::weekBarVisibleChanged); }

    bool swipeNavigationEnabled() const { return m_swipeNavigationEnabled; }
    // Concerns the finger alone: previous() and next() turn the page whatever the value.
    void setSwipeNavigationEnabled(bool on)
    {
        assign(m_swipeNavigationEnabled, on, &Self::swipeNavigationEnabledChanged);
    }

    /// Pixels per inch, by which a swipe is measured.
    int density() const { return m_density; }
    // The distance that a swipe needs grows in proportion, so that it stays the same length on the
    // glass.
    void setDensity(int value) { assign(m_density, value, &Self::densityChanged); }

    bool transitionEnabled() const { return m_transitionEnabled; }
    void setTransitionEnabled(bool on) { assign(m_transitionEnabled, on, &Self::transitionEnabledChanged); }

    // A selection in progress takes precedence over paging, as leadsToSwipe() refuses while there
    // is one.
    bool rangeSelectionEnabled() const { return m_rangeSelectionEnabled; }
    void setRangeSelectionEnabled(bool on)
    {
        assign(m_rangeSelectionEnabled, on, &Self::rangeSelectionEnabledChanged);
    }

    bool rangeSelectionOnMultipleDaysEnabled() const { return m_rangeSelectionOnMultipleDaysEnabled; }
    void setRangeSelectionOnMultipleDaysEnabled(bool on)
    {
        assign(m_rangeSelectionOnMultipleDaysEnabled, on, &Self::rangeSelectionOnMultipleDaysEnabledChanged);
    }

    bool dragAndDropEnabled() const { return m_dragAndDropEnabled; }
    // startDragItem() does not read this setting; it asks the allowsDrag() of the item area in
    // question.
    void setDragAndDropEnabled(bool on)
    {
        assignAndNotify(m_dragAndDropEnabled, on, &Self::dragAndDropEnabledChanged);
    }

    bool dragAndDropOriginalItemVisible() const { return m_dragAndDropOriginalItemVisible; }
    // Read once, when a drag begins, so a change during a drag shows with the next one.
    void setDragAndDropOriginalItemVisible(bool on)
    {
        assign(m_dragAndDropOriginalItemVisible, on, &Self::dragAndDropOriginalItemVisibleChanged);
    }

    /// Whether an item may be dragged out of the grid's hours and across midnight.
    bool dragOverDayRangeEnabled() const { return m_dragOverDayRangeEnabled; }
    void setDragOverDayRangeEnabled(bool on)
    {
        assignAndNotify(m_dragOverDayRangeEnabled, on, &Self::dragOverDayRangeEnabledChanged);
    }

    bool otherColumnDragEnabled() const { return m_otherColumnDragEnabled; }
    void setOtherColumnDragEnabled(bool on)
    {
        assign(m_otherColumnDragEnabled, on, &Self::otherColumnDragEnabledChanged);
    }

    /// The minutes to which a dragged start is rounded down: a divisor of 60, or 0 for no rounding.
    int eventTimeStep() const { return m_eventTimeStep; }
    // With a step of 15, a start dragged to 10:44 becomes 10:30; with the initial 60 it becomes
    // 10:00.
    void setEventTimeStep(int value);

signals:
    /// A data object cannot be shown, or a setting was refused.
    void errorOccurred(const QString &text);

    void dataProviderChanged();
    void itemSameDatesCompareFunctionChanged();
    // The calendar marks its renderers as outdated on this signal and replaces them in the next
    // pass. A new factory without the signal would leave the old renderers on display.
    void calendarItemRendererChanged();
    void transitionConfigChanged();
    void displayModeChanged();
    void currentDateChanged();
    void firstDayOfWeekChanged();
    void monthSelectedDateChanged();
    void hourHeightChanged();
    void startHourChanged();
    void endHourChanged();
    void columnModeEnabledChanged();
    void columnCountChanged();
    void controlBarVisibleChanged();
    void dayBarVisibleChanged();
    void weekBarVisibleChanged();
    void swipeNavigationEnabledChanged();
    void densityChanged();
    void transitionEnabledChanged();
    void rangeSelectionEnabledChanged();
    void rangeSelectionOnMultipleDaysEnabledChanged();
    void dragAndDropEnabledChanged();
    void dragAndDropOriginalItemVisibleChanged();
    void dragOverDayRangeEnabledChanged();
    void otherColumnDragEnabledChanged();
    void eventTimeStepChanged();

protected:
    // Protected because this class is a base: it asks for passes but has no updatePolish() of its
    // own to carry them out.
    explicit CalendarSettings(QQuickItem *parent);

    DataManager &mutableDataManager() { return m_dataManager; }

private:
    // Value is deduced from both arguments, so the field and the new value must have the same
    // type. The early return also ends loops: a handler that writes the same value back, as
    // two-way bindings do, causes no second signal.
    template <class Value>
    void assign(Value &setting, const Value &value, void (Self::*changed)())
    {
        if (setting == value)
            return;
        setting = value;
        polish();
        // Comes last, so that a listener reads the new value and may set other properties; the
        // pass already requested covers those too.
        emit(this->*changed)();
    }

    /// For the settings whose listeners hear every assignment, also of the value already held.
    template <class Value>
    void assignAndNotify(Value &setting, const Value &value, void (Self::*changed)())
    {
        if (setting != value) {
            setting = value;
            // Only a real change needs a new layout, although the signal goes out either way.
            polish();
        }
        // Equality does not stop this signal, so a handler must not assign the same property
        // again, or it would call itself without end.
        emit(this->*changed)();
    }

    Clock *m_clock = nullptr;
    CalendarStyle m_style = CalendarStyle::defaults();
    DataManager m_dataManager;
    ICalendarMobileDataRenderer::Factory m_calendarItemRenderer;
    // Empty unless a host sets it. Calling an empty std::function throws, so test it first.
    ColumnHeaderFunction m_columnHeaderFunction;
    TransitionConfig m_transitionConfig;
    DisplayMode m_displayMode = WEEK_VIEW;
    Instant m_currentDate;
    Instant m_monthSelectedDate;
    qreal m_hourHeight = 40;
    int m_startHour = 0;
    // A boundary and not the last hour shown: 0 and 24 give 24 hours, the last of them from 23 to
    // 24.
    int m_endHour = 24;
    bool m_columnModeEnabled = false;
    int m_columnCount = 1;
    bool m_controlBarVisible = true;
    bool m_dayBarVisible = true;
    bool m_weekBarVisible = true;
    bool m_swipeNavigationEnabled = true;
    int m_density = 160;
    bool m_transitionEnabled = false;
    bool m_rangeSelectionEnabled = true;
    bool m_rangeSelectionOnMultipleDaysEnabled = true;
    bool m_dragAndDropEnabled = true;
    bool m_dragAndDropOriginalItemVisible = true;
    bool m_dragOverDayRangeEnabled = false;
    bool m_otherColumnDragEnabled = true;
    int m_eventTimeStep = 60;
};

} // namespace Calendar
