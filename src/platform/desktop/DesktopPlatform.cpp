#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/FileCamera.h"
#include "platform/desktop/MultimediaCamera.h"

DesktopPlatform::DesktopPlatform(const QString &dataFolder, QSize screenResolution, int screenDensity,
                                 const QString &cameraFile)
    : m_files(dataFolder)
    , m_settings(m_files)
    , m_credentials(m_clock, dataFolder)
    , m_notifications(m_clock)
    , m_device(screenResolution, screenDensity)
{
    if (cameraFile.isEmpty())
        m_camera = std::make_unique<MultimediaCamera>();
    else
        m_camera = std::make_unique<FileCamera>(m_clock, cameraFile);
}

Platform DesktopPlatform::platform()
{
    return {m_clock, m_files, m_settings, m_credentials, m_notifications, m_device, *m_camera};
}
