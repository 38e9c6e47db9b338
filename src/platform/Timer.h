#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <optional>

/// A timer on a Clock that can be restarted and stopped. It stops when it is destroyed.
class Timer
{
    Q_DISABLE_COPY_MOVE(Timer)

public:
    explicit Timer(Clock &clock);
    ~Timer();

    void start(Clock::Duration delay, Clock::Callback callback);
    void startRepeating(Clock::Duration interval, Clock::Callback callback);
    void stop();
    bool isActive() const { return m_id.has_value(); }

private:
    QPointer<Clock> m_clock;
    std::optional<Clock::TimerId> m_id;
};
