/*
 * Keeps at most one callback pending on the clock; starting again cancels the one before.
 */
#include "platform/Timer.h"

Timer::Timer(Clock &clock)
    : m_clock(&clock)
{
}

Timer::~Timer()
{
    stop();
}

void Timer::start(Clock::Duration delay, Clock::Callback callback)
{
    stop();
    m_id = m_clock->schedule(delay, [this, callback = std::move(callback)] {
        m_id.reset();
        callback();
    });
}

void Timer::startRepeating(Clock::Duration interval, Clock::Callback callback)
{
    start(interval, [this, interval, callback = std::move(callback)] {
        // The next round is set before the callback runs, so that the callback can end the
        // repetition with stop().
        startRepeating(interval, callback);
        callback();
    });
}

void Timer::stop()
{
    if (m_id && m_clock)
        m_clock->cancel(*m_id);
    m_id.reset();
}
