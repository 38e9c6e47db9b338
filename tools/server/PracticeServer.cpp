/*
 * Serves the app's HTTP requests on the local host and can answer them in scripted, deliberately
 * faulty ways. Once a connection has delivered a whole request, jobFor() turns it into a Job,
 * which holds the work as a function not yet run. announce() records the request and draws a
 * Reaction from the script, and bytesToSend() decides by it whether the work is done and what is
 * sent. Keeping the two apart allows data to be stored while the answer is lost, or an answer to
 * be given with nothing stored.
 */
#include "server/PracticeServer.h"

#include "amf/Packet.h"

#include <QSslServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto gatewayPath = "/flex2gateway/"_L1;
constexpr auto pingPath = "/wendrix3/test.cfm"_L1;
constexpr auto uploadPath = "/wendrix3/upload.cfm"_L1;
constexpr auto imagesPath = "/wendrix3/images/"_L1;

HttpResponse amfResponse(const QByteArray &packet)
{
    return {200, amf::Envelope::contentType, packet};
}

std::function<HttpResponse()> plainPage(int status, const QString &text)
{
    return [=] { return HttpResponse{.status = status, .body = text.toUtf8()}; };
}

/// Puts a header of that many bytes into an AMF packet that has none.
void pad(QByteArray &packet, qsizetype bytes)
{
    constexpr char longString = 0x0C;
    // The 0007 is the length of the name "padding" and has to change with it.
    QByteArray header =
        QByteArray::fromHex("0007") + "padding" + QByteArray::fromHex("00ffffffff") + longString;
    // Writes the length in four bytes, highest first: 300 becomes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        header += char((quint64(bytes) >> shift) & 0xFF);
    // The first two bytes, the version, stay. The header count after them becomes 1, and what
    // followed the old count comes after the new header.
    packet =
        packet.first(2) + QByteArray::fromHex("0001") + header + QByteArray(bytes, ' ') + packet.sliced(4);
}

/// A gateway's answer to the call whose result is the bytes of one AMF 3 value, with nothing of the message
/// but its class and its body.
QByteArray resultPacket(const amf::Call &call, QByteArrayView value)
{
    amf::Output message;
    const auto text = [&](QByteArrayView utf8) {
        // AMF 3 keeps a flag in the lowest bit of a string's length, so the four letters of "body"
        // are announced as 4 * 2 + 1 = 9.
        message.u29(quint32(utf8.size()) << 1 | amf::Flag::Inline);
        message.bytes(utf8);
    };
    message.byte(quint8(amf::Marker::Object));
    // The 1 is the number of named members, so one name follows the class name before the value.
    message.u29(1 << 4 | amf::Flag::InlineTraits | amf::Flag::Inline);
    text("flex.messaging.messages.AcknowledgeMessage");
    text("body");
    // The bytes go in as given, without being decoded, so a result can hold what the encoder would
    // not write.
    message.bytes(value);
    return amf::Packet::write({'/' + QByteArray::number(call.number) + "/onResult", "null"},
                              amf::Packet::Body::Bare, message.take());
}

} // namespace

PracticeServer::PracticeServer(Clock &clock, Practice practice)
    : m_clock(clock)
    , m_ledger(clock, std::move(practice))
{
    connect(m_listener.get(), &QTcpServer::newConnection, this, &PracticeServer::accept);
}

bool PracticeServer::listen(quint16 port)
{
    // Port 0 lets the system choose a free one, which address() then tells.
    return m_listener->listen(QHostAddress::LocalHost, port);
}

void PracticeServer::encrypt(const QSslConfiguration &tls)
{
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(tls);
    // A connection is handed over only once its handshake has succeeded.
    connect(listener.get(), &QTcpServer::pendingConnectionAvailable, this, &PracticeServer::accept);
    // Replaces the previous listener, and the new one is not listening yet, so listen() has to be
    // called after this.
    m_listener = std::move(listener);
}

QString PracticeServer::address() const
{
    const bool secure = qobject_cast<const QSslServer *>(m_listener.get());
    return u"%1://127.0.0.1:%2"_s.arg(secure ? "https"_L1 : "http"_L1).arg(m_listener->serverPort());
}

QList<PracticeServer::Received> PracticeServer::received(const QString &operation) const
{
    // Filters a copy; the record of requests itself stays whole.
    QList<Received> requests = m_received;
    requests.removeIf([&operation](const Received &request) { return request.operation != operation; });
    return requests;
}

QStringList PracticeServer::receivedOperations() const
{
    QStringList operations;
    // Pings are missing here, because announce() only counts them.
    for (const Received &request : m_received)
        operations.append(request.operation);
    return operations;
}

void PracticeServer::accept()
{
    // Empties the queue, since several connections may be waiting by the time the signal is
    // handled.
    while (QTcpSocket *socket = m_listener->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer lives in the lambda, so each connection has its own. A request that arrives
        // in pieces is parsed from its start again with every piece.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, bytes = QByteArray()]() mutable {
            bytes += socket->readAll();
            if (const auto request = HttpRequest::parse(bytes)) {
                // Ends the reading, so that further bytes do not serve the request twice. The
                // deleteLater connection has the socket as its receiver and stays.
                socket->disconnect(this);
                serve(*socket, *request);
            }
        });
    }
}

