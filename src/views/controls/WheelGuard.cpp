/*
 * Filters events in two places: at the target, where a wheel event is either ignored or turned
 * into whole rows, and at the target's window, where a press or wheel outside the target closes
 * the guard. setTarget moves both filters along with the target, and m_open decides what
 * eventFilter does with a wheel event that reaches the target.
 */
#include "views/controls/WheelGuard.h"

#include <QQuickWindow>

void WheelGuard::setTarget(QQuickItem *target)
{
    if (target == m_target)
        return;
    if (m_target) {
        m_target->removeEventFilter(this);
        disconnect(m_target, nullptr, this, nullptr);
    }
    m_target = target;
    if (m_target) {
        m_target->installEventFilter(this);
        // An item can enter or change its window later, so the window's filter has to follow it.
        connect(m_target, &QQuickItem::windowChanged, this, &WheelGuard::watchWindow);
    }
    watchWindow(m_target ? m_target->window() : nullptr);
    emit targetChanged();
}

void WheelGuard::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    // A part of a notch left from before must not count towards the next opening.
    m_angle = 0;
    emit openChanged();
}

void WheelGuard::watchWindow(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool WheelGuard::isOnTarget(QPointF windowPosition) const
{
    return m_target && m_target->isVisible() && m_target->contains(m_target->mapFromScene(windowPosition));
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        // The window sees every event before its items do.
        if (type == QEvent::Wheel || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
            auto *pointer = static_cast<QPointerEvent *>(event);
            if (pointer->pointCount() == 0 || !isOnTarget(pointer->point(0).position()))
                setOpen(false);
        }
        return false;
    }
    if (type != QEvent::Wheel || watched != m_target)
        return false;
    if (!m_open) {
        // Ignored, the event goes on to the next item under the pointer.
        event->ignore();
        return true;
    }
    m_angle += static_cast<QWheelEvent *>(event)->angleDelta().y();
    // Division truncates towards zero, so both directions behave alike: 90 and then 50 make 140,
    // which gives one notch of 120 and leaves 20.
    const int notches = m_angle / QWheelEvent::DefaultDeltasPerStep;
    m_angle -= notches * QWheelEvent::DefaultDeltasPerStep;
    event->accept();
    // Turning the wheel away from the user scrolls up, towards the first row.
    if (notches != 0)
        emit turned(-notches);
    return true;
}
