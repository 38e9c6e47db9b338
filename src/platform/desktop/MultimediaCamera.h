#pragma once

#include "platform/Camera.h"

#include <QPointer>

#include <memory>

class QImage;

/// The machine's default video input, through Qt Multimedia. It is held only from launch to outcome.
class MultimediaCamera : public Camera
{
public:
    MultimediaCamera();
    ~MultimediaCamera() override;

    bool isSupported() const override;
    void launch() override;
    void close() override;

    bool needsViewfinder() const override { return true; }
    void setViewfinder(QObject *videoOutput) override;
    void releaseShutter() override;

private:
    struct Session;

    void deliver(const QImage &picture);
    void fail();

    QPointer<QObject> m_viewfinder;
    std::unique_ptr<Session> m_session;
};
