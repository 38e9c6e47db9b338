#pragma once

#include "platform/Clock.h"

#include <map>

/// A clock that stands still until the test moves it. It starts on Wednesday, 12 March 2025, 10:00.
class FakeClock : public Clock
{
public:
    Instant now() const override { return m_start + m_elapsed; }
    Duration elapsed() const override { return m_elapsed; }
    TimerId schedule(Duration delay, Callback callback) override;
    void cancel(TimerId id) override;

    /// Sets the time of day as a user would; no timer comes due by it.
    void setNow(Instant now) { m_start = now - m_elapsed; }

    /// Lets time pass, running each timer at its due time.
    void advance(Duration span);

    /// Lets time pass as if the app were busy: the timers come due late, at the next advance().
    void stall(Duration span) { m_elapsed += span; }

private:
    Instant m_start = QDateTime(QDate(2025, 3, 12), QTime(10, 0));
    Duration m_elapsed{0};
    TimerId m_lastId = 0;
    std::map<std::pair<Duration, TimerId>, Callback> m_timers;
    std::map<TimerId, Duration> m_dueTimes;
};
