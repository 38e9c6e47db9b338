/*
 * Offers QML the photo list, the capture and the zoom as fixed objects; the title is read anew
 * whenever the view is shown or hidden.
 */
#pragma once

#include "views/BaseView.h"
#include "views/camera/PhotoCapture.h"
#include "views/camera/Zoom.h"
#include "views/renderer/Rows.h"

/// Lists the photos of the current treatment and takes new ones.
class CameraView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(bool hasCamera MEMBER m_hasCamera NOTIFY hasCameraChanged)
    Q_PROPERTY(RowModel *photos MEMBER photos CONSTANT)
    Q_PROPERTY(PhotoCapture *capture READ capture CONSTANT)
    Q_PROPERTY(Zoom *zoom READ zoom CONSTANT)

public:
    CameraView();

    QString title() const;
    PhotoCapture *capture() { return &m_capture; }
    Zoom *zoom() { return &m_zoom; }

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void save();

    // Owned by the view as its QObject parent, and ready before the constructor connects to it.
    RecordModel<TreatmentImageVO> *const photos = new RecordModel(Rows::image(), this);

signals:
    void hasCameraChanged();

private:
    void onShown() override;
    void onHidden() override;
    void openPhoto(int row);

    // Determined at each showing; until then takePhoto() does nothing.
    bool m_hasCamera = false;
    PhotoCapture m_capture{m_model};
    Zoom m_zoom;
};
