/*
 * Puts a QML Flickable behind C++ calls, which reach it by property name. step() and
 * setVerticalScrollPosition() both go through scrollTo(), which keeps the position within the
 * content. After a step, m_lastStep puts requested positions to a test until setScrollEnabled()
 * clears it.
 */
#include "calendarmobile/views/ControllableScollGroup.h"

#include <QQmlComponent>

using namespace Qt::StringLiterals;

namespace Calendar {

namespace {

constexpr qreal jumpLimit = 100;

// Flickable has no public C++ class.
QQuickItem *createFlickable(QQmlEngine &engine, QQuickItem *parent)
{
    QQmlComponent component(&engine, QUrl(u"qrc:/qt/qml/Wendrix/Calendar/HourScroller.qml"_s));
    auto *flickable = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{u"parent"_s, QVariant::fromValue(parent)}}));
    if (!flickable)
        qFatal("%s", qPrintable(component.errorString()));
    // The "parent" property sets just the visual parent; this call gives the object an owner that
    // deletes it.
    flickable->setParent(parent);
    return flickable;
}

} // namespace

ControllableScollGroup::ControllableScollGroup(QQmlEngine &engine, QQuickItem *parent)
    : QQuickItem(parent)
    , m_flickable(createFlickable(engine, this))
{
    setObjectName(u"contentsGroup"_s);
}

QQuickItem *ControllableScollGroup::content() const
{
    return m_flickable->property("contentItem").value<QQuickItem *>();
}

void ControllableScollGroup::setContentHeight(qreal height)
{
    m_flickable->setProperty("contentHeight", height);
}

qreal ControllableScollGroup::maximumScrollPosition() const
{
    // Content shorter than the view gives 0 and not a negative number, which std::clamp() in
    // scrollTo() couldn't take as its upper bound.
    return std::max(0.0, m_flickable->property("contentHeight").toReal() - height());
}

qreal ControllableScollGroup::verticalScrollPosition() const
{
    return m_flickable->property("contentY").toReal();
}

void ControllableScollGroup::setVerticalScrollPosition(qreal position)
{
    const qreal distance = position - verticalScrollPosition();
    // With the view at 200 after step(40), 250 is accepted, but 150 goes backwards and 320 is 120
    // away, so both are dropped.
    if (m_lastStep == 0 || (distance * m_lastStep >= 0 && std::abs(distance) <= jumpLimit))
        scrollTo(position);
}

void ControllableScollGroup::step(qreal distance)
{
    m_lastStep = distance;
    scrollTo(verticalScrollPosition() + distance);
}

void ControllableScollGroup::setScrollEnabled(bool enabled)
{
    m_lastStep = 0;
    m_flickable->setProperty("interactive", enabled);
}

void ControllableScollGroup::scrollTo(qreal position)
{
    m_flickable->setProperty("contentY", std::clamp(position, 0.0, maximumScrollPosition()));
}

} // namespace Calendar
