/*
 * Walks the item tree for two purposes: to find the item that a touch belongs to, and to paint the
 * tree into an image without the scene graph. The two walks run in opposite directions, since what
 * is painted last lies on top and must be asked first.
 */
#include "calendarmobile/utils/UIComponentUtils.h"

#include "calendarmobile/skins/Surface.h"

#include <QPainter>
#include <QQuickPaintedItem>

namespace Calendar::UIComponentUtils {

namespace {

void paintTree(QPainter &painter, QQuickItem &item)
{
    // The painter already stands at the item's origin. The clip holds for the children too, until
    // the caller's restore() ends it.
    if (item.clip())
        painter.setClipRect(item.boundingRect(), Qt::IntersectClip);

    if (const auto *surface = qobject_cast<Surface *>(&item)) {
        const Drawing drawing = surface->drawing();
        for (const Drawing::Fill &fill : drawing.fills())
            painter.fillRect(fill.rect, fill.color);
    } else if (auto *painted = qobject_cast<QQuickPaintedItem *>(&item)) {
        painted->paint(&painter);
    }

    for (QQuickItem *child : item.childItems()) {
        if (!child->isVisible())
            continue;
        painter.save();
        painter.translate(child->position());
        // Opacity multiplies down the tree: a child at 0.5 in a parent at 0.5 is painted at 0.25.
        painter.setOpacity(painter.opacity() * child->opacity());
        paintTree(painter, *child);
        painter.restore();
    }
}

} // namespace

QQuickItem *touchTargetAt(QQuickItem &root, QPointF scenePosition)
{
    const bool isInside = root.contains(root.mapFromScene(scenePosition));
    // Without clipping, children may reach outside their parent, so a point outside still has to
    // be tried on them.
    if (!root.isVisible() || (root.clip() && !isInside))
        return nullptr;

    const QList<QQuickItem *> children = root.childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem *target = touchTargetAt(**child, scenePosition))
            return target;
    }
    // The item itself comes last, as its children lie over it. One that accepts no buttons lets
    // the touch through to what is below.
    return isInside && root.acceptedMouseButtons() != Qt::NoButton ? &root : nullptr;
}

QImage snapshot(QQuickItem &item, bool smooth)
{
    // An item without size still gets one pixel, since a painter cannot work on an empty image.
    QImage image(QSize(int(item.width()), int(item.height())).expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    paintTree(painter, item);
    return image;
}

} // namespace Calendar::UIComponentUtils
