/*
 * Turns a left-button press into at most one clicked() or canceled(), as endPress() lets only the
 * first of release and ungrab through.
 */
#include "views/controls/TapSurface.h"

TapSurface::TapSurface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TapSurface::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = true;
    emit pressedChanged();
    emit pressBegan();
}

void TapSurface::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the surface ends the press with neither signal.
    if (endPress() && contains(event->position()))
        emit clicked();
}

void TapSurface::mouseUngrabEvent()
{
    if (endPress())
        emit canceled();
}

bool TapSurface::endPress()
{
    if (!std::exchange(m_pressed, false))
        return false;
    emit pressedChanged();
    return true;
}
