#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include <map>
#include <unordered_map>

/// The device's clock. All delays share one system timer, which keeps their order and costs little for each.
class SystemClock : public Clock
{
public:
    SystemClock();

    Instant now() const override;
    Duration elapsed() const override;
    TimerId schedule(Duration delay, Callback callback) override;
    void cancel(TimerId id) override;

private:
    void runDueCalls();
    void waitForNextCall();

    QElapsedTimer m_sinceStart;
    QTimer m_timer;
    TimerId m_lastId = 0;
    std::map<std::pair<Duration, TimerId>, Callback> m_calls;
    std::unordered_map<TimerId, Duration> m_dueTimes;
};
