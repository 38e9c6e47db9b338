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

    /// What a list's answer is read through, record by record, so that a large one never stands whole in
    /// memory beside its records: `keeps` is asked of each as soon as it is read (see amf::Sifted), and
    /// after a reading `readAgain` may ask for one more, when what it has learned of the whole list would
    /// have kept otherwise.
    template <class T>
    struct Sifter
    {
        std::function<bool(std::shared_ptr<T> &, amf::BuiltTexts &)> keeps;
        std::function<bool()> readAgain = [] { return false; };
    };

    /// As callForOffice(), for a list that the answer's sifter reads. The answer's bytes go before the
    /// handler is called.
    template <class T, class... Arguments>
    quint64 callForOfficeSifted(const QString &operation, Handlers<amf::WithCuts<List<T>>> handlers,
                                Sifter<T> sifter, const Arguments &...arguments)
    {
        const auto read = [sifter = std::move(sifter)](QByteArrayView packet, int number,
                                                       const amf::Input::GiveBack &giveBack) {
            auto answer = amf::Envelope::readSiftedAnswer<T>(packet, number, sifter.keeps, giveBack);
            while (answer && !answer->fault && sifter.readAgain())
                answer = amf::Envelope::readSiftedAnswer<T>(packet, number, sifter.keeps, giveBack);
            return answer;
        };
        return callReading(operation, std::move(handlers), read, officeKey(), arguments..., version());
    }

    /// Ends every open call with the fault NetworkLost.
    void disconnect() { m_http.abortAll(); }

    /// Gives a call up, if it is still open: neither of its handlers is called.
    void cancel(quint64 call) { m_http.cancel(call); }

    bool isIdle() const { return m_http.isIdle(); }

private:
    /// Given a successful reply, whose body is the answer's packet.
    using PacketHandler = std::function<void(HttpReply)>;

    template <class T, class Read, class... Arguments>
    quint64 callReading(const QString &operation, Handlers<T> handlers, Read read,
                        const Arguments &...arguments);

    int officeKey() const;
    int version() const;
    amf::Call nextCall(const QString &operation);
    quint64 post(const QByteArray &request, PacketHandler packetHandler, FaultHandler faultHandler);
    static void dispatchFault(const amf::Fault &fault, const FaultHandler &faultHandler);
    /// For an answer that stands for more than the reader takes, such as one long text that thousands of
    /// records refer to, or that holds so many texts and objects that the reader's tables would pass their
    /// share.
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
    const auto read = [](QByteArrayView packet, int number, const amf::Input::GiveBack &giveBack) {
        return amf::Envelope::readAnswer<typename detail::Answered<T>::Read>(packet, number, giveBack);
    };
    return callReading(operation, std::move(handlers), read, arguments...);
}

template <class T, class Read, class... Arguments>
quint64 RemotingClient::callReading(const QString &operation, Handlers<T> handlers, Read read,
                                    const Arguments &...arguments)
{
    const amf::Call call = nextCall(operation);
    const auto dispatch = [handlers, read = std::move(read), number = call.number](HttpReply packet) {
        using Answered = detail::Answered<T>;
        using Value = typename Answered::Read;
        auto answer = read(packet.bytes(), number, packet.givingBackBehind());
        if (answer && answer->fault) {
            dispatchFault(*answer->fault, handlers.faultHandler);
        } else if (answer) {
            // What has been read no longer needs its bytes, which may be as large as its records.
            packet = HttpReply();
            handlers.resultHandler(
                Answered::of(std::move(answer->result).value_or(Value()), answer.hasCutTexts()));
        } else if (answer.isTooLarge())
            handlers.faultHandler(tooLargeFault(packet.bytes().size(), answer.errorKind()));
        else if (amf::Envelope::readAnswer<amf::Value>(packet.bytes(), number, packet.givingBackBehind()))
            handlers.resultHandler(T());
        else
            handlers.faultHandler({.message = answer.error()});
    };
    return post(amf::Envelope::writeRequest(call, arguments...), dispatch, handlers.faultHandler);
}
