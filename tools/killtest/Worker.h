#pragma once

#include "model/Model.h"
#include "platform/desktop/DiskFileStorage.h"
#include "services/ServiceManager.h"
#include "support/FakePlatform.h"

/// The app's real files under a clock that runs as fast as the work allows.
struct HurriedDevice
{
    explicit HurriedDevice(const QString &dataDir);
    Platform platform();

    DiskFileStorage files;
    FakePlatform fakes;
};

/// The process that gets killed: the app's model and services, at work without a window.
class Worker
{
public:
    Worker(const QString &dataDir, const QString &server);

    /// Records visits and synchronises for ever. Prints a visit's name once its save is complete.
    [[noreturn]] void work(const QString &namePrefix);

    /// True when the run has succeeded.
    bool synchronize();

private:
    void recordVisit(const QString &name);
    void runUntilIdle();

    HurriedDevice m_device;
    Model m_model;
    ServiceManager m_services{m_model};
};
