#pragma once

#include "platform/Instant.h"

#include <QObject>

#include <chrono>
#include <functional>

/// The app's only source of time, timers included, so that a test can move it by hand.
class Clock : public QObject
{
    Q_OBJECT

public:
    using Duration = std::chrono::milliseconds;
    using Callback = std::function<void()>;
    using TimerId = quint64;

    using QObject::QObject;

    virtual Instant now() const = 0;

    /// Time since some fixed start. Unlike now(), it does not jump when the user sets the device's clock.
    virtual Duration elapsed() const = 0;

    /// Calls back once, never from within this call. Calls due at the same time run in the order of asking.
    virtual TimerId schedule(Duration delay, Callback callback) = 0;
    virtual void cancel(TimerId id) = 0;

    /// Calls back once unless `context` has been destroyed by then. A delay of 0 means "on the next frame".
    void singleShot(Duration delay, const QObject *context, Callback callback);
};
