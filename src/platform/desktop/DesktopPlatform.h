#pragma once

#include "platform/Platform.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DiskFileStorage.h"
#include "platform/desktop/KeychainCredentialStore.h"
#include "platform/desktop/SystemClock.h"

/// Owns the desktop back ends for one data folder. Needs a QGuiApplication.
class DesktopPlatform
{
public:
    /// A `cameraFile` is the picture that stands in for the machine's camera.
    DesktopPlatform(const QString &dataFolder, QSize screenResolution, int screenDensity,
                    const QString &cameraFile = {});

    Platform platform();
    const DesktopDevice &device() const { return m_device; }

    /// How the C library keeps the process's heap, as a phone's memory affords it. Whoever runs the app on
    /// another device, as the tests' driver does, sets the same.
    static void keepHeapAsOnAPhone();
    /// What DesktopDevice::giveBackFreedMemory() does.
    static void giveBackFreedHeap();

private:
    SystemClock m_clock;
    DiskFileStorage m_files;
    SettingsStore m_settings;
    KeychainCredentialStore m_credentials;
    DesktopNotifications m_notifications;
    DesktopDevice m_device;
    std::unique_ptr<Camera> m_camera;
};
