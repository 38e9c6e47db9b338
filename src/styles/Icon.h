#pragma once

#include "styles/Palette.h"

#include <QQuickPaintedItem>

/// One of the drawings in icons/, in one colour, as large as fits the item.
class Icon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    Q_PROPERTY(int size READ side WRITE setSide NOTIFY implicitWidthChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);

    int side() const { return int(implicitWidth()); }
    void setSide(int side) { setImplicitSize(side, side); }

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void colorChanged();

protected:
    void classBegin() override;

private:
    QString m_name;
    QColor m_color = Palette::textMuted;
};
