#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

/// Moves the light over the three dots of the busy indicator while it is visible.
class BusyDots : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int busyCursorSize MEMBER m_busyCursorSize CONSTANT)
    Q_PROPERTY(int litDot MEMBER m_litDot NOTIFY litDotChanged)
    Q_PROPERTY(QColor colorOff MEMBER CONST_COLOR_OFF CONSTANT)
    Q_PROPERTY(QColor colorOn MEMBER CONST_COLOR_ON CONSTANT)

public:
    static constexpr QColor CONST_COLOR_OFF{0x99, 0x99, 0x99};
    static constexpr QColor CONST_COLOR_ON{0xCC, 0xCC, 0xCC};

    explicit BusyDots(QQuickItem *parent = nullptr);

signals:
    void litDotChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void startOver();
    void light(int dot);

    Timer m_timer;
    int m_busyCursorSize = 50;
    int m_litDot = 0; ///< 1 to 3.
};
