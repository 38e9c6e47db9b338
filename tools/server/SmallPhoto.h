#pragma once

#include <QBuffer>
#include <QImage>

/// A photo of a few pixels that decodes as a JPEG, as the app's checks want of every photo it sends.
inline QByteArray smallPhoto()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray content;
    QBuffer buffer(&content);
    picture.save(&buffer, "JPEG");
    return content;
}
