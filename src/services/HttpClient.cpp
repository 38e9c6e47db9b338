/*
 * Sends GET and POST requests and hands the outcome to the request's handler as one HttpReply.
 * watch() enters a request in m_transfers under a rising number, starts its deadline and ties the
 * reply's signals to that number. From then on metaDataChanged checks the announced length,
 * readyRead moves bytes into memory or a spool file, and finished leads to complete(). Apart from
 * cancel() and the destructor, a request ends in finish(), which takes the transfer out of the map
 * before the handler runs. Code that may have called finish() must therefore not touch the
 * transfer again.
 */
#include "services/HttpClient.h"

#include "platform/FileStorage.h"
#include "services/CertificateFaults.h"

#include <QBuffer>
#include <QLocale>
#include <QNetworkReply>

using namespace Qt::StringLiterals;

namespace {

/// When the server closes without an answer, Qt sends a request again by itself, which could book a payment
/// twice. It cannot do that with a body that cannot be rewound.
class OneTimeBody : public QIODevice
{
public:
    explicit OneTimeBody(const QByteArray &content)
    {
        m_content.setData(content);
        m_content.open(ReadOnly);
        open(ReadOnly);
    }

    // A sequential device has no position to seek back to; together with the failing reset() this
    // keeps Qt from reading the body a second time.
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // The base class counts what it has already buffered from readData(), so both parts are
        // needed for the true rest.
        return m_content.bytesAvailable() + QIODevice::bytesAvailable();
    }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        // -1 marks the end of the body; a 0 would mean that more may come later.
        return m_content.atEnd() ? -1 : m_content.read(data, size);
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QBuffer m_content;
};

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    // The login page of a hotel's network must not pass for the server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

int statusOf(const QNetworkReply &reply)
{
    // A missing attribute converts to 0, which is how "no status arrived" is told.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// The length that the server has announced; none when it has not.
std::optional<qint64> announcedLength(const QNetworkReply &reply)
{
    bool known = false;
    const qint64 length = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    return known ? std::optional(length) : std::nullopt;
}

/// A spooled body is taken from the network and written a piece at a time.
constexpr qint64 spooledPiece = qint64(1) << 20;

/// What stays of a spooled body behind its reader: a text just read, of up to a MiB, may lie there.
constexpr qsizetype keptBehindReader = qsizetype(1) << 20;

const auto unreadableSpool =
    QStringLiteral("Die Antwort des Servers konnte auf dem Gerät nicht gelesen werden.");

} // namespace

QString HttpClient::sizeText(qint64 bytes)
{
    // The locale is fixed, so the text does not change with the device's language: 1536 bytes give
    // "1,5 KiB (1.536 Bytes)", and 2048 give "2 KiB (2.048 Bytes)", as ",0 " is cut to a space.
    const QLocale german(QLocale::German);
    QString rounded = bytes >= (1 << 20) ? german.toString(double(bytes) / (1 << 20), 'f', 1) + u" MiB"_s
                                         : german.toString(double(bytes) / (1 << 10), 'f', 1) + u" KiB"_s;
    return u"%1 (%2 Bytes)"_s.arg(rounded.replace(u",0 "_s, u" "_s), german.toString(bytes));
}

namespace {

HttpReply outcomeOf(const QNetworkReply &reply, const QList<QSslError> &certificateErrors)
{
    HttpReply response;
    response.status = statusOf(reply);
    // The text is filled in even for a success, as "HTTP-Status 200", so whether a request went
    // well must be read from the ending and the status, not from an empty errorText.
    response.errorText = reply.error() ? reply.errorString() : u"HTTP-Status %1"_s.arg(response.status);
    if (reply.error() == QNetworkReply::ContentReSendError) // Qt has no text for it.
        response.errorText = u"Der Server hat die Verbindung ohne Antwort beendet."_s;
    if (reply.error() == QNetworkReply::SslHandshakeFailedError) {
        response.ending = HttpReply::Ending::Insecure;
        const QString host = reply.url().host();
        response.errorText = certificateErrors.isEmpty()
            ? u"Mit dem Server %1 kam keine sichere Verbindung zustande: %2"_s.arg(host, reply.errorString())
            : describeRefusedCertificate(host, certificateErrors);
    } else if (reply.error() == QNetworkReply::NoError || response.status >= 400) {
        // Qt reports a status such as 404 as an error although an answer came, so the status
        // decides here: a 404 ends as Complete, but isSuccess() is false for it. An unfollowed
        // redirect has no error and ends as Complete too, with a status outside 200 to 299.
        response.ending = HttpReply::Ending::Complete;
    }
    return response;
}

} // namespace

std::function<void(qsizetype)> HttpReply::givingBackBehind() const
{
    if (!spooled)
        return {};
    // The function holds a bare pointer to the file and must not be called once `spooled` is gone;
    // moving the HttpReply does no harm, as the file itself stays in place. A reader at 3 MiB
    // gives back what lies before 2 MiB, while within the first MiB the position passed on is
    // negative.
    return [file = spooled.get()](qsizetype position) { file->giveBackBefore(position - keptBehindReader); };
}

