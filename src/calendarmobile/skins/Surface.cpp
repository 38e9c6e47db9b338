/*
 * Turns shapes in fractional coordinates into coloured rectangles on whole pixels, and those into
 * scene graph nodes. Lines, outlines and panels all end in fill(), so rounding and the dropping of
 * empty or transparent shapes happen there alone. A surface stores no shapes: each repaint
 * collects them afresh through draw(), and later ones lie on top.
 */
#include "calendarmobile/skins/Surface.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace Calendar {

namespace {

int nearestPixel(qreal position)
{
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a shape keeps its size
    // across the origin.
    return int(std::floor(position + 0.5));
}

} // namespace

void Drawing::fill(const QRectF &rect, const QColor &color)
{
    // Edges are rounded, not sizes, so neighbours neither gap nor overlap: 0 to 3.4 and 3.4 to 7
    // become pixels 0 to 2 and 3 to 6. QRect includes its second corner, hence the -1.
    const QRect pixels(QPoint(nearestPixel(rect.left()), nearestPixel(rect.top())),
                       QPoint(nearestPixel(rect.right()) - 1, nearestPixel(rect.bottom()) - 1));
    if (color.alpha() > 0 && !pixels.isEmpty())
        m_fills.push_back({pixels, color});
}

void Drawing::horizontalLine(qreal y, qreal left, qreal right, const Stroke &stroke)
{
    fill({left, y - stroke.thickness / 2, right - left, stroke.thickness}, stroke.color);
}

void Drawing::verticalLine(qreal x, qreal top, qreal bottom, const Stroke &stroke)
{
    fill({x - stroke.thickness / 2, top, stroke.thickness, bottom - top}, stroke.color);
}

void Drawing::columnLines(const QRectF &rect, int columns, const Stroke &stroke)
{
    for (int column = 0; column < columns; ++column)
        verticalLine(rect.left() + column * rect.width() / columns, rect.top(), rect.bottom(), stroke);
}

void Drawing::outline(const QRectF &rect, const Stroke &stroke)
{
    const qreal half = stroke.thickness / 2;
    for (const qreal y : {rect.top() + half, rect.bottom() - half})
        horizontalLine(y, rect.left(), rect.right(), stroke);
    // The uprights stop short of the horizontal lines, or a translucent colour would be laid twice
    // on the corners.
    for (const qreal x : {rect.left() + half, rect.right() - half})
        verticalLine(x, rect.top() + stroke.thickness, rect.bottom() - stroke.thickness, stroke);
}

void Drawing::panel(const QRectF &rect, const Panel &panel)
{
    if (panel.backgroundColor.alpha() == 0)
        return;
    fill(rect, panel.backgroundColor);
    outline(rect, panel.border);
}

Surface::Surface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

Drawing Surface::drawing() const
{
    Drawing drawing;
    draw(drawing);
    return drawing;
}

void Surface::place(const QRectF &rect)
{
    setPosition(rect.topLeft());
    setSize(rect.size().expandedTo({0, 0}));
    update();
}

QSGNode *Surface::updatePaintNode(QSGNode *root, UpdatePaintNodeData *)
{
    if (!root)
        root = new QSGNode;

    const Drawing shapes = drawing();
    // The last repaint's nodes are reused in order; further ones are made as needed, and those
    // left over are deleted.
    QSGNode *next = root->firstChild();
    for (const Drawing::Fill &fill : shapes.fills()) {
        auto *node = next ? static_cast<QSGRectangleNode *>(next) : window()->createRectangleNode();
        node->setRect(fill.rect);
        node->setColor(fill.color);
        if (!next)
            root->appendChildNode(node);
        next = node->nextSibling();
    }
    while (next)
        delete std::exchange(next, next->nextSibling());
    return root;
}

} // namespace Calendar
