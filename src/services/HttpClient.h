#pragma once

#include "platform/Clock.h"
#include "platform/SpoolFile.h"

#include <QNetworkAccessManager>
#include <QSslError>

#include <map>
#include <memory>

class FileStorage;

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
    int status = 0;  ///< 0 when none arrived.
    QByteArray body; ///< Empty where the body is `spooled`.
    QString errorText;
    /// A long body, mapped from the file of the cache into which it arrived.
    std::unique_ptr<SpoolFile> spooled;

    bool isSuccess() const { return ending == Ending::Complete && status >= 200 && status < 300; }

    /// The body, wherever it is.
    QByteArrayView bytes() const { return spooled ? spooled->mapped() : QByteArrayView(body); }

    /// What a reader of bytes() is to be told as it goes: of a spooled body, the memory of what lies some
    /// way behind it goes back to the system, to be read in again from the file where the reader returns.
    /// Nothing for a body in memory.
    std::function<void(qsizetype position)> givingBackBehind() const;
};

/// HTTP as the app needs it: a POST leaves at most once, no redirect is followed, no certificate error is
/// ignored, every request ends within a time limit, and no answer takes more memory than the client allows.
/// Given a storage, the client keeps a body from `spooledFrom` bytes on, announced or arrived, in a file of
/// its cache rather than in memory; where no such file can be made or written, the body is taken in memory,
/// within the same limit.
///
/// A handler is called exactly once, never from within get() or post(), and not at all once the client is
/// gone.
class HttpClient : public QObject
{
public:
    /// Takes the reply, so that it can let the body go as soon as it has read it.
    using Handler = std::function<void(HttpReply)>;

    /// A list's answer of a practice, not the answer of an upload or a ping.
    static constexpr qint64 spooledFrom = qint64(1) << 20;

    /// An answer whose body is longer than `bodyLimit` bytes ends as TooLarge. Long bodies go into files of
    /// `spool`'s cache, where one is given.
    HttpClient(Clock &clock, Clock::Duration timeLimit, qint64 bodyLimit, FileStorage *spool = nullptr);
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
        std::unique_ptr<SpoolFile> spooled;
        QByteArray piece; ///< Of a spooled body, on its way from the network to the file.
        bool hasTriedSpool = false;

        qint64 received() const { return spooled ? spooled->size() : body.size(); }
    };

    quint64 watch(QNetworkReply *reply, Handler handler);
    void checkDeclaredLength(quint64 id);
    void takeBody(quint64 id);
    /// Moves what arrived so far into a new file of the cache; where none can be made or take it, the body
    /// stays in memory for the rest of the answer.
    void beginSpool(Transfer &transfer);
    /// Once the file can take no more: the body in memory, of what the file holds and the rest of `piece`.
    bool takeBackIntoMemory(Transfer &transfer, QByteArrayView piece, qint64 pieceTaken);
    enum class Size { Announced, AtLeast };
    void refuseAsTooLarge(quint64 id, qint64 size, Size known);
    void complete(quint64 id);
    void finish(quint64 id, HttpReply response);

    Clock &m_clock;
    Clock::Duration m_timeLimit;
    qint64 m_bodyLimit;
    FileStorage *m_spool;
    QNetworkAccessManager m_network;
    std::map<quint64, Transfer> m_transfers;
    quint64 m_lastId = 0;
};
