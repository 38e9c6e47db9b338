#pragma once

#include "model/Model.h"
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

/// The process that gets killed, or loses its power: the app's model and services, at work without a
/// window. It starts as the app does, and logs in.
class Worker
{
public:
    Worker(FileStorage &files, KeyValueStore &settings, const QString &server);

    /// Records so many visits, and synchronises after every second one. Hands each visit's name to `saved`
    /// once its save is complete.
    void work(const QString &namePrefix, int visits, const std::function<void(const QString &)> &saved);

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

/// The step of a day's work that a storage operation belongs to, such as "write draft of cash.ewk" or "sync
/// after rename to photo". A sync is named after the change before it.
class WriteSteps
{
public:
    QString stepOf(const PowerCutStorage::Operation &operation);

private:
    QString m_lastChange;
};
