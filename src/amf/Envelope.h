#pragma once

#include "amf/Codec.h"

namespace amf {

/// What names one remote call.
struct Call
{
    int number = 1; ///< The n of the response address "/n".
    QString destination;
    QString operation;
    QString messageId; ///< Unique; the answer quotes it.
};

struct Request
{
    Call call;
    Array arguments; ///< convert() makes a record of one.
};

struct Fault
{
    QString code;
    QString message;
    QString detail;

    bool operator==(const Fault &) const = default;
};

/// A fault, a result, or neither when the server answered null.
template <class T>
struct Answer
{
    std::optional<Fault> fault;
    std::optional<T> result;
};

/// The remoting packets that AMF gateways speak, as the body of an HTTP POST and of its response.
/// docs/protocol.md describes them.
class Envelope
{
public:
    static constexpr char contentType[] = "application/x-amf";

    template <class... Arguments>
    static QByteArray writeRequest(const Call &call, const Arguments &...arguments)
    {
        return packRequest(call, [&](Writer &writer) {
            writer.beginList(sizeof...(arguments));
            (write(writer, arguments), ...);
        });
    }

    /// An error for bytes that are no answer to the call with that number, and for a result that is no T.
    /// With Value for T, any result serves. The reading tells `giveBack` how far it has come (Input).
    template <class T>
    static Result<Answer<T>> readAnswer(QByteArrayView packet, int callNumber,
                                        const Input::GiveBack &giveBack = {})
    {
        return Result<Answer<T>>::of([&] {
            Answer<T> answer;
            bool hasCutTexts = false;
            answer.fault = unpackAnswer(packet, callNumber, giveBack, [&](Reader &reader) {
                reader.boundToWhole();
                Mapping<T>::read(reader, answer.result.emplace());
                hasCutTexts = reader.hasCutTexts();
            });
            return Result<Answer<T>>(std::move(answer), hasCutTexts);
        });
    }

    /// Reads a list as decodeSifted() reads one (see Sifted): only the records that `keeps` takes are held,
    /// each tested as soon as it is read. The result holds none when the server answered null.
    template <class T>
    static Result<Answer<std::optional<std::vector<std::shared_ptr<T>>>>>
    readSiftedAnswer(QByteArrayView packet, int callNumber,
                     const std::function<bool(std::shared_ptr<T> &, BuiltTexts &)> &keeps,
                     const Input::GiveBack &giveBack = {})
    {
        using List = std::optional<std::vector<std::shared_ptr<T>>>;
        return Result<Answer<List>>::of([&] {
            Answer<List> answer;
            bool hasCutTexts = false;
            answer.fault = unpackAnswer(packet, callNumber, giveBack, [&](Reader &reader) {
                List &list = answer.result.emplace();
                if (!reader.skipNull()) {
                    Sifted<T> sifted{keeps, {}};
                    Mapping<Sifted<T>>::read(reader, sifted);
                    list = std::move(sifted.kept);
                }
                hasCutTexts = reader.hasCutTexts();
            });
            return Result<Answer<List>>(std::move(answer), hasCutTexts);
        });
    }

    static Result<Request> readRequest(QByteArrayView packet);

    /// A server's answer as a gateway writes it: texts as given, every repeat referred back to. The reader
    /// checks them.
    template <class T>
    static QByteArray writeResult(const Call &call, const T &result)
    {
        return packResult(call, [&](Writer &writer) { write(writer, result); });
    }

    static QByteArray writeFault(const Call &call, const Fault &fault);

private:
    using WriteBody = std::function<void(Writer &)>;
    using ReadBody = std::function<void(Reader &)>;

    static QByteArray packRequest(const Call &call, const WriteBody &writeBody);
    static QByteArray packResult(const Call &call, const WriteBody &writeBody);
    static std::optional<Fault> unpackAnswer(QByteArrayView packet, int callNumber,
                                             const Input::GiveBack &giveBack, const ReadBody &readBody);
};

} // namespace amf
