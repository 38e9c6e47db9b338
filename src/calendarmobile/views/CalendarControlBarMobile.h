#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Arrow;
class Label;

/// The page's title between the two arrows that turn it.
class CalendarControlBarMobile : public TouchArea
{
    Q_OBJECT

public:
    CalendarControlBarMobile(GVCalendarMobile &calendar, QQuickItem *parent);

    void refresh(const QRectF &rect);

protected:
    void draw(Drawing &drawing) const override;

private:
    QString getCurrentRangeToString() const;

    Label *m_dateLabel;
    Arrow *m_previousArrow;
    Arrow *m_nextArrow;
};

} // namespace Calendar
