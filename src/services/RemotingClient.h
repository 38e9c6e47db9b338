#pragma once

#include "amf/Envelope.h"
#include "services/FaultMessages.h"
#include "services/HttpClient.h"
#include "vo/ClassNames.h"

class Model;

/// Calls the operations of the practice server.
class RemotingClient
{
public:
    /// Exactly one of the two is called. A missing answer, or one that is no T, arrives as an empty T.
    /// Both live until that call has returned, so a BusyCall captured in either lasts for the whole
    /// operation.
    template <class T>
    struct Handlers
    {
        std::function<void(T)> resultHandler;
        FaultHandler faultHandler = FaultMessages::showGeneralFault;
    };

    /// For an answer in which an empty list and none at all differ.
    template <class T>
    using List = std::optional<Records<T>>;

    explicit RemotingClient(Model &model);

    /// Gives the call's number, for cancel().
    template <class T, class... Arguments>
    quint64 call(const QString &operation, Handlers<T> handlers, const Arguments &...arguments);

    /// Most operations take the office key first and the app's version last.
    template <class T, class... Arguments>
    quint64 callForOffice(const QString &operation, Handlers<T> handlers, const Arguments &...arguments)
    {
        return call(operation, std::move(handlers), officeKey(), arguments..., version());
    }

    /// Ends every open call with the fault NetworkLost.
    void disconnect() { m_http.abortAll(); }

    /// Gives a call up, if it is still open: neither of its handlers is called.
    void cancel(quint64 call) { m_http.cancel(call); }

    bool isIdle() const { return m_http.isIdle(); }

private:
    using PacketHandler = std::function<void(const QByteArray &)>;

    int officeKey() const;
    int version() const;
    amf::Call nextCall(const QString &operation);
    quint64 post(const QByteArray &request, PacketHandler packetHandler, FaultHandler faultHandler);
    static void dispatchFault(const amf::Fault &fault, const FaultHandler &faultHandler);
    /// For an answer that stands for more than the reader takes, such as one long text that thousands of
    /// records refer to.
    static RemoteFault tooLargeFault(qsizetype bytes, amf::Error::Kind beyond);

    Model &m_model;
    HttpClient m_http;
    int m_calls = 0;
};

namespace detail {

/// What a handler of T is given of a result: its value, or for amf::WithCuts also what the reader cut.
template <class T>
struct Answered
{
    using Read = T;
    static T of(T value, bool) { return value; }
};

template <class T>
struct Answered<amf::WithCuts<T>>
{
    using Read = T;
    static amf::WithCuts<T> of(T value, bool hasCutTexts) { return {std::move(value), hasCutTexts}; }
};

} // namespace detail

template <class T, class... Arguments>
quint64 RemotingClient::call(const QString &operation, Handlers<T> handlers, const Arguments &...arguments)
{
    const amf::Call call = nextCall(operation);
    const auto dispatch = [handlers, number = call.number](const QByteArray &packet) {
        using Answered = detail::Answered<T>;
        using Read = typename Answered::Read;
        auto answer = amf::Envelope::readAnswer<Read>(packet, number);
        if (answer && answer->fault)
            dispatchFault(*answer->fault, handlers.faultHandler);
        else if (answer)
            handlers.resultHandler(
                Answered::of(std::move(answer->result).value_or(Read()), answer.hasCutTexts()));
        else if (answer.isTooLarge())
            handlers.faultHandler(tooLargeFault(packet.size(), answer.errorKind()));
        else if (amf::Envelope::readAnswer<amf::Value>(packet, number))
            handlers.resultHandler(T());
        else
            handlers.faultHandler({.message = answer.error()});
    };
    return post(amf::Envelope::writeRequest(call, arguments...), dispatch, handlers.faultHandler);
}
