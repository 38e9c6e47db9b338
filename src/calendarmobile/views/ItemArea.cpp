/*
 * Runs the selection of a range from press to release and keeps the pool of item renderers. A
 * press stores a selection that is not yet running; it starts at once, after a hold or not at all,
 * as the subclass decides. The release turns it into a cell click, and each way out goes through
 * resetSelection().
 */
#include "calendarmobile/views/ItemArea.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/UIComponentUtils.h"

using namespace std::chrono_literals;

namespace Calendar {

ItemArea::ItemArea(GVCalendarMobile &calendar, const QString &name, QQuickItem *parent)
    : TouchArea(calendar, name, parent)
    , m_holdTimer(*calendar.clock())
{
}

void ItemArea::discardItemRenderers()
{
    showItems({});
}

// Gives a range from the press on, even before the selection runs, so callers can show the pressed
// place already.
std::optional<DateRangeMobile> ItemArea::computeSelectionRange() const
{
    if (!m_selection)
        return std::nullopt;
    return rangeBetween(m_selection->pressPoint, m_selection->movePoint);
}

void ItemArea::beginSelection(const Finger &finger)
{
    const QPointF point = mapFromScene(finger.scenePosition);
    m_selection = Selection{point, point};
    m_pageAtPress = page().range();
    if (selectionStart() == SelectionStart::AtOnce)
        startRangeSelection();
    else if (selectionStart() == SelectionStart::AfterHold)
        m_holdTimer.start(250ms, [this] { startRangeSelection(); });
    update();
}

void ItemArea::followSelection(const Finger &finger, bool hasStrayed)
{
    if (isSelecting() && extendsSelection(finger)) {
        m_selection->movePoint = mapFromScene(finger.scenePosition);
        update();
    } else if (m_holdTimer.isActive() && hasStrayed) {
        // Straying during the hold drops the selection, so the timer cannot start a range in the
        // middle of a swipe.
        resetSelection();
    }
}

void ItemArea::endSelection(const Finger &finger, bool isTap)
{
    // A running selection counts if it ends on this area. Otherwise it takes a tap, and the page
    // must still be the one that was pressed.
    const bool counts = isSelecting() ? isUnder(finger) : isTap && m_pageAtPress == page().range();
    if (!counts) {
        resetSelection();
        return;
    }
    // Straying may have emptied m_selection by now, so a tap selects the point of its release.
    if (!isSelecting()) {
        const QPointF point = mapFromScene(finger.scenePosition);
        m_selection = Selection{point, point};
    }
    auto event = CalendarEventMobile::forRange(finger, *computeSelectionRange(), this);
    completeCellClick(event);
    // The event had to be completed while the selection existed. Resetting before the signal lets
    // handlers find no selection in progress.
    resetSelection();
    emit calendar().cellClick(&event);
}

void ItemArea::resetSelection()
{
    // Read first, because isSelecting() is false once the selection is gone.
    const bool wasRunning = isSelecting();
    m_holdTimer.stop();
    m_selection.reset();
    if (wasRunning)
        selectionRunningChanged();
    update();
}

bool ItemArea::isUnder(const Finger &finger) const
{
    return UIComponentUtils::getFirstParentOfThatType<ItemArea>(targetUnder(finger)) == this;
}

const Page &ItemArea::page() const
{
    return calendar().page();
}

void ItemArea::showItems(const CalendarItems &items)
{
    const auto count = qsizetype(items.size());
    while (m_itemRenderers.size() > count)
        m_itemRenderers.takeLast()->discard();
    while (m_itemRenderers.size() < count)
        m_itemRenderers.append(calendar().calendarItemRenderer()(calendar(), this));
    for (qsizetype index = 0; index < count; ++index)
        m_itemRenderers[index]->show(items[index], boxesOf(*items[index]));
}

void ItemArea::startRangeSelection()
{
    m_selection->isRunning = true;
    selectionRunningChanged();
}

} // namespace Calendar
