#pragma once

#include <QQuickItem>

/// Reports taps and clicks. A MouseArea would lose the second of two quick taps, taking it for a double
/// click.
class TapSurface : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)

public:
    explicit TapSurface(QQuickItem *parent = nullptr);

    bool isPressed() const { return m_pressed; }

signals:
    void pressedChanged();
    void pressBegan();

    /// The press has ended on the surface.
    void clicked();

    /// The press has been taken over, as a rule for scrolling.
    void canceled();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    /// True when there was a press.
    bool endPress();

    bool m_pressed = false;
};
