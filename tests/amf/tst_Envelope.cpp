/*
 * Exercises Envelope from both ends: as the client that writes a request and reads its answer, and
 * as the gateway that reads the request and writes a result or a fault. Helpers build packets from
 * hex digits and length-prefixed texts, so the bytes compared with do not come from the code under
 * test. The shared call has the number 7, which goes out as /7 and has to lead the target of the
 * answer.
 */
#include "amf/Envelope.h"

#include <QTest>

using namespace Qt::StringLiterals;
using amf::Envelope;

namespace {

QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

/// An AMF 3 text of fewer than 64 bytes.
QByteArray text(const QByteArray &content)
{
    // The low bit marks a text written out in place, the bits above it hold the length: DEMO gives
    // 4 * 2 + 1 = 9.
    return char(content.size() * 2 + 1) + content;
}

/// A packet for an eleven-letter target, as a gateway would send it.
QByteArray answer(const QByteArray &target, const QByteArray &message, const QByteArray &length = "ffffffff",
                  const QByteArray &headers = hex("0000"))
{
    // 000b is the length of the target, so a target of another length than /7/onResult would shift
    // the fields behind it. The 11 switches from AMF 0 to AMF 3 for the message.
    return hex("0003") + headers + hex("0001 000b") + target + hex("0000" + length + "11") + message;
}

QByteArray acknowledgement(const QByteArray &body)
{
    // 0a0b opens an object without fixed members: pairs of name and value follow until an empty
    // name, 01. The body is given as hex digits of one AMF 3 value.
    return hex("0a0b") + text("flex.messaging.messages.AcknowledgeMessage") + text("clientId") + hex("01")
        + text("body") + hex(body) + text("headers") + hex("0a0b0101 01");
}

const amf::Call call{7, u"Wendrix3"_s, u"getOffice"_s, u"ID"_s};

} // namespace

class TestEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void writesARequestAsGatewaysExpectIt();
    void readsWhatGatewaysAnswer_data();
    void readsWhatGatewaysAnswer();
    void servesTheOtherDirection();
    void refusesARequestThatLacksAMember();
};

void TestEnvelope::writesARequestAsGatewaysExpectIt()
{
    // 8113 encodes 147 = 9 * 16 + 3, nine fixed members: their names come first, then the values
    // in the same order.
    QByteArray body = hex("0a00000001 11 0a8113") + text("flex.messaging.messages.RemotingMessage");
    for (const char *name : {"body", "clientId", "destination", "headers", "messageId", "operation", "source",
                             "timestamp", "timeToLive"})
        body += text(name);
    body += hex("090501 06") + text("DEMO") + hex("04810a 01 06") + text("Wendrix3") + hex("0a0b0101 06")
        + text("ID") + hex("06") + text("getOffice") + hex("01 0400 0400");
    // The last length byte is a single char, so the body must stay below 256 bytes; it has 178.
    const QByteArray head =
        hex("0003 0000 0001 0004") + "null" + hex("0002") + "/7" + hex("000000") + char(body.size());

    QCOMPARE(Envelope::writeRequest(call, u"DEMO"_s, 138), head + body);
}

void TestEnvelope::readsWhatGatewaysAnswer_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("outcome");
    const auto row = [](const char *name, const QByteArray &packet, const char *outcome) {
        QTest::newRow(name) << packet << outcome;
    };
    const QByteArray result = acknowledgement("042a");
    // 0a00 refers back to object 0, the error message itself, so the reader meets a cycle. The
    // rows append the value of faultCode and the closing 01.
    const QByteArray error = hex("0a0b") + text("flex.messaging.messages.ErrorMessage") + text("rootCause")
        + hex("0a00") + text("faultString") + hex("01") + text("faultDetail") + hex("06") + text("1.4")
        + text("faultCode");
    // Lengths of -1 and 0 say nothing about the size, so both header values have to be decoded to
    // find where the message starts.
    const QByteArray headers =
        hex("0002 0001 61 00 ffffffff 02 0001 78  0001 62 01 00000000 03 0001 6b 110401 000009");

    row("length -1", answer("/7/onResult", result), "42");
    row("length 0", answer("/7/onResult", result, "00000000"), "42");
    row("headers", answer("/7/onResult", result, "ffffffff", headers), "42");
    row("null", answer("/7/onResult", acknowledgement("01")), "null");
    row("fault", answer("/7/onStatus", error + hex("06") + text("9999") + hex("01")), "fault 9999||1.4");
    // ce0f is 78 * 128 + 15 = 9999, so a number must give the same code as the text.
    row("numeric code", answer("/7/onStatus", error + hex("04ce0f 01")), "fault 9999||1.4");
    row("error passed as a result", answer("/7/onResult", error + hex("01 01")), "error");
    row("result of another kind", answer("/7/onResult", acknowledgement("03")), "error");
    row("another call", answer("/8/onResult", result), "error");
    // The missing byte is the empty name that closes the message; the body is complete by then,
    // yet the packet is refused.
    row("cut behind the result", answer("/7/onResult", result).chopped(1), "error");
    row("portal page", "<html><body>Bitte anmelden</body></html>", "error");
    row("no message", hex("0003 0000 0000"), "error");
    row("nothing", {}, "error");
}

void TestEnvelope::readsWhatGatewaysAnswer()
{
    QFETCH(QByteArray, packet);

    const auto read = Envelope::readAnswer<double>(packet, 7);
    QString outcome = u"error"_s;
    if (read && read->fault)
        outcome = u"fault %1|%2|%3"_s.arg(read->fault->code, read->fault->message, read->fault->detail);
    else if (read)
        outcome = read->result ? QString::number(*read->result) : u"null"_s;
    QTEST(outcome, "outcome");
}

void TestEnvelope::servesTheOtherDirection()
{
    const auto request = Envelope::readRequest(Envelope::writeRequest(call, u"DEMO"_s, 138));
    QVERIFY2(request, qPrintable(request.error()));
    QCOMPARE(request->call.destination, call.destination);
    QCOMPARE(request->call.operation, call.operation);
    QVERIFY(request->arguments == (amf::Array{u"DEMO"_s, 138}));

    QVERIFY(Envelope::readAnswer<int>(Envelope::writeResult(request->call, 5), 7)->result == 5);
    const amf::Fault fault{u"9999"_s, u"Zu alt"_s, u"1.4"_s};
    QVERIFY(Envelope::readAnswer<int>(Envelope::writeFault(request->call, fault), 7)->fault == fault);
}

void TestEnvelope::refusesARequestThatLacksAMember()
{
    // Both words have six letters, so the length prefixes still fit and only the name differs.
    const auto request = Envelope::readRequest(Envelope::writeRequest(call).replace("source", "sauces"));
    QVERIFY(request.error().contains(u"lacks source"));
}

QTEST_APPLESS_MAIN(TestEnvelope)
#include "tst_Envelope.moc"
