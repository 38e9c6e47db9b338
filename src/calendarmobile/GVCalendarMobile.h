#pragma once

#include "calendarmobile/CalendarSettings.h"
#include "calendarmobile/event/CalendarEventMobile.h"

#include <QtQml/qqmlregistration.h>

namespace Calendar {

class DayWeekViewMobile;
class GVCalendarMobileSkin;
class ItemDrag;
class MonthViewMobile;

/// A touch calendar with a day, a week and a month view. It shows the objects of a data provider and reports
/// what the user does; changing them is up to the host. It is declared in QML, and shows once it has a clock.
///
/// Settings and data only ask for the commit pass, updatePolish(), so a burst of changes is laid out once.
class GVCalendarMobile : public Calendar::CalendarSettings
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QLatin1StringView VERSION{"2.0"};
    static constexpr QLatin1StringView FULL_VERSION{"2.0.27901"};

    explicit GVCalendarMobile(QQuickItem *parent = nullptr);
    ~GVCalendarMobile() override;

    /// As of the last commit pass.
    const Page &page() const { return m_page; }
    const DateRangeMobile &visibleRange() const { return m_page.range(); }
    const CalendarItems &items() const { return dataManager().items(); }
    const CalendarItems &visibleItems() const { return dataManager().visibleItems(); }

    /// Null until first shown.
    MonthViewMobile *monthView() const;
    DayWeekViewMobile *dayWeekView() const;

    /// Turn the page on the next frame. Several calls within one frame turn it once.
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();

    Q_INVOKABLE void forceRefresh();

    /// Scrolls the hour grid, once that is laid out, so that this hour is at its top.
    Q_INVOKABLE void scrollToHour(int hour);

    /// Scrolls the hour grid to the earliest or the latest hour in which a timed item of the page starts.
    Q_INVOKABLE void scrollToItem(bool first);

    // The rest is for the calendar's own parts, and for the renderers of a host.

    /// Whether a finger that goes on in this direction will make a swipe.
    bool leadsToSwipe(QPointF travel) const;

    /// Turns the page if the gesture that has just ended was a swipe.
    bool takeAsSwipe(QPointF travel, std::chrono::milliseconds duration);

    /// False holds off swipes and the scrolling of the hour grid.
    bool isSwipeNavigationPossible() const { return m_isSwipeNavigationPossible; }
    void setIsSwipeNavigationPossible(bool isPossible);

    void sendDayClick(const Finger &finger, Instant day, QObject *relatedObject);

    /// `position` is where the finger now is within the renderer.
    void startDragItem(ICalendarMobileDataRenderer &renderer, const Finger &press, QPointF position);
    bool isDragging() const { return m_drag != nullptr; }
    void moveDragItem(const Finger &finger);
    void endDragItem(const Finger &finger);
    void cancelDragItem();

signals:
    void visibleRangeChanged();
    void previousRequest();
    void nextRequest();

    void cellClick(Calendar::CalendarEventMobile *event);
    void itemClick(Calendar::CalendarEventMobile *event);
    void itemLongPress(Calendar::CalendarEventMobile *event);

    /// A drop, with the dates that the user wants; itemDragEnd() follows.
    void itemChange(Calendar::CalendarEventMobile *event);
    void itemDragEnd(Calendar::CalendarEventMobile *event);

    /// Unless these four are prevented, the drag starts, or the day, the week or the next larger view opens.
    void itemDragStart(Calendar::CalendarEventMobile *event);
    void dayClick(Calendar::CalendarEventMobile *event);
    void weekClick(Calendar::CalendarEventMobile *event);
    void upClick(Calendar::CalendarEventMobile *event);

protected:
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void turnPage(int pages);

    Page m_page;
    GVCalendarMobileSkin *m_skin = nullptr;
    std::unique_ptr<ItemDrag> m_drag;
    std::optional<int> m_hourToScrollTo;
    bool m_isSwipeNavigationPossible = true;
    bool m_hasNewRenderer = false;
};

} // namespace Calendar
