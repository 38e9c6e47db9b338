#pragma once

#include "views/DialogView.h"
#include "views/camera/Zoom.h"

#include <QImage>

/// The photo viewer: shows one photo file large. A photo that has no server key yet can be deleted here, so
/// that one whose file cannot be sent does not wait on the device for good.
class ThumbnailDialog : public DialogView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(Zoom *zoom READ zoom CONSTANT)
    Q_PROPERTY(bool deletable READ deletable NOTIFY photoChanged)

public:
    using Request = SystemEvent::ShowPhoto;

    void setRequest(const Request &request);

    QVariant picture() const { return m_picture; }
    Zoom *zoom() { return &m_zoom; }

    /// Only a photo with a temporary key. One whose record has never left the device leaves it with its
    /// file; one whose record has, which the practice may hold without its file, goes there as a deletion.
    /// One with the server's key is the practice's, and stays.
    static bool mayDelete(const TreatmentImageVO &photo);
    bool deletable() const { return m_photo && mayDelete(*m_photo); }

    /// Asks, then deletes the photo with its file and closes.
    Q_INVOKABLE void deletePhoto();

signals:
    void pictureChanged();
    void photoChanged();

private:
    void onShown() override;
    void onHidden() override;
    void load();
    void setPicture(QImage picture);

    QString m_file;
    std::shared_ptr<TreatmentImageVO> m_photo;
    QImage m_picture;
    Zoom m_zoom;
};
