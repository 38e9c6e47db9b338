#pragma once

#include "calendarmobile/views/TouchArea.h"

namespace Calendar {

class Painting;

/// A button in the shape of an equilateral triangle. The whole box takes touches.
class Arrow : public TouchArea
{
    Q_OBJECT

public:
    enum Orientation { TOP, LEFT, BOTTOM, RIGHT };

    Arrow(GVCalendarMobile &calendar, const QString &name, Orientation orientation, QQuickItem *parent);

    using TouchArea::setAccessibleName;

    void refresh(const QRectF &rect, const ArrowStyle &style);

    /// The tip comes first, and lies at the edge that the arrow points to.
    static QPolygonF triangle(QSizeF size, Orientation orientation, qreal borderThickness);

signals:
    void tapped(const Calendar::Finger &finger);

protected:
    void pressed(const Finger &) override { repaint(); }
    void released(const Finger &finger, bool isTap) override;
    void cancelled() override { repaint(); }

private:
    void repaint();

    const Orientation m_orientation;
    Painting *m_triangle;
    ArrowStyle m_style;
};

} // namespace Calendar
