/*
 * Shows one day of the month and splits its gestures between opening the day and the month view's
 * selection. Press, move, release and cancel are passed on to the month view, which holds the
 * selection state. The cell itself decides whether a tap was on the header strip or the count, and
 * then sends a day click.
 */
#include "calendarmobile/views/MonthDayCellMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/DateTexts.h"
#include "calendarmobile/views/ItemArea.h"

using namespace Qt::StringLiterals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

/// Between a cell's side and its texts.
constexpr qreal margin = 4;

/// Below the count at the foot.
constexpr qreal footMargin = 8;

/// How far the count goes down where the foot leaves it no room under the header strip.
constexpr qreal lowerCount = 4;

} // namespace

MonthDayCellMobile::MonthDayCellMobile(ItemArea &monthView, int index)
    : TouchArea(monthView.calendar(), u"dayCell%1"_s.arg(index), &monthView)
    , m_monthView(monthView)
    , m_dayLabel(new Label(u"dayLabel"_s, this))
    , m_notDisplayedItemLabel(new Label(u"notDisplayedItemLabel"_s, this))
{
}

void MonthDayCellMobile::refresh(const QRectF &rect, const Day &day)
{
    // Stored first, since refreshCount() and the later touch handling read m_day.
    m_day = day;
    place(rect);
    setAccessibleName(getFullDayMonthYearToString(startOfDay(day.date)));

    const MonthDayCellStyle &cell = style().monthDayCell;
    TextStyle text = cell.text;
    // Today wins over inactive, so today keeps its own colour even in a neighbouring month's cell.
    if (day.isToday)
        text.color = cell.todayDayCellLabelColor;
    else if (day.isInactive)
        text.color = cell.inactiveDayCellLabelColor;
    m_dayLabel->setText(QString::number(day.date.day()), text);
    m_dayLabel->placeLine({margin, 0, width() - 2 * margin, cell.dayCellHeaderHeight}, Qt::AlignCenter);
    refreshCount();
}

bool MonthDayCellMobile::isOnCount(QPointF scenePosition) const
{
    // Without hidden items the label has no text but still exists, so the count is tested before
    // its area.
    return m_day.notDisplayedCount > 0
        && m_notDisplayedItemLabel->contains(m_notDisplayedItemLabel->mapFromScene(scenePosition));
}

void MonthDayCellMobile::draw(Drawing &drawing) const
{
    const MonthDayCellStyle &cell = style().monthDayCell;
    // Depends on where the press began, not on where the finger is now.
    const bool isDown = isPressed() && opensDay(pressFinger());
    drawing.fill(boundingRect(), cell.backgroundColor);
    // Limited to the cell's height: a strip of 24 in a cell 20 high is filled from 1 to 20.
    drawing.fill({1, 1, width() - 2, std::min(cell.dayCellHeaderHeight, height()) - 1},
                 isDown ? cell.dayCellHeaderBackgroundColorDown : cell.dayCellHeaderBackgroundColor);
}

void MonthDayCellMobile::pressed(const Finger &finger)
{
    // A press on the count starts no selection, so holding there never begins a range.
    if (!isOnCount(finger.scenePosition))
        m_monthView.beginSelection(finger);
}

void MonthDayCellMobile::moved(const Finger &finger)
{
    m_monthView.followSelection(finger, hasStrayed(finger));
}

void MonthDayCellMobile::released(const Finger &finger, bool isTap)
{
    const bool endsOnCount = isOnCount(finger.scenePosition);
    // Press and release must both be on the count or both off it; sliding from one to the other is
    // no tap.
    isTap = isTap && endsOnCount == isOnCount(pressFinger().scenePosition);
    // Called for every release, because it also clears the selection. The flag matters only while
    // no range is running: with a strip of 24, a tap at 60 off the count is a cell click, one at
    // 10 is not.
    m_monthView.endSelection(
        finger, isTap && !endsOnCount && finger.position.y() > style().monthDayCell.dayCellHeaderHeight);
    if (isTap && opensDay(finger))
        calendar().sendDayClick(finger, startOfDay(m_day.date), this);
}

void MonthDayCellMobile::cancelled()
{
    m_monthView.resetSelection();
}

// The text is set before the size is asked for, as the position depends on it. An empty text
// removes the count of an earlier day.
void MonthDayCellMobile::refreshCount()
{
    const MonthDayCellStyle &cell = style().monthDayCell;
    m_notDisplayedItemLabel->setText(
        m_day.notDisplayedCount > 0 ? u"+%1"_s.arg(m_day.notDisplayedCount) : QString(),
        m_day.isInactive ? cell.notDisplayedItemIndicatorInactive : cell.notDisplayedItemIndicator);

    // Centred at the foot; where that reaches into the header strip, at the right and a little lower.
    const QSizeF size = m_notDisplayedItemLabel->preferredSize();
    QPointF corner((width() - size.width()) / 2, height() - size.height() - footMargin);
    // With a strip of 24 and a count 12 high, a cell of 60 puts it at 40, centred. A cell of 40
    // gives 20, so it moves right and down to 24.
    if (corner.y() < cell.dayCellHeaderHeight)
        corner = {width() - size.width() - margin, corner.y() + lowerCount};
    m_notDisplayedItemLabel->placeLine({corner, size}, Qt::AlignCenter);
}

bool MonthDayCellMobile::opensDay(const Finger &finger) const
{
    // On the count, the distance is measured from the count's own top. With a strip of 24 and the
    // count at 40, a finger at 45 is 5 below that top and opens the day; beside the count, 45 does
    // not.
    const qreal top = isOnCount(finger.scenePosition) ? m_notDisplayedItemLabel->y() : 0;
    return finger.position.y() - top < style().monthDayCell.dayCellHeaderHeight;
}

} // namespace Calendar
