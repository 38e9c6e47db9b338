#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The display scale of a picture: from a half to twice its size, in tenths.
class Zoom : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its zoom")
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    double scale() const { return m_tenths / 10.0; }

    Q_INVOKABLE void zoomIn() { setTenths(m_tenths + 1); }
    Q_INVOKABLE void zoomOut() { setTenths(m_tenths - 1); }
    void reset() { setTenths(10); }

signals:
    void scaleChanged();

private:
    void setTenths(int tenths)
    {
        m_tenths = std::clamp(tenths, 5, 20);
        emit scaleChanged();
    }

    int m_tenths = 10;
};
