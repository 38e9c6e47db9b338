/*
 * Holds one flag that toggle() and close() change through setActive(), so closing an inactive mode
 * emits nothing.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Whether the fields of a form lie under their explanations.
class InfoMode : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    using QObject::QObject;

    bool isActive() const { return m_active; }
    void setActive(bool active)
    {
        // The new value is stored before the signal, so handlers already read it.
        if (std::exchange(m_active, active) != active)
            emit activeChanged();
    }

    Q_INVOKABLE void toggle() { setActive(!m_active); }
    Q_INVOKABLE void close() { setActive(false); }

signals:
    void activeChanged();

private:
    bool m_active = false;
};
