#include "platform/desktop/DesktopPlatform.h"

DesktopPlatform::DesktopPlatform(const QString &dataFolder, QSize screenResolution, int screenDensity)
    : m_files(dataFolder)
    , m_settings(dataFolder)
    , m_credentials(m_clock, dataFolder)
    , m_notifications(m_clock)
    , m_device(screenResolution, screenDensity)
{
}

Platform DesktopPlatform::platform()
{
    return {m_clock, m_files, m_settings, m_credentials, m_notifications, m_device};
}
