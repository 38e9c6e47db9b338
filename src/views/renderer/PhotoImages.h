#pragma once

#include <QQuickImageProvider>
#include <QUrl>

class QQmlEngine;

/// The pictures of the photo rows. They are decoded on the engine's loading thread and judged there as
/// every photo file is (WendrixUtils::decodePhoto()): a file that is no whole photo gives no picture, and
/// the row shows its placeholder, as the viewer would refuse it.
class PhotoImages : public QQuickImageProvider
{
public:
    PhotoImages();

    /// Makes the pictures available to the engine's Images; the engine owns what it is given.
    static void installIn(QQmlEngine &engine);

    /// The source of an Image that shows the photo file at this place of the device.
    static QUrl urlOf(const QString &absolutePath);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
