#pragma once

#include "calendarmobile/model/DayGrid.h"
#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class ItemArea;
class Label;
struct CalendarStyle;

/// Where the cells of a month grid show how many items do not fit, and the lanes of bars that this leaves.
/// The count stands at the foot, below the lanes, unless the header strip can hold it beside the day
/// number and the foot then takes one more lane. Where not even one lane fits under the header strip, one
/// lower lane takes the room that is left there, as long as that holds a line of the bars' text.
struct MonthCellLayout
{
    int lanes = 0;
    qreal laneHeight = 0;
    bool countInHeader = false;
    bool dayAtLeft = false; ///< The day number leaves the middle of the header strip to the count.

    static MonthCellLayout choose(const CalendarStyle &style, DayGrid grid);
};

/// One day of the month grid: its number in the header strip, and how many items do not fit.
/// A tap on either opens the day; the rest of a gesture is the month view's.
class MonthDayCellMobile : public TouchArea
{
    Q_OBJECT

public:
    struct Day
    {
        QDate date;
        bool isToday = false;
        bool isInactive = false; ///< Of a neighbouring month.
        int notDisplayedCount = 0;
    };

    MonthDayCellMobile(ItemArea &monthView, int index);

    void refresh(const QRectF &rect, const Day &day, const MonthCellLayout &layout);

    /// Whether the point of the scene is on the count of the items that do not fit.
    bool isOnCount(QPointF scenePosition) const;

protected:
    void draw(Drawing &drawing) const override;
    void pressed(const Finger &finger) override;
    void moved(const Finger &finger) override;
    void released(const Finger &finger, bool isTap) override;
    void cancelled() override;

private:
    void refreshCount();
    bool opensDay(const Finger &finger) const;

    ItemArea &m_monthView;
    Label *m_dayLabel;
    Label *m_notDisplayedItemLabel;
    Day m_day;
    MonthCellLayout m_layout;
};

} // namespace Calendar