HttpClient::HttpClient(Clock &clock, Clock::Duration timeLimit, qint64 bodyLimit, FileStorage *spool)
    : m_clock(clock)
    , m_timeLimit(timeLimit)
    , m_bodyLimit(bodyLimit)
    , m_spool(spool)
{
}

HttpClient::~HttpClient()
{
    // The clock and its timers live outside the client, and their callbacks hold `this`, so each
    // must be cancelled here. The clock therefore has to outlive the client. The handlers are
    // dropped without being called.
    for (const auto &[id, transfer] : m_transfers) {
        transfer.reply->disconnect(this);
        m_clock.cancel(transfer.deadline);
    }
}

quint64 HttpClient::get(const QUrl &url, Handler handler)
{
    return watch(m_network.get(requestFor(url)), std::move(handler));
}

quint64 HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body,
                         Handler handler)
{
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Without this Qt would first buffer a sequential body whole, and could then send it again
    // from that copy. An unbuffered body needs the Content-Length set above.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    auto *device = new OneTimeBody(body);
    QNetworkReply *reply = m_network.post(request, device);
    // The upload reads from the device after post() has returned, so it must live as long as the
    // reply, which now deletes it.
    device->setParent(reply);
    return watch(reply, std::move(handler));
}

void HttpClient::abortAll()
{
    // A request that a handler starts is not meant.
    const quint64 lastOpen = m_lastId;
    // The numbers rise and the map is sorted by them, so the first entry is the oldest. With 3 and
    // 5 open, lastOpen is 5; if the handler of 3 starts request 6, the loop ends 5 and stops
    // before 6. The map is looked at afresh each round, since a handler may change it.
    while (!isIdle() && m_transfers.begin()->first <= lastOpen)
        finish(m_transfers.begin()->first, {.ending = HttpReply::Ending::Aborted});
    // A request that a handler has just started may be using a connection, so the cache is cleared
    // only when none is open.
    if (isIdle())
        m_network.clearConnectionCache();
}

void HttpClient::cancel(quint64 request)
{
    const auto found = m_transfers.find(request);
    if (found == m_transfers.end())
        return;
    // The handler goes with the transfer, and with it whatever it holds.
    const Transfer transfer = std::move(m_transfers.extract(found).mapped());
    m_clock.cancel(transfer.deadline);
    // Must precede abort(), which emits finished() at once: complete() would then look up a number
    // that has left the map.
    transfer.reply->disconnect(this);
    transfer.reply->abort();
    transfer.reply->deleteLater();
}

quint64 HttpClient::watch(QNetworkReply *reply, Handler handler)
{
    // Counted up before use, so 0 is never a request's number.
    const quint64 id = ++m_lastId;
    // The timer captures the number, not the transfer, and finish() and cancel() both cancel it,
    // so it cannot meet a request that has ended. The ending stays at its default, Failed.
    const Clock::TimerId deadline = m_clock.schedule(m_timeLimit, [this, id] {
        finish(id, {.errorText = u"Der Server hat nicht rechtzeitig geantwortet."_s});
    });
    m_transfers.emplace(id, Transfer{reply, std::move(handler), deadline, {}, {}, {}, {}, false});
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, id](const QList<QSslError> &errors) { m_transfers.at(id).certificateErrors = errors; });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { checkDeclaredLength(id); });
    connect(reply, &QNetworkReply::readyRead, this, [this, id] { takeBody(id); });
    connect(reply, &QNetworkReply::finished, this, [this, id] { complete(id); });
    return id;
}

void HttpClient::checkDeclaredLength(quint64 id)
{
    Transfer &transfer = m_transfers.at(id);
    const std::optional<qint64> length = announcedLength(*transfer.reply);
    if (length && *length > m_bodyLimit) {
        // Ends the transfer and runs its handler, so the reference above is dead from here on.
        refuseAsTooLarge(id, *length, Size::Announced);
        return;
    }
    if (length && *length >= spooledFrom && !transfer.hasTriedSpool)
        beginSpool(transfer);
    if (length && !transfer.spooled && *length > transfer.body.capacity())
        transfer.body.reserve(*length); // Spares the copies of a growing array.
}

