#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// As much of HTTP/1.1 as the app's requests need: bodies with a Content-Length, one request a connection.

struct HttpRequest
{
    /// None until the bytes hold a whole request.
    static std::optional<HttpRequest> parse(const QByteArray &bytes);

    struct File
    {
        QString name;
        QByteArray content;
    };

    /// The first file of a multipart form.
    std::optional<File> uploadedFile() const;

    QByteArray method;
    QString path; ///< Percent-decoded.
    QByteArray contentType;
    QByteArray body;
};

struct HttpResponse
{
    QByteArray toBytes() const;

    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    QByteArray location;
    bool declaresLength = true; ///< Else the end of the connection ends the body.
};
