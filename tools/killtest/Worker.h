#pragma once

#include "model/Model.h"
#include "platform/desktop/DiskFileStorage.h"
#include "services/ServiceManager.h"
#include "support/FakePlatform.h"

/// The app's files and settings under a clock that runs as fast as the work allows.
struct HurriedDevice
{
    HurriedDevice(FileStorage &files, KeyValueStore &settings);
    Platform platform();

    FileStorage &files;
    KeyValueStore &settings;
    FakePlatform fakes;
};

/// The process that gets killed, or the device that loses its power: the app's model and services, at work
/// without a window.
class Worker
{
public:
    Worker(FileStorage &files, KeyValueStore &settings, const QString &server);

    /// Records visits and synchronises until `stops` holds, which is asked after every step. Hands each
    /// visit's name to `saved` once its save is complete.
    void work(const QString &namePrefix, const std::function<bool()> &stops,
              const std::function<void(const QString &)> &saved);

    /// True when the run has succeeded.
    bool synchronize();

private:
    /// False when its photo could not be written.
    bool recordVisit(const QString &name);
    void runUntilIdle();

    HurriedDevice m_device;
    Model m_model;
    ServiceManager m_services{m_model};
};
