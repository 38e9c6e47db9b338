/*
 * Recognises one HTTP request in the bytes collected so far, takes an uploaded file out of its
 * form and writes responses. parse() keeps no state, so its caller passes the whole, longer buffer
 * again until a request comes out. Responses announce that the connection closes, which lets one
 * without a Content-Length end with it.
 */
#include "server/Http.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView endOfHead = "\r\n\r\n";

QString find(const QString &pattern, const QByteArray &text)
{
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption;
    // Without a match this is empty, so parse() takes a missing Content-Length as a body of 0
    // bytes.
    return QRegularExpression(pattern, options).match(QString::fromUtf8(text)).captured(1);
}

} // namespace

std::optional<HttpRequest> HttpRequest::parse(const QByteArray &bytes)
{
    const qsizetype headSize = bytes.indexOf(endOfHead);
    if (headSize < 0)
        return std::nullopt;
    const QByteArray head = bytes.first(headSize);
    const qsizetype bodyStart = headSize + endOfHead.size();
    const qsizetype bodySize = find(uR"(^Content-Length: *(\d+))"_s, head).toInt();
    if (bytes.size() - bodyStart < bodySize)
        return std::nullopt;

    // "GET /a%20b HTTP/1.1" gives the method GET and the path "/a b". A missing word becomes
    // empty.
    const QByteArrayList words = head.split(' ');
    return HttpRequest{words.value(0), QUrl::fromPercentEncoding(words.value(1)),
                       find(uR"(^Content-Type: *([^\r]*))"_s, head).toUtf8(),
                       bytes.sliced(bodyStart, bodySize)};
}

std::optional<HttpRequest::File> HttpRequest::uploadedFile() const
{
    const QByteArray boundary =
        "--" + find(uR"(^multipart/form-data;.*boundary="?([^";]+))"_s, contentType).toUtf8();
    if (boundary == "--")
        return std::nullopt;

    for (qsizetype part = body.indexOf(boundary); part >= 0;) {
        const qsizetype headEnd = body.indexOf(endOfHead, part);
        const qsizetype content = headEnd + endOfHead.size();
        // The line break before a boundary belongs to the boundary, so it is searched for with it
        // and stays out of the file's content.
        const qsizetype next = body.indexOf("\r\n" + boundary, content);
        if (headEnd < 0 || next < 0)
            break;
        const QString name = find(uR"x(filename="([^"]+)")x"_s, body.sliced(part, headEnd - part));
        if (!name.isEmpty())
            return File{QUrl::fromPercentEncoding(name.toUtf8()), body.sliced(content, next - content)};
        part = next;
    }
    return std::nullopt;
}

QByteArray HttpResponse::toBytes() const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not OK");
    head += "\r\nConnection: close\r\nContent-Type: " + contentType;
    if (declaresLength)
        head += "\r\nContent-Length: " + QByteArray::number(body.size());
    if (!location.isEmpty())
        head += "\r\nLocation: " + location;
    return head.append(endOfHead).append(body);
}
