#pragma once

#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QSslError>

#include <map>

struct HttpReply
{
    enum class Ending {
        Complete, ///< The whole answer arrived, whatever its status.
        Failed,   ///< No connection, an answer cut short, or the time limit.
        Insecure, ///< No secure connection came about; `errorText` names the certificate and what is wrong.
        TooLarge, ///< The answer was longer than the client takes, and was cut off.
        Aborted,  ///< By abortAll().
    };

    Ending ending = Ending::Failed;
    int status = 0; ///< 0 when none arrived.
    QByteArray body;
    QString errorText;

    bool isSuccess() const { return ending == Ending::Complete && status >= 200 && status < 300; }
};

/// HTTP as the app needs it: a POST leaves at most once, no redirect is followed, no certificate error is
/// ignored, every request ends within a time limit, and no answer takes more memory than the client allows.
///
/// A handler is called exactly once, never from within get() or post(), and not at all once the client is
/// gone.
class HttpClient : public QObject
{
public:
    /// Takes the reply, so that it can let the body go as soon as it has read it.
    using Handler = std::function<void(HttpReply)>;

    /// An answer whose body is longer than `bodyLimit` bytes ends as TooLarge.
    HttpClient(Clock &clock, Clock::Duration timeLimit, qint64 bodyLimit);
    ~HttpClient() override;

    /// Each gives the request's number, for cancel().
    quint64 get(const QUrl &url, Handler handler);
    quint64 post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, Handler handler);

    /// Ends the open requests before it returns, and closes the connections.
    void abortAll();

    /// Gives a request up, if it is still open: its connection closes, and its handler is dropped without
    /// being called.
    void cancel(quint64 request);

    bool isIdle() const { return m_transfers.empty(); }

    /// Exact, so that support can compare it with what the server sent: "128 MiB (134.217.728 Bytes)".
    static QString sizeText(qint64 bytes);

private:
    struct Transfer
    {
        QNetworkReply *reply;
        Handler handler;
        Clock::TimerId deadline;
        QByteArray body;
        QList<QSslError> certificateErrors;
    };

    quint64 watch(QNetworkReply *reply, Handler handler);
    void checkDeclaredLength(quint64 id);
    void takeBody(quint64 id);
    enum class Size { Announced, AtLeast };
    void refuseAsTooLarge(quint64 id, qint64 size, Size known);
    void complete(quint64 id);
    void finish(quint64 id, HttpReply response);

    Clock &m_clock;
    Clock::Duration m_timeLimit;
    qint64 m_bodyLimit;
    QNetworkAccessManager m_network;
    std::map<quint64, Transfer> m_transfers;
    quint64 m_lastId = 0;
};
