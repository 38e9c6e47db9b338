/*
 * Frames one AMF 3 message as an AMF 0 packet, and finds the message in a packet that is read.
 * Reading ignores the lengths that the packet states, so the only way past a header is to walk its
 * value marker by marker, with HeaderSkipper moving the caller's own Input. Reading ends with that
 * Input at the message's first byte, ready for an AMF 3 reader. Unexpected markers and data that
 * ends early throw an Error.
 */
#include "amf/Packet.h"

#include "amf/Reader.h"

namespace amf::Packet {

namespace {

constexpr quint16 version = 3;
// Bounds the recursion of skipValue(), and so the stack that a header can take: depths 0 to 16
// pass, 17 fails.
constexpr int maximumDepth = 16;

enum Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    AnonymousObject = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Timestamp = 0x0b,
    LongString = 0x0c,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

void writeText(Output &output, QByteArrayView text)
{
    output.bigEndian(quint16(text.size()));
    output.bytes(text);
}

// The view points into the input's bytes, so whoever keeps the text must copy it, as
// readUpToMessage() does.
QByteArrayView readText(Input &input)
{
    return input.bytes(input.bigEndian<quint16>());
}

void expect(Input &input, Amf0Marker marker)
{
    if (input.byte() != marker)
        input.fail("The packet holds no remoting message");
}

/// Passes over the values of a packet's headers. The app needs nothing that gateways put there.
class HeaderSkipper
{
public:
    explicit HeaderSkipper(Input &input)
        : m_input(input)
    {
    }

    void skipValue(int depth = 0)
    {
        if (depth > maximumDepth)
            m_input.fail("A header is nested too deeply");

        switch (m_input.byte()) {
        case Null:
        case Undefined:
            return;
        case Boolean:
            return skip(1);
        case Reference:
            return skip(2);
        case Number:
            return skip(8);
        case Timestamp:
            return skip(10);
        case String:
            return skip(m_input.bigEndian<quint16>());
        case LongString:
        case XmlDocument:
            return skip(m_input.bigEndian<quint32>());
        case AnonymousObject:
            return skipMembers(depth);
        case TypedObject:
            readText(m_input);
            return skipMembers(depth);
        // The four bytes are a count, which isn't needed: the members end with an empty name, as
        // an object's do.
        case EcmaArray:
            skip(4);
            return skipMembers(depth);
        case StrictArray:
            // The count needs no check beforehand: each element takes at least its marker byte, so
            // too high a count ends in the Error of Input.
            for (auto count = m_input.bigEndian<quint32>(); count > 0; --count)
                skipValue(depth + 1);
            return;
        case SwitchToAmf3:
            return m_amf3.skipValue();
        default:
            m_input.fail("A header holds an unknown kind of value");
        }
    }

private:
    void skip(qsizetype count) { m_input.bytes(count); }

    void skipMembers(int depth)
    {
        // An empty name, then the end marker, closes the members: one member "a" holding null is
        // 00 01 61 05 00 00 09.
        while (!readText(m_input).isEmpty())
            skipValue(depth + 1);
        expect(m_input, ObjectEnd);
    }

    Input &m_input;
    // Declared after m_input, as members are initialised in that order and this one uses the
    // reference.
    Reader m_amf3{m_input};
};

} // namespace

QByteArray write(const Address &address, Body body, QByteArrayView message)
{
    // Built first because its size counts in the body length written ahead of it: 6 bytes in a
    // list, 1 when bare, so a message of 100 bytes gives 106 or 101.
    Output prefix;
    if (body == Body::InList) {
        prefix.byte(StrictArray);
        prefix.bigEndian<quint32>(1);
    }
    prefix.byte(SwitchToAmf3);
    const QByteArray bodyPrefix = prefix.take();

    Output output;
    output.bigEndian(version);
    output.bigEndian<quint16>(0); // Headers.
    output.bigEndian<quint16>(1); // Messages.
    writeText(output, address.target);
    writeText(output, address.response);
    output.bigEndian(quint32(bodyPrefix.size() + message.size()));
    output.bytes(bodyPrefix);
    output.bytes(message);
    return output.take();
}

Address readUpToMessage(Input &input, Body body)
{
    if (input.bigEndian<quint16>() > version)
        input.fail("The data is no AMF packet");

    // The lengths of headers and messages are of no use: gateways send 0 or -1.
    for (auto headers = input.bigEndian<quint16>(); headers > 0; --headers) {
        readText(input);
        input.byte(); // Whether it must be understood.
        input.bigEndian<quint32>();
        HeaderSkipper(input).skipValue();
    }
    if (input.bigEndian<quint16>() == 0)
        input.fail("The packet is empty");

    Address address;
    address.target = readText(input).toByteArray();
    address.response = readText(input).toByteArray();
    input.bigEndian<quint32>();
    if (body == Body::InList) {
        expect(input, StrictArray);
        if (input.bigEndian<quint32>() != 1)
            input.fail("The packet holds no single remoting message");
    }
    expect(input, SwitchToAmf3);
    return address;
}

} // namespace amf::Packet
