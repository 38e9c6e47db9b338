#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Label;

struct ColumnHeaderData
{
    QString label;
    QColor fontColor;
    QColor backgroundColor;
};

/// The heading of one resource column of one day.
class ColumnHeaderMobile : public TouchArea
{
    Q_OBJECT

public:
    ColumnHeaderMobile(GVCalendarMobile &calendar, ColumnHeaderData data, QQuickItem *parent);

    void refresh(const QRectF &rect);

protected:
    void draw(Drawing &drawing) const override;

private:
    const ColumnHeaderData m_data;
    Label *m_columnLabel;
};

} // namespace Calendar
