/*
 * Wraps a remote call, its result or its fault in a message inside a packet, and unwraps it again.
 * The packing methods list a message's members, writeMessage() encodes them with the body, and
 * Packet adds the addresses. The call number ties the two directions together: a request asks for
 * its answer at "/n", and the answer is addressed to "/n" plus a suffix that tells result from
 * fault. The reading code relies on Input::fail() not returning, and its callers run it inside
 * Result::of().
 */
#include "amf/Envelope.h"

#include "amf/Packet.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace amf {

namespace {

constexpr auto remotingMessage = "flex.messaging.messages.RemotingMessage"_L1;
constexpr auto acknowledgeMessage = "flex.messaging.messages.AcknowledgeMessage"_L1;
constexpr auto errorMessage = "flex.messaging.messages.ErrorMessage"_L1;

// Appended to the response address: call 3 is answered at "/3/onResult" or, with a fault, at
// "/3/onStatus".
constexpr char onResult[] = "/onResult";
constexpr char onStatus[] = "/onStatus";

QByteArray responseAddress(int callNumber)
{
    return '/' + QByteArray::number(callNumber);
}

/// Gateways refuse a message that lacks a member, so all are written, needed or not.
QByteArray writeMessage(const QString &className, const std::function<void(Writer &)> &writeBody,
                        const std::vector<Member> &members, Texts texts)
{
    // Built afresh for each message. Its write functions hold references to writeBody and to the
    // elements of members, so it must not outlive this call.
    Schema schema{className};
    schema.fields.push_back(
        {.name = u"body"_s, .write = [&](Writer &writer, const void *) { writeBody(writer); }});
    for (const Member &member : members) {
        schema.fields.push_back({.name = member.name, .write = [&member](Writer &writer, const void *) {
                                     writer.writeValue(member.value);
                                 }});
    }

    Output output;
    // The write functions ignore the record pointer and take their values from what they captured,
    // so the schema's own address serves as the record.
    Writer(output, texts).writeRecord(schema, &schema);
    return output.take();
}

// Shared by results and faults. The correlationId quotes the call's messageId, while the answer's
// own id is derived from it: "42" gives "42-answer".
std::vector<Member> answerMembers(const Call &call)
{
    return {
        {u"clientId"_s, {}},
        {u"correlationId"_s, call.messageId},
        {u"destination"_s, call.destination},
        {u"headers"_s, Object{}},
        {u"messageId"_s, QString(call.messageId + "-answer"_L1)},
        {u"timestamp"_s, 0},
        {u"timeToLive"_s, 0},
    };
}

/// A member that belongs to a text, though some gateways send a number or a whole stack trace there.
Field lenientText(const QString &name, QString &text)
{
    // Reads whatever value is there instead of insisting on a string. The 'f' format keeps a
    // number free of an exponent, so 1000000 becomes "1000000". The field refers to the text,
    // which must live until the record is read.
    return {name, [&text](Reader &reader, void *) {
                const Value value = reader.readValue();
                const auto *number = value.get<double>();
                text = number ? QString::number(*number, 'f', QLocale::FloatingPointShortest)
                              : value.to<QString>();
            }};
}

Fault readFault(Reader &reader)
{
    Fault fault;
    const Schema schema{errorMessage,
                        {
                            lenientText(u"faultCode"_s, fault.code),
                            lenientText(u"faultString"_s, fault.message),
                            lenientText(u"faultDetail"_s, fault.detail),
                        }};
    // The fields write straight into the fault through their references and ignore the pointer
    // passed here.
    reader.readRecord(schema, &fault);
    return fault;
}

} // namespace

