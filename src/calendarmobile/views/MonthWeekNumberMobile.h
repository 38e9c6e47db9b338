#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Label;

/// The number of one week of the month grid. A tap opens that week.
class MonthWeekNumberMobile : public TouchArea
{
    Q_OBJECT

public:
    MonthWeekNumberMobile(GVCalendarMobile &calendar, int row, QQuickItem *parent);

    void refresh(const QRectF &rect, Instant firstDay);

protected:
    void draw(Drawing &drawing) const override;
    void released(const Finger &finger, bool isTap) override;

private:
    Label *m_weekNumberLabel;
    Instant m_firstDay;
};

} // namespace Calendar