void PracticeServer::serve(QTcpSocket &socket, const HttpRequest &request)
{
    const Job job = jobFor(request);
    const Reaction reaction = announce(job.request);
    // The connection stays open without an answer, and the job is not carried out.
    if (reaction.kind == Reaction::Kind::Silence)
        return;

    // bytesToSend() runs here, while the lambda is made, so the practice changes at once and a
    // delay holds back just the answer.
    const auto send = [&socket, bytes = bytesToSend(job, reaction)] {
        // The app may have hung up during the delay.
        if (socket.state() != QTcpSocket::ConnectedState)
            return;
        socket.write(bytes);
        // Closes once the written bytes have gone out. With no bytes, the app sees a connection
        // that closes without an answer.
        socket.disconnectFromHost();
    };
    if (reaction.delay > 0ms)
        m_clock.singleShot(reaction.delay, &socket, send);
    else
        send();
}

PracticeServer::Job PracticeServer::jobFor(const HttpRequest &request)
{
    if (request.method == "POST" && request.path == gatewayPath)
        return remoteCall(request);
    if (request.method == "POST" && request.path == uploadPath)
        return photoUploadJob(request);
    if (request.method == "GET" && request.path.startsWith(imagesPath))
        return photoDownloadJob(request.path.sliced(imagesPath.size()));
    if (request.method == "GET" && request.path == pingPath)
        return {{ping}, plainPage(200, u"OK"_s)};
    return {{request.path}, plainPage(404, u"There is no such page."_s)};
}

PracticeServer::Job PracticeServer::remoteCall(const HttpRequest &request)
{
    if (request.contentType != amf::Envelope::contentType)
        return {{request.path}, plainPage(415, u"The gateway speaks AMF only."_s)};
    const auto read = amf::Envelope::readRequest(request.body);
    if (!read)
        return {{request.path}, plainPage(400, read.error())};

    // The request is copied into the function, which runs after this method has returned.
    const auto carryOut = [this, call = *read] { return amfResponse(m_gateway.answer(call)); };
    // The third member marks the job as a remote call. bytesToSend() needs it to write AMF answers
    // and falls back to a plain status without it.
    return {{read->call.operation, read->arguments}, carryOut, read->call};
}

PracticeServer::Job PracticeServer::photoDownloadJob(const QString &fileName)
{
    const auto carryOut = [this, fileName] {
        // Looked up when the job runs, not when it is made.
        if (!practice().photoFiles.contains(fileName))
            return HttpResponse{.status = 404, .body = "There is no such photo."};
        return HttpResponse{200, "image/jpeg", practice().photoFiles.value(fileName)};
    };
    return {{photoDownload, {fileName}}, carryOut};
}

PracticeServer::Job PracticeServer::photoUploadJob(const HttpRequest &request)
{
    const auto file = request.uploadedFile();
    if (!file)
        return {{photoUpload}, plainPage(400, u"The form holds no file."_s)};
    const auto carryOut = [this, file] {
        m_ledger.storePhotoFile(file->name, file->content);
        return HttpResponse{.body = "OK"};
    };
    return {{photoUpload, {file->name, file->content}}, carryOut};
}

Reaction PracticeServer::announce(const Received &request)
{
    const bool isPing = request.operation == ping;
    if (isPing)
        ++m_pingCount;
    else
        m_received.append(request);
    // Comes before the script is asked, so directly connected slots have run when the reaction is
    // drawn.
    emit requestReceived(request.operation);
    return isPing ? m_script.take(ping) : m_script.takeCounted(request.operation);
}

QByteArray PracticeServer::bytesToSend(const Job &job, const Reaction &reaction)
{
    const auto carryOut = [&] {
        const int revision = m_ledger.revision();
        HttpResponse response = job.carryOut();
        // A download changes only the times served, which do not raise the revision, so it emits
        // nothing.
        if (m_ledger.revision() != revision)
            emit practiceChanged();
        return response;
    };

    using amf::Envelope;
    switch (reaction.kind) {
    case Reaction::Kind::Normal: {
        HttpResponse response = carryOut();
        if (reaction.padding > 0 && job.call)
            pad(response.body, reaction.padding);
        response.declaresLength = reaction.declaresLength;
        return response.toBytes();
    }
    case Reaction::Kind::CutAnswer: {
        const HttpResponse response = carryOut();
        // Cuts half of the body, rounded up, and leaves the head alone: of 5 bytes (5 + 1) / 2 = 3
        // go, while Content-Length still says 5. With an empty body nothing is cut.
        return response.toBytes().chopped((response.body.size() + 1) / 2);
    }
    case Reaction::Kind::StoreThenClose:
        // The work is done and its response dropped, so the app cannot tell whether its data
        // arrived.
        carryOut();
        return {};
    case Reaction::Kind::Fault:
        return (job.call ? amfResponse(Envelope::writeFault(*job.call, reaction.faultToSend))
                         : HttpResponse{500})
            .toBytes();
    case Reaction::Kind::StoreThenResult:
        // Only the effect on the practice counts here; the scripted result takes the place of the
        // real one.
        carryOut();
        [[fallthrough]];
    case Reaction::Kind::Result:
        return (job.call ? amfResponse(Envelope::writeResult(*job.call, reaction.resultToSend))
                         : HttpResponse{404})
            .toBytes();
    case Reaction::Kind::ResultBytes:
        return (job.call ? amfResponse(resultPacket(*job.call, reaction.valueBytes)) : HttpResponse{404})
            .toBytes();
    case Reaction::Kind::Page: {
        HttpResponse page = reaction.pageToSend;
        page.declaresLength = reaction.declaresLength;
        return page.toBytes();
    }
    case Reaction::Kind::Close:
    case Reaction::Kind::Silence:
        break;
    }
    // Empty for Close, where serve() then just ends the connection. Silence has already returned
    // there.
    return {};
}
