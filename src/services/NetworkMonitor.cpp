#include "services/NetworkMonitor.h"

#include "model/Model.h"

using namespace std::chrono_literals;

namespace {

constexpr int missesUntilOffline = 2;

// A slow answer still counts for a later tick, but dead pings must not use up the connections.
constexpr auto pingTimeLimit = 3 * NetworkMonitor::TIMER_POLL_INTERVALL;

constexpr auto usualTimerLag = 250ms;

/// Only the status of a ping counts; a page longer than this is cut off, its status kept.
constexpr qint64 largestPingPage = 64 << 10;

} // namespace

NetworkMonitor::NetworkMonitor(Model &model, const QUrl &pingUrl)
    : m_model(model)
    , m_pingUrl(pingUrl)
    , m_http(model.clock(), pingTimeLimit, largestPingPage)
    , m_pollTimer(model.clock())
{
    ping();
}

void NetworkMonitor::ping()
{
    m_currentOnlineState = false;
    m_pingTime = m_model.clock().elapsed();
    m_http.get(m_pingUrl, [this](const HttpReply &response) { takeOutcome(response); });
    m_pollTimer.start(TIMER_POLL_INTERVALL, [this] { tick(); });
}

void NetworkMonitor::takeOutcome(const HttpReply &response)
{
    // A server whose certificate the app refuses can still be reached: its calls say why they fail, and the
    // device is not offline.
    if (response.status == 200 || response.ending == HttpReply::Ending::Insecure) {
        m_currentOnlineState = true;
        if (!m_onlineStatusChecked)
            changeState(true);
    }
    recordFirstOutcome();
}

void NetworkMonitor::tick()
{
    // While the app itself was busy, the answer had no chance of being heard.
    const bool late = m_model.clock().elapsed() - m_pingTime > TIMER_POLL_INTERVALL + usualTimerLag;
    if (!late)
        recordFirstOutcome();

    const bool online = m_model.isOnline();
    if (!online && m_currentOnlineState)
        changeState(true);
    else if (online && !m_currentOnlineState && !late && ++m_timeoutCounter == missesUntilOffline)
        changeState(false);
    ping();
}

void NetworkMonitor::changeState(bool online)
{
    m_timeoutCounter = 0;
    m_model.setOnline(online);
}

void NetworkMonitor::recordFirstOutcome()
{
    m_onlineStatusChecked = true;
    m_model.appNetworkComplete = true;
}
