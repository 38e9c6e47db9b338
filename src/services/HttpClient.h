#pragma once

#include "platform/Clock.h"

#include <QNetworkAccessManager>

#include <map>

struct HttpReply
{
    enum class Ending {
        Complete, ///< The whole answer arrived, whatever its status.
        Failed,   ///< No connection, an answer cut short, or the time limit.
        Insecure, ///< No secure connection came about.
        Aborted,  ///< By abortAll().
    };

    Ending ending = Ending::Failed;
    int status = 0; ///< 0 when none arrived.
    QByteArray body;
    QString errorText;

    bool isSuccess() const { return ending == Ending::Complete && status >= 200 && status < 300; }
};

/// HTTP as the app needs it: a POST leaves at most once, no redirect is followed, no certificate error is
/// ignored, and every request ends within a time limit.
///
/// A handler is called exactly once, never from within get() or post(), and not at all once the client is
/// gone.
class HttpClient : public QObject
{
public:
    using Handler = std::function<void(const HttpReply &)>;

    HttpClient(Clock &clock, Clock::Duration timeLimit);
    ~HttpClient() override;

    void get(const QUrl &url, Handler handler);
    void post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, Handler handler);

    /// Ends the open requests before it returns, and closes the connections.
    void abortAll();

    bool isIdle() const { return m_transfers.empty(); }

private:
    struct Transfer
    {
        QNetworkReply *reply;
        Handler handler;
        Clock::TimerId deadline;
    };

    void watch(QNetworkReply *reply, Handler handler);
    void finish(quint64 id, const HttpReply &response);

    Clock &m_clock;
    Clock::Duration m_timeLimit;
    QNetworkAccessManager m_network;
    std::map<quint64, Transfer> m_transfers;
    quint64 m_lastId = 0;
};
