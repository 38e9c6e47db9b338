/*
 * Draws a triangular button and repaints it when it is pressed, released or cancelled. refresh()
 * stores the style and the place, and repaint() hands the fitting look and the points from
 * triangle() to a Painting. Listeners hear of a release only when it is a tap.
 */
#include "calendarmobile/views/Arrow.h"

#include "calendarmobile/skins/Painting.h"

#include <QPainter>

#include <numbers>

namespace Calendar {

Arrow::Arrow(GVCalendarMobile &calendar, const QString &name, Orientation orientation, QQuickItem *parent)
    : TouchArea(calendar, name, parent)
    , m_orientation(orientation)
    , m_triangle(new Painting(this))
{
    setImplicitSize(4, 4);
}

void Arrow::refresh(const QRectF &rect, const ArrowStyle &style)
{
    m_style = style;
    place(rect);
    repaint();
}

QPolygonF Arrow::triangle(QSizeF size, Orientation orientation, qreal borderThickness)
{
    constexpr qreal depthPerBase = std::numbers::sqrt3 / 2;

    // Worked out as pointing up, and then turned.
    const bool isSideways = orientation == LEFT || orientation == RIGHT;
    const QSizeF box = isSideways ? size.transposed() : size;
    const qreal inset = (borderThickness - 1) / 2;
    // The largest equilateral triangle that fits. A box of 40 by 20 limits the depth to 20, so the
    // base is 20 / 0.866 = 23.1 wide.
    const qreal depth = std::min(box.width() * depthPerBase, box.height());
    const qreal margin = (box.width() - depth / depthPerBase) / 2 + inset;

    QPolygonF points(
        {{box.width() / 2, inset}, {margin, depth - inset}, {box.width() - margin, depth - inset}});
    for (QPointF &point : points) {
        // Flipped before transposing, while y still runs along the arrow's direction. For RIGHT,
        // in a box of 40 by 40 with a border of 1, the tip (20, 0) becomes (20, 40) and then (40,
        // 20).
        if (orientation == BOTTOM || orientation == RIGHT)
            point.setY(box.height() - point.y());
        if (isSideways)
            point = point.transposed();
    }
    return points;
}

void Arrow::released(const Finger &finger, bool isTap)
{
    repaint();
    if (isTap)
        emit tapped(finger);
}

void Arrow::repaint()
{
    const Panel look = isPressed() ? m_style.down : m_style.rest;
    m_triangle->show(
        size(), [look, points = triangle(size(), m_orientation, look.border.thickness)](QPainter &painter) {
            const QColor &fill = look.backgroundColor;
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(
                QPen(look.border.color, look.border.thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // A fully transparent fill leaves just the outline.
            painter.setBrush(fill.alpha() > 0 ? QBrush(withAlpha(fill, 1)) : QBrush());
            painter.drawPolygon(points);
        });
}

} // namespace Calendar
