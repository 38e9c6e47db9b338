/*
 * Runs timers in order of their due time, and of their scheduling where that is equal. One map
 * sorts them by due time and id, the other finds the due time for an id, and both must change
 * together.
 */
#include "support/FakeClock.h"

Clock::TimerId FakeClock::schedule(Duration delay, Callback callback)
{
    const TimerId id = ++m_lastId;
    m_timers.emplace(std::pair(m_elapsed + delay, id), std::move(callback));
    m_dueTimes.emplace(id, m_elapsed + delay);
    return id;
}

void FakeClock::cancel(TimerId id)
{
    if (const auto due = m_dueTimes.extract(id))
        m_timers.erase({due.mapped(), id});
}

void FakeClock::advance(Duration span)
{
    const Duration end = m_elapsed + span;
    while (!m_timers.empty() && m_timers.begin()->first.first <= end) {
        // Taken out before it runs, so the callback may schedule and cancel freely. A timer it
        // adds within the span still runs in this loop.
        const auto timer = m_timers.extract(m_timers.begin());
        m_dueTimes.erase(timer.key().second);
        // After stall() a due time may lie in the past, and the clock must not go back to it.
        m_elapsed = std::max(m_elapsed, timer.key().first);
        timer.mapped()();
    }
    m_elapsed = std::max(m_elapsed, end);
}
