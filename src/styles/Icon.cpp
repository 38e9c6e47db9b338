#include "styles/Icon.h"

#include "styles/Theme.h"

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
    QQuickPaintedItem::classBegin();
    static const int themeType = qmlTypeId("Wendrix.Styles", 1, 0, "Theme");
    setSide(qmlEngine(this)->singletonInstance<Theme *>(themeType)->property("iconSize").toInt());
}

void Icon::paint(QPainter *painter)
{
    if (m_name.isEmpty())
        return;
    QFile file(u":/qt/qml/Wendrix/Styles/icons/%1.svg"_s.arg(m_name));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "QML Icon: there is none named" << m_name;
        return;
    }

    const qreal side = std::min(width(), height());
    painter->setOpacity(m_color.alphaF());
    QSvgRenderer(file.readAll().replace("currentColor", m_color.name().toLatin1()))
        .render(painter, QRectF((width() - side) / 2, (height() - side) / 2, side, side));
}
