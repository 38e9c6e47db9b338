/*
 * Takes a photo from a video input. Launching builds a session that joins camera, image capture
 * and viewfinder; releasing the shutter later starts a capture, and its image or an error comes
 * back through queued connections. Either outcome closes the session before its signal goes out,
 * so a receiver may launch again at once.
 */
#include "platform/desktop/MultimediaCamera.h"

#include <QBuffer>
#include <QCamera>
#include <QImage>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

struct MultimediaCamera::Session : QObject
{
    QCamera camera;
    QImageCapture shutter;
    // Declared last and so destroyed first, while the camera and the shutter that it refers to
    // still exist.
    QMediaCaptureSession capture;
};

// Both are defined here because unique_ptr needs the complete Session to delete it.
MultimediaCamera::MultimediaCamera() = default;
MultimediaCamera::~MultimediaCamera() = default;

bool MultimediaCamera::isSupported() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void MultimediaCamera::launch()
{
    m_session = std::make_unique<Session>();
    Session *session = m_session.get();
    session->capture.setCamera(&session->camera);
    session->capture.setImageCapture(&session->shutter);
    session->capture.setVideoOutput(m_viewfinder);

    // Queued, because each outcome destroys its sender.
    const auto onError = [this] { fail(); };
    const auto onCaptured = [this](int, const QImage &picture) { deliver(picture); };
    // With the session as context object, closing it also drops an outcome that is still queued.
    connect(&session->camera, &QCamera::errorOccurred, session, onError, Qt::QueuedConnection);
    connect(&session->shutter, &QImageCapture::errorOccurred, session, onError, Qt::QueuedConnection);
    connect(&session->shutter, &QImageCapture::imageCaptured, session, onCaptured, Qt::QueuedConnection);

    // Without an available camera, failed() is emitted before launch() returns.
    if (session->camera.isAvailable())
        session->camera.start();
    else
        fail();
}

void MultimediaCamera::close()
{
    m_session.reset();
}

void MultimediaCamera::setViewfinder(QObject *videoOutput)
{
    m_viewfinder = videoOutput;
    if (m_session)
        m_session->capture.setVideoOutput(videoOutput);
}

void MultimediaCamera::releaseShutter()
{
    if (m_session && m_session->shutter.isReadyForCapture())
        m_session->shutter.capture();
}

void MultimediaCamera::deliver(const QImage &picture)
{
    // Uncompressed, so that the photo is compressed only once, when it is saved.
    QBuffer file;
    if (!picture.save(&file, "BMP"))
        return fail();
    close();
    emit pictureDelivered(file.data());
}

void MultimediaCamera::fail()
{
    close();
    emit failed();
}
