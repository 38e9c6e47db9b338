/*
 * Runs the calendar: changes of settings, size and visibility ask for a commit pass, and
 * updatePolish() brings data, views and scroll position up to date in that order before it emits
 * anything. Paging by finger or by call meets in turnPage(), which moves the date a little later
 * and so leads back to the pass. A drag exists as long as m_drag does. The skin is made in the
 * first pass that has a clock, and the gesture methods count on it.
 */
#include "calendarmobile/GVCalendarMobile.h"

#include "calendarmobile/ItemDrag.h"
#include "calendarmobile/skins/GVCalendarMobileSkin.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/transitions/TransitionManager.h"
#include "calendarmobile/views/ControllableScollGroup.h"
#include "calendarmobile/views/DayCellsMobile.h"
#include "calendarmobile/views/DayWeekViewMobile.h"
#include "calendarmobile/views/MonthViewMobile.h"

using namespace std::chrono_literals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

constexpr qreal swipeInches = 0.3;
constexpr auto swipeDuration = 500ms;

} // namespace

GVCalendarMobile::GVCalendarMobile(QQuickItem *parent)
    : CalendarSettings(parent)
{
    // Only a flag is set, so that the old renderers go in the pass that also makes their
    // successors.
    connect(this, &CalendarSettings::calendarItemRendererChanged, this, [this] { m_hasNewRenderer = true; });
}

GVCalendarMobile::~GVCalendarMobile()
{
    // The parts call back when they lose the finger, so they go while the calendar is whole.
    cancelDragItem();
    if (m_skin)
        m_skin->setVisible(false);
    delete m_skin;
}

MonthViewMobile *GVCalendarMobile::monthView() const
{
    return m_skin ? m_skin->monthView() : nullptr;
}

DayWeekViewMobile *GVCalendarMobile::dayWeekView() const
{
    return m_skin ? m_skin->dayWeekView() : nullptr;
}

void GVCalendarMobile::previous()
{
    turnPage(-1);
}

void GVCalendarMobile::next()
{
    turnPage(1);
}

void GVCalendarMobile::forceRefresh()
{
    mutableDataManager().forceVisibleItemsUpdate();
}

void GVCalendarMobile::scrollToHour(int hour)
{
    // The last call wins. The hour is kept until a pass finds a day or week view, so a call before
    // that is not lost.
    m_hourToScrollTo = hour;
    polish();
}

// Starts at 9:40 and 14:15 give hour 9 for the first and 14 for the last. An item that began
// before the page is skipped. Without any match the initial values stand: HOURS_BY_DAY for the
// first and 0 for the last.
void GVCalendarMobile::scrollToItem(bool first)
{
    if (!dayWeekView())
        return;
    int earliest = HOURS_BY_DAY;
    int latest = 0;
    for (const auto &item : dataManager().visibleCellItems()) {
        if (const Instant start = item->dateRange().startDate; visibleRange().contains(start)) {
            earliest = std::min(earliest, int(clockHours(start)));
            latest = std::max(latest, int(clockHours(start)));
        }
    }
    scrollToHour(first ? earliest : latest);
}

bool GVCalendarMobile::leadsToSwipe(QPointF travel) const
{
    // The travel must be at least twice as wide as high: 30 by 15 passes, 30 by 16 does not.
    return swipeNavigationEnabled() && m_isSwipeNavigationPossible
        && !m_skin->currentView().rangeSelectionInProgress()
        && std::abs(travel.x()) >= 2 * std::abs(travel.y());
}

bool GVCalendarMobile::takeAsSwipe(QPointF travel, std::chrono::milliseconds duration)
{
    // At a density of 160 the finger must cover 0.3 * 160 = 48 pixels within half a second.
    const bool isSwipe =
        leadsToSwipe(travel) && std::abs(travel.x()) >= swipeInches * density() && duration <= swipeDuration;
    // A finger moving right pulls in the previous page.
    if (isSwipe)
        turnPage(travel.x() > 0 ? -1 : 1);
    return isSwipe;
}

void GVCalendarMobile::setIsSwipeNavigationPossible(bool isPossible)
{
    if (std::exchange(m_isSwipeNavigationPossible, isPossible) != isPossible && dayWeekView())
        dayWeekView()->dayCells().enableDayViewScroll(isPossible);
}

