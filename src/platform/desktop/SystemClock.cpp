#include "platform/desktop/SystemClock.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// QTimer overflows at 24.8 days, so a longer delay is waited out in stages.
constexpr Clock::Duration longestWait = 24h;

} // namespace

SystemClock::SystemClock()
{
    m_sinceStart.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SystemClock::runDueCalls);
}

Instant SystemClock::now() const
{
    return Instant::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
}

Clock::Duration SystemClock::elapsed() const
{
    return Duration(m_sinceStart.elapsed());
}

Clock::TimerId SystemClock::schedule(Duration delay, Callback callback)
{
    const TimerId id = ++m_lastId;
    const Duration due = elapsed() + std::max(delay, 0ms);
    const auto call = m_calls.emplace(std::pair(due, id), std::move(callback)).first;
    m_dueTimes.emplace(id, due);
    if (call == m_calls.begin())
        waitForNextCall();
    return id;
}

void SystemClock::cancel(TimerId id)
{
    if (const auto due = m_dueTimes.extract(id))
        m_calls.erase({due.mapped(), id});
}

void SystemClock::runDueCalls()
{
    // What a callback asks for waits for the next round, so that input and painting get their turn.
    const std::pair lastDue(elapsed(), m_lastId);
    while (!m_calls.empty() && m_calls.begin()->first <= lastDue) {
        const auto call = m_calls.extract(m_calls.begin());
        m_dueTimes.erase(call.key().second);
        call.mapped()();
    }
    waitForNextCall();
}

void SystemClock::waitForNextCall()
{
    if (!m_calls.empty())
        m_timer.start(std::clamp(m_calls.begin()->first.first - elapsed(), 0ms, longestWait));
}
