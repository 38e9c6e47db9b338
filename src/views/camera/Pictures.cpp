#include "views/camera/Pictures.h"

#include <QBuffer>
#include <QPainter>

namespace Pictures {

namespace {

constexpr int jpegQuality = 100;

/// In whole numbers, since a rounded factor can lose a pixel.
int scaledSide(int side, int to, int from)
{
    return std::max(1, int(qint64(side) * to / from));
}

QImage scaledTo(const QImage &picture, QSize size)
{
    QImage scaled(size, QImage::Format_RGB32);
    scaled.fill(Qt::white);
    QPainter(&scaled).drawImage(scaled.rect(), picture);
    return scaled;
}

} // namespace

QImage capped(const QImage &picture)
{
    QImage result = picture;
    if (const int width = largestSize.width(); result.width() > width)
        result = scaledTo(result, {width, scaledSide(result.height(), width, result.width())});
    if (const int height = largestSize.height(); result.height() > height)
        result = scaledTo(result, {scaledSide(result.width(), height, result.height()), height});
    return result;
}

QImage turned(const QImage &picture, Turn turn)
{
    return picture.transformed(QTransform().rotate(turn == Turn::Right ? 90 : -90));
}

QByteArray encodeJpeg(const QImage &picture)
{
    QBuffer file;
    return picture.save(&file, "JPEG", jpegQuality) ? file.data() : QByteArray();
}

} // namespace Pictures
