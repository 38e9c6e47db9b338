/*
 * Numbers and posts the calls to the server and turns what goes wrong into a RemoteFault. The call
 * templates of the class take a call from nextCall() and hand its encoded request to post(), which
 * sorts out the failures of the transport. A successful reply goes on to the packet handler, which
 * decodes it and comes back to dispatchFault() or tooLargeFault() when there is no result to give.
 */
#include "services/RemotingClient.h"

#include "amf/Zlib.h"
#include "model/Model.h"
#include "services/FaultMessages.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto outdatedVersionCode = "9999"_L1;

/// From this size on, what the reading of an answer and its records' merge have freed is worth giving back
/// to the system at once: a list's answer of a practice, not the answer of an upload.
constexpr qsizetype longAnswer = 1 << 20;

} // namespace

RemotingClient::RemotingClient(Model &model)
    : m_model(model)
    , m_http(model.clock(), Model::CONST_SERVICE_TIMEOUT, amf::largestAnswer, &model.platform.files)
{
}

int RemotingClient::officeKey() const
{
    // Without an office the key sent is 0.
    return m_model.office ? m_model.office->officeId : 0;
}

int RemotingClient::version() const
{
    return m_model.versionNumber();
}

amf::Call RemotingClient::nextCall(const QString &operation)
{
    // Counted up before use, so the first call is number 1; the same number is later given to the
    // reader of the answer.
    return {++m_calls, m_model.serviceDestination, operation, WendrixUtils::createUID()};
}

// The number returned is the HTTP client's, which cancel() needs, not the one that nextCall() put
// into the request.
quint64 RemotingClient::post(const QByteArray &request, PacketHandler packetHandler,
                             FaultHandler faultHandler)
{
    return m_http.post(QUrl(m_model.serviceEndpoint), amf::Envelope::contentType, request,
                       [&device = m_model.platform.device, packetHandler = std::move(packetHandler),
                        faultHandler = std::move(faultHandler)](HttpReply response) {
                           if (response.isSuccess()) {
                               // Measured before the reply is moved into the handler, which may
                               // drop the bytes.
                               const bool isLong = response.bytes().size() >= longAnswer;
                               packetHandler(std::move(response));
                               // Only now has the handler returned, and what it freed can go back.
                               if (isLong)
                                   device.giveBackFreedMemory();
                           } else if (response.ending == HttpReply::Ending::Aborted)
                               faultHandler({RemoteFault::Cause::NetworkLost});
                           else
                               faultHandler(
                                   {.message = response.errorText,
                                    .certificateRefused = response.ending == HttpReply::Ending::Insecure,
                                    .tooLarge = response.ending == HttpReply::Ending::TooLarge});
                       });
}

RemoteFault RemotingClient::tooLargeFault(qsizetype bytes, amf::Error::Kind beyond)
{
    QString standsFor;
    switch (beyond) {
    case amf::Error::Kind::BeyondReferredMemory:
        // Both places of %1 take the same size, as arg() fills every occurrence of the lowest
        // marker.
        standsFor =
            u"mit ihren Verweisen steht sie für mehr als %1 an Texten und Daten, angenommen werden höchstens %1"_s
                .arg(HttpClient::sizeText(amf::largestReferredMemory));
        break;
    case amf::Error::Kind::BeyondTables:
        standsFor =
            u"sie besteht aus so vielen einzelnen Texten und Objekten, dass ihr Lesen mehr als %1 für "
            "deren Verzeichnis bräuchte, angenommen werden höchstens %1"_s.arg(
                HttpClient::sizeText(qint64(amf::largestReaderTables)));
        break;
    case amf::Error::Kind::BeyondWholeAnswer:
        standsFor = u"sie wird als Ganzes gelesen und bräuchte dafür mehr als %1 Speicher, angenommen werden "
                    "höchstens %1"_s.arg(HttpClient::sizeText(qint64(amf::largestWholeAnswer)));
        break;
    default:
        standsFor = u"mit ihren Verweisen steht sie für mehr Daten, als angenommen werden"_s;
    }
    // One arg() call with both texts, so that a percent sign in an inserted text is not taken for
    // a marker.
    return {.message = u"Die Antwort des Servers umfasst %1; %2. Sie wurde nicht angenommen."_s.arg(
                HttpClient::sizeText(bytes), standsFor),
            .tooLarge = true};
}

void RemotingClient::dispatchFault(const amf::Fault &fault, const FaultHandler &faultHandler)
{
    if (fault.code == outdatedVersionCode) {
        FaultMessages::showOutdatedVersion(fault.detail);
        // The handler is still called, so that the operation ends; the cause tells it that the
        // message has been shown.
        faultHandler({RemoteFault::Cause::OutdatedVersion});
    } else {
        faultHandler({.message = fault.message});
    }
}
