#include "views/camera/PictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

PictureItem::PictureItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void PictureItem::setPicture(const QVariant &picture)
{
    m_picture = picture.value<QImage>();
    m_textureIsStale = true;
    setImplicitSize(m_picture.width(), m_picture.height());
    update();
    emit pictureChanged();
}

QSGNode *PictureItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode *>(oldNode));
    if (m_picture.isNull())
        return nullptr;
    if (std::exchange(m_textureIsStale, false) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(m_picture));
        node->setOwnsTexture(true);
        node->setSourceRect(m_picture.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node.release();
}
