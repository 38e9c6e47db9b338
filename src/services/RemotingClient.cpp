#include "services/RemotingClient.h"

#include "amf/Zlib.h"
#include "model/Model.h"
#include "services/FaultMessages.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto outdatedVersionCode = "9999"_L1;

} // namespace

RemotingClient::RemotingClient(Model &model)
    : m_model(model)
    , m_http(model.clock(), Model::CONST_SERVICE_TIMEOUT, amf::largestAnswer)
{
}

int RemotingClient::officeKey() const
{
    return m_model.office ? m_model.office->officeId : 0;
}

int RemotingClient::version() const
{
    return m_model.versionNumber();
}

amf::Call RemotingClient::nextCall(const QString &operation)
{
    return {++m_calls, m_model.serviceDestination, operation, WendrixUtils::createUID()};
}

quint64 RemotingClient::post(const QByteArray &request, PacketHandler packetHandler,
                             FaultHandler faultHandler)
{
    return m_http.post(QUrl(m_model.serviceEndpoint), amf::Envelope::contentType, request,
                       [packetHandler = std::move(packetHandler),
                        faultHandler = std::move(faultHandler)](const HttpReply &response) {
                           if (response.isSuccess())
                               packetHandler(response.body);
                           else if (response.ending == HttpReply::Ending::Aborted)
                               faultHandler({RemoteFault::Cause::NetworkLost});
                           else
                               faultHandler(
                                   {.message = response.errorText,
                                    .certificateRefused = response.ending == HttpReply::Ending::Insecure,
                                    .tooLarge = response.ending == HttpReply::Ending::TooLarge});
                       });
}

void RemotingClient::dispatchFault(const amf::Fault &fault, const FaultHandler &faultHandler)
{
    if (fault.code == outdatedVersionCode) {
        FaultMessages::showOutdatedVersion(fault.detail);
        faultHandler({RemoteFault::Cause::OutdatedVersion});
    } else {
        faultHandler({.message = fault.message});
    }
}