void HttpClient::takeBody(quint64 id)
{
    Transfer &transfer = m_transfers.at(id);
    const qint64 available = transfer.reply->bytesAvailable();
    // What waits in the network buffer is counted before it is read. With a limit of 10 bytes, 7
    // received and 4 waiting, 4 is more than 3, and the answer is refused as at least 11 bytes
    // long. Exactly 10 would pass.
    if (available > m_bodyLimit - transfer.received()) {
        refuseAsTooLarge(id, transfer.received() + available, Size::AtLeast); // Without taking in the rest.
        return;
    }
    // Catches a long body whose length was not announced; what already lies in memory moves into
    // the file first.
    if (!transfer.hasTriedSpool && transfer.received() + available >= spooledFrom)
        beginSpool(transfer);

    QByteArray &piece = transfer.piece;
    while (transfer.spooled && transfer.reply->bytesAvailable() > 0) {
        piece.resize(std::min(transfer.reply->bytesAvailable(), spooledPiece));
        const qint64 read = std::max<qint64>(transfer.reply->read(piece.data(), piece.size()), 0);
        if (read == 0)
            return;
        const QByteArrayView arrived = QByteArrayView(piece).first(read);
        // A failed append() may still have written part of the piece. The growth of the file tells
        // how much, so that the fallback adds just the rest.
        const qint64 before = transfer.spooled->size();
        if (!transfer.spooled->append(arrived)
            && !takeBackIntoMemory(transfer, arrived, transfer.spooled->size() - before)) {
            finish(id, {.errorText = unreadableSpool});
            return;
        }
    }
    // Asked again, because the loop also ends when the body has gone back to memory; the bytes
    // still waiting are then taken in below.
    if (transfer.spooled)
        return;

    QByteArray &body = transfer.body;
    const qint64 left = transfer.reply->bytesAvailable();
    const qsizetype start = body.size();
    body.resize(start + left);
    // Shrinks the array to what was really read; a failed read gives -1, which counts as 0 and
    // leaves the body as it was.
    body.resize(start + std::max<qint64>(transfer.reply->read(body.data() + start, left), 0));
}

void HttpClient::beginSpool(Transfer &transfer)
{
    // Set before the attempt, so that a failure is not repeated with every arriving piece.
    transfer.hasTriedSpool = true;
    std::unique_ptr<SpoolFile> file = m_spool ? m_spool->newSpoolFile() : nullptr;
    if (!file || !file->append(transfer.body))
        return; // The body is still whole in memory.
    transfer.body = QByteArray();
    transfer.spooled = std::move(file);
}

bool HttpClient::takeBackIntoMemory(Transfer &transfer, QByteArrayView piece, qint64 pieceTaken)
{
    // The file is read before it is let go, so for a moment the body may exist in both places. If
    // reading fails, the body is lost and the caller must end the request.
    std::optional<QByteArray> held = transfer.spooled->readBack();
    transfer.spooled.reset();
    if (!held)
        return false;
    transfer.body = std::move(*held);
    if (const auto length = announcedLength(*transfer.reply); length && *length > transfer.body.capacity())
        transfer.body.reserve(*length);
    // If a piece of 1000 bytes failed after 400 were written, those 400 came back with readBack(),
    // and only the last 600 are added here.
    transfer.body.append(piece.sliced(pieceTaken));
    return true;
}

// Says how large, so that support can tell it from an answer that bad reception has cut short.
void HttpClient::refuseAsTooLarge(quint64 id, qint64 size, Size known)
{
    // Read before finish(), which gives up the reply.
    const int status = statusOf(*m_transfers.at(id).reply);
    const QString sizeSaid = known == Size::Announced
        ? u"Die Antwort des Servers umfasst %1"_s.arg(sizeText(size))
        : u"Die Antwort des Servers umfasst mindestens %1"_s.arg(sizeText(size));
    finish(id,
           {.ending = HttpReply::Ending::TooLarge,
            .status = status,
            .errorText = sizeSaid
                + u"; angenommen werden höchstens %1. Sie wurde nicht angenommen."_s.arg(
                    sizeText(m_bodyLimit))});
}

void HttpClient::complete(quint64 id)
{
    // Bytes may still be waiting when the reply finishes, so they are fetched before the outcome
    // is judged. This can itself end the request, hence the lookup afterwards.
    takeBody(id);
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end())
        return; // Refused as too large.
    Transfer &transfer = found->second;
    HttpReply response = outcomeOf(*transfer.reply, transfer.certificateErrors);
    if (response.ending != HttpReply::Ending::Complete)
        transfer.spooled.reset(); // No one reads what did not come whole.
    // A file that cannot be mapped is read back into memory; the empty piece stands for nothing
    // left to add.
    if (transfer.spooled && !transfer.spooled->map() && !takeBackIntoMemory(transfer, {}, 0)) {
        finish(id, {.errorText = unreadableSpool});
        return;
    }
    response.body = std::move(transfer.body);
    response.spooled = std::move(transfer.spooled);
    finish(id, std::move(response));
}

void HttpClient::finish(quint64 id, HttpReply response)
{
    // Taken out of the map first, so that the handler may start, cancel or abort requests without
    // meeting this one again.
    const Transfer transfer = std::move(m_transfers.extract(id).mapped());
    m_clock.cancel(transfer.deadline);
    transfer.reply->disconnect(this);
    if (transfer.reply->isRunning())
        transfer.reply->abort();
    // finish() may be running inside one of the reply's own signals, so the reply must not be
    // deleted at once.
    transfer.reply->deleteLater();
    transfer.handler(std::move(response));
}
