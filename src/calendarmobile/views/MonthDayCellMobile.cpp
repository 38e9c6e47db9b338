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

/// Between a cell's edge and its texts, and between the day number and the count beside it.
constexpr qreal margin = 4;

/// Below the count at the foot.
constexpr qreal footMargin = 8;

} // namespace

MonthCellLayout MonthCellLayout::choose(const CalendarStyle &style, DayGrid grid)
{
    const MonthDayCellStyle &cell = style.monthDayCell;
    const qreal day = Label::preferredSize(u"88"_s, cell.text).width();
    const QSizeF count =
        Label::preferredSize(u"+88"_s, cell.notDisplayedItemIndicator)
            .expandedTo(Label::preferredSize(u"+88"_s, cell.notDisplayedItemIndicatorInactive));
    const qreal footRoom = std::max(style.monthView.itemPaddingBottom, count.height() + footMargin);
    const MonthCellLayout atFoot{grid.lanesThatFit(footRoom), grid.itemHeight};
    if (grid.cellWidth() < day + count.width() + 3 * margin)
        return atFoot;

    const qreal underHeader = grid.cellHeight() - grid.itemPaddingTop;
    const ItemStyle &bar = style.item;
    if (underHeader < grid.itemHeight
        && underHeader >= Label::leastLineHeight(bar.text) + bar.paddingAllDayEvent.top()
                + bar.paddingAllDayEvent.bottom()) {
        grid.itemHeight = underHeader;
    }
    const int lanes = grid.lanesThatFit(0);
    if (lanes <= atFoot.lanes)
        return atFoot;
    return {lanes, grid.itemHeight, true, grid.cellWidth() < day + 2 * (count.width() + 2 * margin)};
}

MonthDayCellMobile::MonthDayCellMobile(ItemArea &monthView, int index)
    : TouchArea(monthView.calendar(), u"dayCell%1"_s.arg(index), &monthView)
    , m_monthView(monthView)
    , m_dayLabel(new Label(u"dayLabel"_s, this))
    , m_notDisplayedItemLabel(new Label(u"notDisplayedItemLabel"_s, this))
{
}

void MonthDayCellMobile::refresh(const QRectF &rect, const Day &day, const MonthCellLayout &layout)
{
    m_day = day;
    m_layout = layout;
    place(rect);
    setAccessibleName(getFullDayMonthYearToString(startOfDay(day.date)));

    const MonthDayCellStyle &cell = style().monthDayCell;
    TextStyle text = cell.text;
    if (day.isToday)
        text.color = cell.todayDayCellLabelColor;
    else if (day.isInactive)
        text.color = cell.inactiveDayCellLabelColor;
    m_dayLabel->setText(QString::number(day.date.day()), text);
    m_dayLabel->placeLine({margin, 0, width() - 2 * margin, cell.dayCellHeaderHeight},
                          (layout.dayAtLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    refreshCount();
}

bool MonthDayCellMobile::isOnCount(QPointF scenePosition) const
{
    return m_day.notDisplayedCount > 0
        && m_notDisplayedItemLabel->contains(m_notDisplayedItemLabel->mapFromScene(scenePosition));
}

void MonthDayCellMobile::draw(Drawing &drawing) const
{
    const MonthDayCellStyle &cell = style().monthDayCell;
    const bool isDown = isPressed() && opensDay(pressFinger());
    drawing.fill(boundingRect(), cell.backgroundColor);
    drawing.fill({1, 1, width() - 2, std::min(cell.dayCellHeaderHeight, height()) - 1},
                 isDown ? cell.dayCellHeaderBackgroundColorDown : cell.dayCellHeaderBackgroundColor);
}

void MonthDayCellMobile::pressed(const Finger &finger)
{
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
    isTap = isTap && endsOnCount == isOnCount(pressFinger().scenePosition);
    m_monthView.endSelection(
        finger, isTap && !endsOnCount && finger.position.y() > style().monthDayCell.dayCellHeaderHeight);
    if (isTap && opensDay(finger))
        calendar().sendDayClick(finger, startOfDay(m_day.date), this);
}

void MonthDayCellMobile::cancelled()
{
    m_monthView.resetSelection();
}

void MonthDayCellMobile::refreshCount()
{
    const MonthDayCellStyle &cell = style().monthDayCell;
    m_notDisplayedItemLabel->setText(
        m_day.notDisplayedCount > 0 ? u"+%1"_s.arg(m_day.notDisplayedCount) : QString(),
        m_day.isInactive ? cell.notDisplayedItemIndicatorInactive : cell.notDisplayedItemIndicator);

    const QSizeF size = m_notDisplayedItemLabel->preferredSize();
    QPointF corner((width() - size.width()) / 2, height() - size.height() - footMargin);
    if (m_layout.countInHeader)
        corner = {width() - size.width() - margin, (cell.dayCellHeaderHeight - size.height()) / 2};
    else if (corner.y() < cell.dayCellHeaderHeight)
        corner = {width() - size.width() - margin, corner.y() + 4};
    m_notDisplayedItemLabel->placeLine({corner, size}, Qt::AlignCenter);
}

bool MonthDayCellMobile::opensDay(const Finger &finger) const
{
    const qreal top = isOnCount(finger.scenePosition) ? m_notDisplayedItemLabel->y() : 0;
    return finger.position.y() - top < style().monthDayCell.dayCellHeaderHeight;
}

} // namespace Calendar
