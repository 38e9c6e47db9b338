#pragma once

#include "views/DialogView.h"
#include "views/camera/Zoom.h"

#include <QImage>

/// The photo viewer: shows one photo file large, and changes nothing.
class ThumbnailDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(Zoom *zoom READ zoom CONSTANT)

public:
    using Request = SystemEvent::ShowPhoto;

    void setRequest(const Request &request) { m_file = request.file; }

    QVariant picture() const { return m_picture; }
    Zoom *zoom() { return &m_zoom; }

signals:
    void pictureChanged();

private:
    void onShown() override;
    void onHidden() override;
    void load();
    void setPicture(QImage picture);

    QString m_file;
    QImage m_picture;
    Zoom m_zoom;
};
