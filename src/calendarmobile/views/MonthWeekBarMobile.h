#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class MonthWeekNumberMobile;

/// The column of week numbers beside the month grid.
class MonthWeekBarMobile : public TouchArea
{
    Q_OBJECT

public:
    static constexpr int maxRowCount = 6;

    MonthWeekBarMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect, int rowCount);

protected:
    void draw(Drawing &drawing) const override;

private:
    std::vector<MonthWeekNumberMobile *> m_weekNumbers;
    int m_rowCount = maxRowCount;
};

} // namespace Calendar
