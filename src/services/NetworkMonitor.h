#pragma once

#include "platform/Timer.h"
#include "services/HttpClient.h"

class Model;

/// Pings the server for as long as it lives and keeps Model::isOnline() up to date.
class NetworkMonitor
{
public:
    static constexpr std::chrono::milliseconds TIMER_POLL_INTERVALL{5000};

    NetworkMonitor(Model &model, const QUrl &pingUrl);

    bool isIdle() const { return m_http.isIdle(); }

private:
    void ping();
    void takeOutcome(const HttpReply &response);
    void tick();
    void changeState(bool online);
    void recordFirstOutcome();

    Model &m_model;
    QUrl m_pingUrl;
    HttpClient m_http;
    Timer m_pollTimer;
    Clock::Duration m_pingTime{0};
    bool m_currentOnlineState = false; ///< An answer has come since the last tick.
    bool m_onlineStatusChecked = false;
    int m_timeoutCounter = 0; ///< Missed ticks since the last change of state, in a row or not.
};
