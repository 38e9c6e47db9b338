#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Label;

/// The names of the seven weekdays. In the week view a tap on one opens that day.
class DayBarMobile : public TouchArea
{
    Q_OBJECT

public:
    DayBarMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect);

protected:
    void draw(Drawing &drawing) const override;
    void released(const Finger &finger, bool isTap) override;

private:
    QRectF column(int day) const;
    int dayAt(qreal x) const;

    std::vector<Label *> m_dayLabels;
};

} // namespace Calendar
