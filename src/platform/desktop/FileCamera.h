#pragma once

#include "platform/Camera.h"
#include "platform/Timer.h"

/// Stands in for a camera by delivering the same picture file at every launch.
class FileCamera : public Camera
{
public:
    FileCamera(Clock &clock, QString path);

    bool isSupported() const override { return true; }
    void launch() override;
    void close() override { m_delivery.stop(); }

private:
    QString m_path;
    Timer m_delivery;
};
