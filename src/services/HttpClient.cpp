#include "services/HttpClient.h"

#include <QBuffer>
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

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_content.bytesAvailable() + QIODevice::bytesAvailable();
    }
    bool reset() override { return false; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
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

HttpReply outcomeOf(QNetworkReply &reply)
{
    HttpReply response;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply.readAll();
    response.errorText = reply.error() ? reply.errorString() : u"HTTP-Status %1"_s.arg(response.status);
    if (reply.error() == QNetworkReply::ContentReSendError) // Qt has no text for it.
        response.errorText = u"Der Server hat die Verbindung ohne Antwort beendet."_s;
    if (reply.error() == QNetworkReply::SslHandshakeFailedError)
        response.ending = HttpReply::Ending::Insecure;
    else if (reply.error() == QNetworkReply::NoError || response.status >= 400)
        response.ending = HttpReply::Ending::Complete;
    return response;
}

} // namespace

HttpClient::HttpClient(Clock &clock, Clock::Duration timeLimit)
    : m_clock(clock)
    , m_timeLimit(timeLimit)
{
}

HttpClient::~HttpClient()
{
    for (const auto &[id, transfer] : m_transfers) {
        transfer.reply->disconnect(this);
        m_clock.cancel(transfer.deadline);
    }
}

void HttpClient::get(const QUrl &url, Handler handler)
{
    watch(m_network.get(requestFor(url)), std::move(handler));
}

void HttpClient::post(const QUrl &url, const QByteArray &contentType, const QByteArray &body, Handler handler)
{
    QNetworkRequest request = requestFor(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    auto *device = new OneTimeBody(body);
    QNetworkReply *reply = m_network.post(request, device);
    device->setParent(reply);
    watch(reply, std::move(handler));
}

void HttpClient::abortAll()
{
    // A request that a handler starts is not meant.
    const quint64 lastOpen = m_lastId;
    while (!isIdle() && m_transfers.begin()->first <= lastOpen)
        finish(m_transfers.begin()->first, {.ending = HttpReply::Ending::Aborted});
    if (isIdle())
        m_network.clearConnectionCache();
}

void HttpClient::watch(QNetworkReply *reply, Handler handler)
{
    const quint64 id = ++m_lastId;
    const Clock::TimerId deadline = m_clock.schedule(m_timeLimit, [this, id] {
        finish(id, {.errorText = u"Der Server hat nicht rechtzeitig geantwortet."_s});
    });
    m_transfers.emplace(id, Transfer{reply, std::move(handler), deadline});
    connect(reply, &QNetworkReply::finished, this, [this, id, reply] { finish(id, outcomeOf(*reply)); });
}

void HttpClient::finish(quint64 id, const HttpReply &response)
{
    const Transfer transfer = std::move(m_transfers.extract(id).mapped());
    m_clock.cancel(transfer.deadline);
    transfer.reply->disconnect(this);
    if (transfer.reply->isRunning())
        transfer.reply->abort();
    transfer.reply->deleteLater();
    transfer.handler(response);
}
