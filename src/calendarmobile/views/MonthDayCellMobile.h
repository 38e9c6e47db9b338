#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class ItemArea;
class Label;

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

    void refresh(const QRectF &rect, const Day &day);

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
};

} // namespace Calendar
