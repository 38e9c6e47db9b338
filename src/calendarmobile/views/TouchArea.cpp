#include "calendarmobile/views/TouchArea.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/utils/UIComponentUtils.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QStyleHints>

using namespace Qt::StringLiterals;

namespace Calendar {

namespace {

constexpr qreal restingDistance = 8;

Finger fingerOf(const QMouseEvent &event)
{
    return {event.position(), event.scenePosition(), event.modifiers()};
}

} // namespace

TouchArea::TouchArea(GVCalendarMobile &calendar, const QString &name, QQuickItem *parent)
    : Surface(parent)
    , m_calendar(calendar)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::LeftButton);
}

QQuickItem *TouchArea::targetUnder(const Finger &finger) const
{
    return UIComponentUtils::touchTargetAt(m_calendar, finger.scenePosition);
}

const CalendarStyle &TouchArea::style() const
{
    return m_calendar.style();
}

void TouchArea::setAccessibleName(const QString &name)
{
    if (name == m_accessibleName)
        return;

    // Qt has no public C++ way to the attached Accessible object.
    if (m_accessibleName.isEmpty())
        QQmlProperty::write(this, u"Accessible.role"_s, int(QAccessible::Button), qmlContext(&m_calendar));
    QQmlProperty::write(this, u"Accessible.name"_s, name, qmlContext(&m_calendar));
    m_accessibleName = name;
}

std::chrono::milliseconds TouchArea::timeSincePress() const
{
    return m_calendar.clock()->elapsed() - m_pressTime;
}

bool TouchArea::hasStrayed(const Finger &finger) const
{
    const QPointF travel = finger.scenePosition - m_pressFinger.scenePosition;
    return std::max(std::abs(travel.x()), std::abs(travel.y())) > restingDistance;
}

void TouchArea::cancel()
{
    if (!m_isPressed)
        return;
    setPressed(false);
    cancelled();
}

void TouchArea::mousePressEvent(QMouseEvent *event)
{
    cancel();
    m_pressFinger = fingerOf(*event);
    m_pressTime = m_calendar.clock()->elapsed();
    setPressed(true);
    pressed(m_pressFinger);
}

void TouchArea::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_isPressed)
        return;
    const Finger finger = fingerOf(*event);

    // While the finger is on its way to a swipe, the scroller must not take it for its slight slant. Refused
    // once, the scroller gives the whole gesture up, so this waits until such a slant could start it.
    const QPointF travel = finger.scenePosition - m_pressFinger.scenePosition;
    const bool isUnderWay = std::abs(travel.x()) >= 2 * QGuiApplication::styleHints()->startDragDistance();
    setKeepMouseGrab(isUnderWay && m_calendar.leadsToSwipe(travel));
    moved(finger);
}

void TouchArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_isPressed)
        return;
    const Finger finger = fingerOf(*event);
    if (m_calendar.takeAsSwipe(finger.scenePosition - m_pressFinger.scenePosition, timeSincePress())) {
        cancel();
    } else {
        setPressed(false);
        released(finger, targetUnder(finger) == this);
    }
}

void TouchArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Ignoring it would lose the release of the second tap.
    event->accept();
}

void TouchArea::setPressed(bool isPressed)
{
    m_isPressed = isPressed;
    setKeepMouseGrab(false);
    update();
}

} // namespace Calendar
