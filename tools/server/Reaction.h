#pragma once

#include "amf/Envelope.h"
#include "server/Http.h"

#include <chrono>

/// What a test has the server do with a request. Only the first three kinds carry the request out.
struct Reaction
{
    enum class Kind {
        Normal,
        StoreThenClose,
        CutAnswer,
        Fault,
        Result,
        StoreThenResult,
        ResultBytes,
        Page,
        Close,
        Silence
    };

    static Reaction normal() { return {}; }

    /// The answer is lost: the connection closes without a byte of it, or after half of it.
    static Reaction storeThenClose() { return {Kind::StoreThenClose}; }
    static Reaction cutAnswer() { return {Kind::CutAnswer}; }

    /// For the ping and the photo pages, a fault is the status 500 and a result the status 404.
    static Reaction fault(const QString &code = QStringLiteral("Server.Processing"),
                          const QString &message = QStringLiteral("Scripted fault"),
                          const QString &detail = {})
    {
        return {.kind = Kind::Fault, .faultToSend = {code, message, detail}};
    }
    static Reaction null() { return {Kind::Result}; }

    /// Anything that amf::encode() takes.
    template <class T>
    static Reaction result(const T &value)
    {
        return {.kind = Kind::Result, .resultToSend = *amf::convert<amf::Value>(value)};
    }

    /// A result whose AMF 3 value is these bytes as they stand, for what no writer of ours makes, such as
    /// references to objects. The message around it is the first entry of the object table and holds the
    /// first two texts, so the value's own count from 1 and from 2.
    static Reaction resultBytes(const QByteArray &value)
    {
        return {.kind = Kind::ResultBytes, .valueBytes = value};
    }

    /// As result(), but the server carries out the request first, as a faulty one would that stores a record
    /// and answers wrongly.
    template <class T>
    static Reaction storeThenResult(const T &value)
    {
        return {.kind = Kind::StoreThenResult, .resultToSend = *amf::convert<amf::Value>(value)};
    }

    /// Any HTTP response, such as an error page, a portal's page or a redirect.
    static Reaction page(int status, const QByteArray &body = {}, const QByteArray &location = {})
    {
        return {.kind = Kind::Page, .pageToSend = {status, "text/html", body, location}};
    }

    /// The same answer without a Content-Length, so that the client learns its length only by reading it.
    /// For a normal answer or a page.
    Reaction withoutLength() const
    {
        Reaction unannounced = *this;
        unannounced.declaresLength = false;
        return unannounced;
    }

    /// A normal answer to a remote call that carries so many bytes more in a packet header, which the
    /// client skips.
    Reaction padded(qsizetype bytes) const
    {
        Reaction longer = *this;
        longer.padding = bytes;
        return longer;
    }

    /// The request is lost: the connection closes, or stays open for ever.
    static Reaction close() { return {Kind::Close}; }
    static Reaction silence() { return {Kind::Silence}; }

    /// The same, but the client sees it only when the server's clock has moved on by the span.
    Reaction after(std::chrono::milliseconds span) const
    {
        Reaction delayed = *this;
        delayed.delay = span;
        return delayed;
    }

    Kind kind = Kind::Normal;
    amf::Fault faultToSend;
    amf::Value resultToSend;
    QByteArray valueBytes;
    HttpResponse pageToSend;
    std::chrono::milliseconds delay{0};
    bool declaresLength = true;
    qsizetype padding = 0;
};
