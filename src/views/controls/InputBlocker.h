#pragma once

#include <QCursor>
#include <QQuickItem>

/// Keeps every finger, the mouse and the wheel from what lies beneath. A MouseArea would let a second finger
/// through.
class InputBlocker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputBlocker(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void touchEvent(QTouchEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }
};
