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
    Q_PROPERTY(RowModel *photos READ photos CONSTANT)
    Q_PROPERTY(PhotoCapture *capture READ capture CONSTANT)
    Q_PROPERTY(Zoom *zoom READ zoom CONSTANT)

public:
    CameraView();

    QString title() const;
    RowModel *photos() { return &m_photos; }
    PhotoCapture *capture() { return &m_capture; }
    Zoom *zoom() { return &m_zoom; }

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void save();

signals:
    void hasCameraChanged();

private:
    void onShown() override;
    void onHidden() override;
    void openPhoto(int row);

    bool m_hasCamera = false;
    RecordModel<TreatmentImageVO> m_photos{Rows::image()};
    PhotoCapture m_capture{m_model};
    Zoom m_zoom;
};
