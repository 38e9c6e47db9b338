#pragma once

#include <QImage>
#include <QQuickItem>

/// Shows a picture that is held in memory, stretched over the item. Its implicit size is the picture's.
class PictureItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant picture READ picture WRITE setPicture NOTIFY pictureChanged)

public:
    explicit PictureItem(QQuickItem *parent = nullptr);

    /// A QImage, which QML can only pass on as a variant.
    QVariant picture() const { return m_picture; }
    void setPicture(const QVariant &picture);

signals:
    void pictureChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    QImage m_picture;
    bool m_textureIsStale = false;
};