Result<Request> Envelope::readRequest(QByteArrayView packet)
{
    return Result<Request>::of([packet] {
        Input input(packet);
        const Packet::Address address = Packet::readUpToMessage(input, Packet::Body::InList);
        // Rebuilding the address from the number checks its exact form: "/7" passes, but "/07"
        // gives 7 and so "/7", which differs, and "/x" gives 0 and so "/0". An empty address fails
        // likewise.
        const int number = address.response.mid(1).toInt();
        if (address.response != responseAddress(number))
            input.fail("The request has no response address");

        // Read as a generic value and not through a schema, so that the members it came with can
        // be checked by name.
        const Value message = Reader(input).readValue();
        const auto *object = message.get<Object>();
        if (!object || object->className != remotingMessage)
            input.fail("The request is no remoting message");
        for (const auto name : {"body"_L1, "clientId"_L1, "destination"_L1, "headers"_L1, "messageId"_L1,
                                "operation"_L1, "source"_L1, "timestamp"_L1, "timeToLive"_L1}) {
            // Only the presence of a member counts: one that is null, as clientId and source are
            // in packRequest(), passes.
            if (std::ranges::find(object->members, QString(name), &Member::name) == object->members.end())
                input.fail(u"The request lacks "_s + name);
        }

        const auto text = [&message](QStringView name) { return message[name].to<QString>(); };
        return Request{{number, text(u"destination"), text(u"operation"), text(u"messageId")},
                       message[u"body"].to<Array>()};
    });
}

QByteArray Envelope::writeFault(const Call &call, const Fault &fault)
{
    std::vector<Member> members = answerMembers(call);
    members.insert(members.end(),
                   {
                       {u"extendedData"_s, {}},
                       {u"faultCode"_s, fault.code},
                       {u"faultDetail"_s, fault.detail},
                       {u"faultString"_s, fault.message},
                       {u"rootCause"_s, {}},
                   });
    // A fault has a null body; what went wrong travels in the members added above.
    return Packet::write({responseAddress(call.number) + onStatus, "null"}, Packet::Body::Bare,
                         writeMessage(errorMessage, &Writer::writeNull, members, Texts::AsGiven));
}

QByteArray Envelope::packRequest(const Call &call, const WriteBody &writeBody)
{
    // With the body that writeMessage() adds, these are the members that readRequest() demands, so
    // the two lists must change together.
    const std::vector<Member> members{
        {u"clientId"_s, {}},
        {u"destination"_s, call.destination},
        {u"headers"_s, Object{}},
        {u"messageId"_s, call.messageId},
        {u"operation"_s, call.operation},
        {u"source"_s, {}},
        {u"timestamp"_s, 0},
        {u"timeToLive"_s, 0},
    };
    // The message goes out in a list here and bare in an answer. Each reader must name the same
    // form as the writer: readRequest() passes InList, unpackAnswer() Bare.
    return Packet::write({"null", responseAddress(call.number)}, Packet::Body::InList,
                         writeMessage(remotingMessage, writeBody, members, Texts::WithinCap));
}

QByteArray Envelope::packResult(const Call &call, const WriteBody &writeBody)
{
    return Packet::write({responseAddress(call.number) + onResult, "null"}, Packet::Body::Bare,
                         writeMessage(acknowledgeMessage, writeBody, answerMembers(call), Texts::AsGiven));
}

// Returns the fault, or nothing once readBody has taken the result. The address alone decides
// which of the two is read.
std::optional<Fault> Envelope::unpackAnswer(QByteArrayView packet, int callNumber,
                                            const Input::GiveBack &giveBack, const ReadBody &readBody)
{
    Input input(packet, giveBack);
    const QByteArray target = Packet::readUpToMessage(input, Packet::Body::Bare).target;
    Reader reader(input);
    if (target == responseAddress(callNumber) + onStatus) {
        // A fault is read whole, so the bound is set before any of it is built. For a result that
        // is left to readBody: readAnswer() sets it, readSiftedAnswer() does not.
        reader.boundToWhole();
        return readFault(reader);
    }
    // Refused before any of the message is read: while call 3 waits, "/4/onResult" ends here.
    if (target != responseAddress(callNumber) + onResult)
        input.fail("The answer belongs to another call");

    // Runs readBody in the midst of readRecord(), when the reader stands at the body, so the
    // result is built directly from the packet without a generic value in between.
    Schema schema{acknowledgeMessage, {{u"body"_s, [&](Reader &body, void *) { readBody(body); }}}};
    reader.readRecord(schema, &schema);
    return std::nullopt;
}

} // namespace amf
