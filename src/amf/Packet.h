#pragma once

#include "amf/Input.h"
#include "amf/Output.h"

/// The AMF 0 frame around one AMF 3 message.
namespace amf::Packet {

struct Address
{
    QByteArray target;
    QByteArray response;
};

/// A request holds its message in a list of one; an answer holds it bare.
enum class Body : bool { Bare, InList };

QByteArray write(const Address &address, Body body, QByteArrayView message);

/// Reads up to the first message, and throws an Error when there is none.
Address readUpToMessage(Input &input, Body body);

} // namespace amf::Packet
