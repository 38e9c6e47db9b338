#include "views/controls/ButtonFlow.h"

ButtonFlow::ButtonFlow(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::spacingChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::squeezeChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::stretchChanged, this, &QQuickItem::polish);
}

void ButtonFlow::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemChildAddedChange) {
        for (const auto signal : {&QQuickItem::visibleChanged, &QQuickItem::implicitWidthChanged,
                                  &QQuickItem::implicitHeightChanged})
            connect(data.item, signal, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        data.item->disconnect(this);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void ButtonFlow::updatePolish()
{
    const QList<Line> lines = breakIntoLines();
    const bool fill = m_stretch || lines.size() > 1;
    qreal y = 0;
    for (const Line &line : lines) {
        const qreal spare = width() - naturalWidth(line);
        const qreal extra = fill || spare < 0 ? std::floor(spare / line.size()) : 0;
        qreal x = spare - extra * line.size();
        qreal lineHeight = 0;
        for (QQuickItem *button : line) {
            button->setPosition({x, y});
            button->setWidth(std::ceil(button->implicitWidth()) + extra);
            x += button->width() + m_spacing;
            lineHeight = std::max(lineHeight, button->height());
        }
        y += lineHeight + m_spacing;
    }
    setImplicitHeight(std::max<qreal>(0, y - m_spacing));
}

QList<ButtonFlow::Line> ButtonFlow::breakIntoLines() const
{
    QList<Line> lines;
    for (QQuickItem *child : childItems()) {
        // A Repeater is a child too, one without a size.
        if (!child->isVisible() || child->implicitWidth() <= 0)
            continue;
        if (lines.isEmpty() || !fits(lines.last() + Line{child}))
            lines.emplace_back();
        lines.last() << child;
    }
    return lines;
}

bool ButtonFlow::fits(const Line &line) const
{
    return naturalWidth(line) - m_squeeze * line.size() <= width();
}

qreal ButtonFlow::naturalWidth(const Line &line) const
{
    qreal sum = -m_spacing;
    for (const QQuickItem *button : line)
        sum += std::ceil(button->implicitWidth()) + m_spacing;
    return sum;
}
