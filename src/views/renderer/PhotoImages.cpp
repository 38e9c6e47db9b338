#include "views/renderer/PhotoImages.h"

#include "utils/PhotoFiles.h"

#include <QFile>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

constexpr auto providerName = "photo"_L1;
constexpr auto encoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

PhotoImages::PhotoImages()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

void PhotoImages::installIn(QQmlEngine &engine)
{
    engine.addImageProvider(providerName, new PhotoImages);
}

QUrl PhotoImages::urlOf(const QString &absolutePath)
{
    // A path may hold any character; in this form none of them is taken for a part of the address.
    return QUrl(
        u"image://%1/%2"_s.arg(providerName, QString::fromLatin1(absolutePath.toUtf8().toBase64(encoding))));
}

QImage PhotoImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // The row has made sure that a file of its own stands there, no longer than a photo can be.
    QFile file(QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), encoding)));
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.read(WendrixUtils::largestPhotoFile + 1);
    const QImage photo =
        content.size() > WendrixUtils::largestPhotoFile ? QImage() : WendrixUtils::decodePhoto(content);
    if (size)
        *size = photo.size();
    if (photo.isNull() || requestedSize.width() <= 0 || requestedSize.height() <= 0
        || (photo.width() <= requestedSize.width() && photo.height() <= requestedSize.height()))
        return photo;
    return photo.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
