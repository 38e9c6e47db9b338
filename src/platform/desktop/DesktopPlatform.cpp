#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DiskSpoolFile.h"
#include "platform/desktop/FileCamera.h"
#include "platform/desktop/MultimediaCamera.h"

#include <malloc.h>

DesktopPlatform::DesktopPlatform(const QString &dataFolder, QSize screenResolution, int screenDensity,
                                 const QString &cameraFile)
    : m_files(dataFolder)
    , m_settings(m_files)
    , m_credentials(m_clock, dataFolder)
    , m_notifications(m_clock)
    , m_device(screenResolution, screenDensity)
{
    keepHeapAsOnAPhone();
    DiskSpoolFile::removeLeftoverIn(dataFolder);
    if (cameraFile.isEmpty())
        m_camera = std::make_unique<MultimediaCamera>();
    else
        m_camera = std::make_unique<FileCamera>(m_clock, cameraFile);
}

void DesktopPlatform::keepHeapAsOnAPhone()
{
    // Large blocks, such as the texts of the records that a start leaves beyond the device's budget, go back
    // to the system when they are freed. The C library would otherwise raise its threshold past them and keep
    // them in its heap, which a phone's address space does not afford.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // Threads share two heaps besides the main one. Each thread would otherwise be given a heap of its own,
    // and each reserves 64 MiB of address space whether or not it holds anything, until a bounded address
    // space has no room left to start a thread: Qt's raster fills then wait for ever on helpers that never
    // began, and a save could not have its writer.
    mallopt(M_ARENA_MAX, 2);
}

void DesktopPlatform::giveBackFreedHeap()
{
    // The C library keeps what the process frees in its heap for later, even whole pages amid blocks still
    // in use, and gives back only what lies at its top; this gives the free pages back wherever they lie.
    malloc_trim(0);
}

Platform DesktopPlatform::platform()
{
    return {m_clock, m_files, m_settings, m_credentials, m_notifications, m_device, *m_camera};
}
