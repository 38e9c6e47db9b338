/*
 * Draws one calendar item and turns touches on it into clicks, long presses or drags. A press
 * starts the hold timer, and if that runs out, held either starts a drag or reports a long press,
 * depending on whether dragging is enabled. Release and cancel both go through endPress, which
 * undoes what the press changed. The pressed state is shared by all parts of the item, and each
 * change of it leads through refresh, where look decides the colours.
 */
#include "calendarmobile/renderers/CalendarItemRendererMobile.h"

#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/skins/Painting.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace Calendar {

namespace {

/// Whether white text has the better contrast on it.
bool isDark(const QColor &color)
{
    // A power of 2.2 approximates the sRGB curve, and the weights reflect that the eye finds green
    // brightest and blue darkest. Pure blue gives 0.07 and is dark, pure green 0.72 and is not.
    const auto linear = [](float channel) { return std::pow(channel, 2.2); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF())
        < 0.2;
}

} // namespace

CalendarItemRendererMobile::CalendarItemRendererMobile(GVCalendarMobile &calendar, QQuickItem *parent)
    : ICalendarMobileDataRenderer(calendar, u"calendarItem"_s, parent)
    , m_label(new Label(u"label"_s, this))
    , m_holdTimer(*calendar.clock())
{
}

void CalendarItemRendererMobile::refresh()
{
    const ItemStyle &itemStyle = style().item;
    const QColor fill = look().backgroundColor;
    TextStyle text = itemStyle.text;
    // A fill at half opacity or less lets the background through, so its own darkness says little
    // about the contrast and the styled text colour stays.
    if (fill.alphaF() > 0.5 && !itemStyle.useGradientFill && isDark(fill))
        text.color = Qt::white;

    const bool isBar = data()->isAllDay() || calendar().isMonthView();
    const QRectF box = boundingRect() - (isBar ? itemStyle.paddingAllDayEvent : itemStyle.padding);
    m_label->setText(data()->label, text);
    m_label->setVisible(box.isValid());
    m_label->placeLines(box);
    setAccessibleName(data()->label);
    refreshGradient();
    update();
}

void CalendarItemRendererMobile::draw(Drawing &drawing) const
{
    if (data() && !style().item.useGradientFill)
        drawing.panel(boundingRect(), look());
}

void CalendarItemRendererMobile::pressed(const Finger &finger)
{
    m_fingerPosition = finger.position;
    m_holdMustRest = calendar().dragAndDropEnabled();
    // The mode is noted at the press, since moved needs to know whether this hold is for a drag.
    m_holdTimer.start(m_holdMustRest ? style().item.startDragDelay : style().item.longPressDelay,
                      [this] { held(); });
    setItemDown(true);
}

void CalendarItemRendererMobile::moved(const Finger &finger)
{
    m_fingerPosition = finger.position;
    // A finger that moves off before the delay is not starting a drag. A hold for a long press
    // goes on here.
    if (m_holdMustRest && hasStrayed(finger))
        m_holdTimer.stop();
    calendar().moveDragItem(finger);
}

void CalendarItemRendererMobile::released(const Finger &finger, bool isTap)
{
    // Noted before endDragItem is called, so that dropping an item does not count as a click as
    // well.
    const bool wasDragged = calendar().isDragging();
    calendar().endDragItem(finger);
    endPress();
    // A finger that stayed down for longPressDelay or more gives no click, even if it did not
    // move.
    if (isTap && !wasDragged && timeSincePress() < style().item.longPressDelay) {
        auto event = CalendarEventMobile::forItem(finger, *data(), this);
        emit calendar().itemClick(&event);
    }
}

void CalendarItemRendererMobile::cancelled()
{
    endPress();
    calendar().cancelDragItem();
}

Panel CalendarItemRendererMobile::look() const
{
    const ItemStyle &itemStyle = style().item;
    const double rgb = data()->color;
    // NaN selects the default colour. The step through qint64 keeps negative numbers defined: -1
    // becomes 0xFFFFFFFF, which is white. QColor ignores the alpha byte here, and the style's
    // opacity is applied below.
    const QColor color = std::isfinite(rgb) ? QColor(QRgb(qint64(rgb))) : itemStyle.defaultBackgroundColor;
    if (!m_isDown)
        return {withAlpha(color, itemStyle.backgroundAlpha), itemStyle.border};
    const QColor colorDown = itemStyle.backgroundColorDown.isValid() ? itemStyle.backgroundColorDown : color;
    return {withAlpha(colorDown, itemStyle.backgroundAlphaDown), itemStyle.borderDown};
}

void CalendarItemRendererMobile::refreshGradient()
{
    if (!style().item.useGradientFill) {
        delete std::exchange(m_gradient, nullptr);
        return;
    }
    if (!m_gradient) {
        m_gradient = new Painting(this);
        // The gradient is created after the label and would otherwise cover it.
        m_gradient->stackBefore(m_label);
    }
    // Box and panel are captured by value, so the painting does not depend on later changes to
    // this renderer.
    m_gradient->show(size(), [box = boundingRect(), panel = look()](QPainter &painter) {
        const QColor &color = panel.backgroundColor;
        if (color.alpha() == 0)
            return;
        QRadialGradient gradient(box.topLeft(), std::max(box.width(), box.height()));
        gradient.setStops({{0, withAlpha(Qt::white, color.alphaF())}, {1, color}});
        painter.setBrush(gradient);
        // The pen is centred on the box's edge, so half of it falls outside. Double width leaves
        // the full thickness inside.
        painter.setPen(QPen(panel.border.color, 2 * panel.border.thickness));
        painter.drawRect(box);
    });
}

void CalendarItemRendererMobile::setItemDown(bool isDown)
{
    // An item can be drawn in several parts, and all of them must look pressed whichever one the
    // finger is on.
    for (ICalendarMobileDataRenderer *part : allParts()) {
        if (auto *renderer = qobject_cast<CalendarItemRendererMobile *>(part)) {
            renderer->m_isDown = isDown;
            renderer->refresh();
        }
    }
}

void CalendarItemRendererMobile::held()
{
    if (calendar().dragAndDropEnabled()) {
        // Swiping is switched off before the drag starts, so that the same finger does not turn
        // the page. endPress allows it again.
        calendar().setIsSwipeNavigationPossible(false);
        calendar().startDragItem(*this, pressFinger(), m_fingerPosition);
    } else {
        auto event = CalendarEventMobile::forItem(pressFinger(), *data(), this);
        emit calendar().itemLongPress(&event);
    }
}

void CalendarItemRendererMobile::endPress()
{
    m_holdTimer.stop();
    setItemDown(false);
    calendar().setIsSwipeNavigationPossible(true);
}

} // namespace Calendar
