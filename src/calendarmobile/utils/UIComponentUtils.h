#pragma once

#include <QImage>
#include <QQuickItem>

namespace Calendar::UIComponentUtils {

/// The item itself or its nearest ancestor of that type.
template <class Type>
Type *getFirstParentOfThatType(QQuickItem *item)
{
    while (item && !qobject_cast<Type *>(item))
        item = item->parentItem();
    return static_cast<Type *>(item);
}

/// The topmost item at this point, in or under `root`, that takes touches.
QQuickItem *touchTargetAt(QQuickItem &root, QPointF scenePosition);

/// A part of the calendar on white, at least one pixel in size. Unlike grabToImage() it waits for no frame,
/// so it shows the page as it is now.
QImage snapshot(QQuickItem &item, bool smooth);

} // namespace Calendar::UIComponentUtils
