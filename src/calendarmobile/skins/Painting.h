/*
 * Keeps a function and runs it whenever Qt Quick has the item painted.
 */
#pragma once

#include <QQuickPaintedItem>

#include <functional>

namespace Calendar {

/// What rectangles cannot show: a function paints it.
class Painting : public QQuickPaintedItem
{
    Q_OBJECT

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void show(QSizeF size, std::function<void(QPainter &)> paint)
    {
        m_paint = std::move(paint);
        setSize(size);
        // A new function at an unchanged size would not cause a repaint by itself.
        update();
    }

    void paint(QPainter *painter) override
    {
        if (m_paint)
            m_paint(*painter);
    }

private:
    std::function<void(QPainter &)> m_paint;
};

} // namespace Calendar
