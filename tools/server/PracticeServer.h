#pragma once

#include "platform/Clock.h"
#include "server/Gateway.h"
#include "server/Script.h"

#include <QSslConfiguration>
#include <QTcpServer>

/// A stand-in for the practice's server, on loopback only; docs/protocol.md states what it promises.
/// It answers from the event loop, so a test runs it in the app's own thread:
///
///     PracticeServer server(clock, Practice::generate(Practice::Size::Demo, clock.now()));
///     QVERIFY(server.listen());
///     server.script().once(u"getCustomers"_s, Reaction::fault());
class PracticeServer : public QObject
{
    Q_OBJECT

public:
    // What the pages are called in scripts and in received(), beside the names of the remote operations.
    static inline const QString ping = QStringLiteral("ping");
    static inline const QString photoDownload = QStringLiteral("photoDownload");
    static inline const QString photoUpload = QStringLiteral("photoUpload");

    struct Received
    {
        QString operation;

        /// Of a photo page: the file's name, and for an upload its content.
        amf::Array arguments;
    };

    PracticeServer(Clock &clock, Practice practice);

    /// Port 0 takes a free one.
    [[nodiscard]] bool listen(quint16 port = 0);
    QString errorString() const { return m_listener->errorString(); }

    /// Serves https with the certificate of the configuration from the next listen() on.
    void encrypt(const QSslConfiguration &tls);

    /// The base address, such as "http://127.0.0.1:8480" or "https://127.0.0.1:8443".
    QString address() const;

    /// The server's own records. Write their fields directly, then touch() them; a deletion is the flag.
    Practice &practice() { return m_ledger.practice; }

    /// Marks a record as changed now, so that the next download brings it.
    template <class T>
    void touch(T &record)
    {
        m_ledger.touch(record);
    }

    Gateway::Settings &settings() { return m_gateway.settings; }
    Script &script() { return m_script; }

    /// The requests so far, scripted ones included and pings left out.
    const QList<Received> &received() const { return m_received; }
    QList<Received> received(const QString &operation) const;
    QStringList receivedOperations() const;
    void clearReceived() { m_received.clear(); }
    int pingCount() const { return m_pingCount; }

signals:
    /// Before the script is asked, so a slot can still decide this request's fate. Pings are announced too.
    void requestReceived(const QString &operation);

    /// A request has changed the practice, and its answer has not left yet.
    void practiceChanged();

private:
    /// A request that the server understands.
    struct Job
    {
        Received request;
        std::function<HttpResponse()> carryOut;
        std::optional<amf::Call> call; ///< None for a page.
    };

    void accept();
    void serve(QTcpSocket &socket, const HttpRequest &request);
    Job jobFor(const HttpRequest &request);
    Job remoteCall(const HttpRequest &request);
    Job photoDownloadJob(const QString &fileName);
    Job photoUploadJob(const HttpRequest &request);
    Reaction announce(const Received &request);
    QByteArray bytesToSend(const Job &job, const Reaction &reaction);

    Clock &m_clock;
    Ledger m_ledger;
    Gateway m_gateway{m_ledger};
    Script m_script;
    QList<Received> m_received;
    int m_pingCount = 0;
    std::unique_ptr<QTcpServer> m_listener = std::make_unique<QTcpServer>();
};
