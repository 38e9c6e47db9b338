#pragma once

#include "calendarmobile/model/DayGrid.h"
#include "calendarmobile/views/ItemArea.h"
#include "calendarmobile/views/MonthDayCellMobile.h"
#include "calendarmobile/views/ViewMobile.h"

namespace Calendar {

class MonthWeekBarMobile;

/// The weeks of a month, with a bar for each item whose lane fits. The others have no renderer, however
/// many they are; the day cells only count them.
class MonthViewMobile : public ItemArea, public ViewMobile
{
    Q_OBJECT

public:
    MonthViewMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect) override;
    bool rangeSelectionInProgress() const override { return isSelecting(); }

    Boxes boxesOf(const CalendarItemMobile &item) const override { return grid().barsOf(item); }
    void updateDragRendererDate(CalendarItemMobile &copy, const ItemGrab &grab,
                                const Finger &finger) override;

protected:
    void draw(Drawing &drawing) const override;
    SelectionStart selectionStart() const override;
    DateRangeMobile rangeBetween(QPointF pressPoint, QPointF movePoint) const override;
    bool extendsSelection(const Finger &finger) const override;
    void completeCellClick(CalendarEventMobile &event) override;

private:
    DayGrid grid() const;
    void refreshCells(const std::vector<int> &notDisplayedCounts);

    MonthWeekBarMobile *m_weekBar;
    std::vector<MonthDayCellMobile *> m_monthDayCells;
    QDate m_today;
    int m_lanes = 0;
};

} // namespace Calendar