void GVCalendarMobile::sendDayClick(const Finger &finger, Instant day, QObject *relatedObject)
{
    // The event lives on the stack. Receivers must run directly within the emit, or
    // defaultPrevented would be read too early and the pointer would dangle.
    auto event = CalendarEventMobile::forRange(finger, {day, day}, relatedObject);
    emit dayClick(&event);
    if (!event.defaultPrevented) {
        setDisplayMode(DAY_VIEW);
        setCurrentDate(day);
    }
}

void GVCalendarMobile::startDragItem(ICalendarMobileDataRenderer &renderer, const Finger &press,
                                     QPointF position)
{
    auto *area = qobject_cast<ItemArea *>(renderer.parentItem());
    if (!area || !area->allowsDrag())
        return;
    auto event = CalendarEventMobile::forItem(press, *renderer.data(), &renderer);
    emit itemDragStart(&event);
    if (!event.defaultPrevented)
        m_drag = std::make_unique<ItemDrag>(*area, renderer, position);
}

void GVCalendarMobile::moveDragItem(const Finger &finger)
{
    // Elsewhere the copy stays where it last was.
    if (m_drag && m_drag->area().isUnder(finger))
        m_drag->moveTo(finger);
}

void GVCalendarMobile::endDragItem(const Finger &finger)
{
    // Taken out first, so isDragging() is already false for the receivers below, and a
    // cancelDragItem() from them finds nothing to undo.
    std::unique_ptr<ItemDrag> drag = std::move(m_drag);
    if (!drag)
        return;
    auto dragEnd = CalendarEventMobile::forItem(finger, drag->copy(), drag->renderer());
    drag->moveTo(finger);
    auto change = CalendarEventMobile::forItem(finger, drag->copy(), &drag->area());
    emit itemChange(&change);
    // Ends the drag before the last signal, so the original is visible again by then. The renderer
    // that dragEnd points to still exists, as discard() deletes it later.
    drag.reset();
    emit itemDragEnd(&dragEnd);
}

void GVCalendarMobile::cancelDragItem()
{
    // Restores the display without itemChange() or itemDragEnd().
    m_drag.reset();
}

void GVCalendarMobile::updatePolish()
{
    if (!clock())
        return;

    const Page previousPage = std::exchange(m_page, Page(displayMode(), currentDate()));
    mutableDataManager().setColumns(columnModeEnabled(), columnCount());
    mutableDataManager().updateItems(m_page);

    if (!m_skin)
        m_skin = new GVCalendarMobileSkin(*this);
    // Must come before refresh(), which would otherwise go on using renderers of the old factory.
    if (std::exchange(m_hasNewRenderer, false)) {
        for (ItemArea *area : findChildren<ItemArea *>())
            area->discardItemRenderers();
    }
    m_skin->refresh();

    // Needs the layout made by refresh(). Hour 10 in a grid from 8 with 40 pixels an hour scrolls
    // to (10 - 8) * 40 = 80.
    if (m_hourToScrollTo && dayWeekView()) {
        dayWeekView()->contentsGroup().setVerticalScrollPosition((*m_hourToScrollTo - startHour())
                                                                 * hourHeight());
        m_hourToScrollTo.reset();
    }

    // Receivers may change the settings, which must hold still while the page is laid out.
    if (m_page != previousPage)
        emit visibleRangeChanged();
    for (const QString &error : mutableDataManager().takeErrors())
        emit errorOccurred(error);
}

void GVCalendarMobile::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    CalendarSettings::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void GVCalendarMobile::itemChange(ItemChange change, const ItemChangeData &data)
{
    CalendarSettings::itemChange(change, data);

    // Today and the now-line have moved on while it was hidden.
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void GVCalendarMobile::turnPage(int pages)
{
    if (!clock())
        return;
    // Computed now and not in the callback: a second call in the same frame starts from the same
    // date, gets the same target and so turns no further page.
    const Instant target = Page::turn(displayMode(), currentDate(), pages);
    emit pages < 0 ? previousRequest() : nextRequest();
    clock()->singleShot(0ms, this, [this, target] {
        setCurrentDate(target);
        if (m_skin && m_skin->transitionManager().awaitsNewPage()) {
            // Lays out the new page at once, so that it is there when the transition goes on.
            ensurePolished();
            m_skin->transitionManager().updateCompleteHandler();
        }
    });
}

} // namespace Calendar
