/*
 * Draws a named SVG in one colour, centred in the item. Creation takes the default size from the
 * Theme singleton, a change of name or colour asks for a repaint, and paint() fetches the finished
 * picture from a cache shared by every icon.
 */
#include "styles/Icon.h"

#include "styles/Theme.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

Icon::Icon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Icon::nameChanged, this, [this] { update(); });
    connect(this, &Icon::colorChanged, this, [this] { update(); });
}

void Icon::classBegin()
{
    // This runs before QML assigns the item's own properties, so a size set in QML replaces the
    // theme's.
    QQuickPaintedItem::classBegin();
    static const int themeType = qmlTypeId("Wendrix.Styles", 1, 0, "Theme");
    setSide(qmlEngine(this)->singletonInstance<Theme *>(themeType)->property("iconSize").toInt());
}

namespace {

/// Each drawing in each colour and size is rendered once: a list's rows show the same few again and again,
/// and reading and drawing the SVG costs more than all the rest of a row.
QImage picture(const QString &name, const QColor &color, qreal side)
{
    static QCache<QString, QImage> pictures(200);
    // The name of the colour leaves out its alpha, so shades that differ in opacity alone share
    // one picture; paint() applies the opacity.
    const QString key = u"%1 %2 %3"_s.arg(name, color.name()).arg(side);
    if (const QImage *cached = pictures.object(key))
        return *cached;

    QFile file(u":/qt/qml/Wendrix/Styles/icons/%1.svg"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "QML Icon: there is none named" << name;
        return {};
    }
    // Rounded up so that a fractional side is not cut off: 27.5 gives 28 pixels.
    const int pixels = int(std::ceil(side));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(file.readAll().replace("currentColor", color.name().toLatin1()))
        .render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // The cache owns the new copy.
    pictures.insert(key, new QImage(image));
    return image;
}

} // namespace

void Icon::paint(QPainter *painter)
{
    if (m_name.isEmpty())
        return;
    const qreal side = std::min(width(), height());
    const QImage image = picture(m_name, m_color, side);
    if (image.isNull())
        return;
    painter->setOpacity(m_color.alphaF());
    painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), image);
}
