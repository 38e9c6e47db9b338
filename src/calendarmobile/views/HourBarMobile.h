#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Label;

/// The column of the hours beside the hour grid.
class HourBarMobile : public TouchArea
{
    Q_OBJECT

public:
    HourBarMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect);

protected:
    void draw(Drawing &drawing) const override;

private:
    std::vector<Label *> m_hourLabels;
};

} // namespace Calendar
