#pragma once

#include <QPointer>
#include <QQuickItem>

/// Lets the mouse wheel pass through its target to what lies beneath, as a rule the form that holds it, until
/// its user opens it, and again from the next press or wheel elsewhere in the window. A form that scrolls
/// under a resting pointer must not turn whatever comes to lie under it. While open, each notch over the
/// target reports one row, in place of a flick of unforeseeable length.
class WheelGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)

public:
    using QObject::QObject;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

signals:
    void targetChanged();
    void openChanged();
    /// By this many rows, positive towards the end.
    void turned(int rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow(QQuickWindow *window);
    bool isOnTarget(QPointF windowPosition) const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    bool m_open = false;
    int m_angle = 0; ///< What is left of the last notches, as a touch pad turns by parts of one.
};
