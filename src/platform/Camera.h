#pragma once

#include <QObject>

/// Takes still pictures. After launch() exactly one of pictureDelivered(), cancelled() and failed() follows,
/// unless close() comes first.
class Camera : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isSupported() const = 0;

    /// A device that guards its camera overrides both; permissionAnswered() follows a request.
    virtual bool isPermitted() const { return true; }
    virtual void requestPermission() { emit permissionAnswered(true); }

    virtual void launch() = 0;
    virtual void close() = 0;

    /// A camera that is not an app of its own needs the screen to show its video and to offer its shutter.
    virtual bool needsViewfinder() const { return false; }
    virtual void setViewfinder(QObject * /*videoOutput*/) { }
    virtual void releaseShutter() { }

signals:
    void permissionAnswered(bool granted);

    /// The content of a picture file, in any format that Qt reads.
    void pictureDelivered(const QByteArray &picture);
    void cancelled();
    void failed();
};
