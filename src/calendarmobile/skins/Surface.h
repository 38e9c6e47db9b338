#pragma once

#include "calendarmobile/skins/CalendarStyle.h"

#include <QQuickItem>

namespace Calendar {

/// Fills and straight lines, as a list of rectangles on whole pixels.
class Drawing
{
public:
    struct Fill
    {
        QRect rect;
        QColor color;
    };

    const std::vector<Fill> &fills() const { return m_fills; }

    void fill(const QRectF &rect, const QColor &color);
    void horizontalLine(qreal y, qreal left, qreal right, const Stroke &stroke);
    void verticalLine(qreal x, qreal top, qreal bottom, const Stroke &stroke);

    /// The left edges of equal columns across the rectangle.
    void columnLines(const QRectF &rect, int columns, const Stroke &stroke);

    /// Along the inside of the rectangle.
    void outline(const QRectF &rect, const Stroke &stroke);
    void panel(const QRectF &rect, const Panel &panel);

private:
    std::vector<Fill> m_fills;
};

/// An item that draws with rectangle nodes, which cost no image however large it is.
class Surface : public QQuickItem
{
    Q_OBJECT

public:
    explicit Surface(QQuickItem *parent);

    Drawing drawing() const;

    /// Sets position and size, and has it drawn anew.
    void place(const QRectF &rect);

protected:
    virtual void draw(Drawing &) const { }

    QSGNode *updatePaintNode(QSGNode *root, UpdatePaintNodeData *) override;
};

} // namespace Calendar
