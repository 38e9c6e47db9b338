#include "views/controls/ButtonFlow.h"

#include <numeric>

ButtonFlow::ButtonFlow(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::spacingChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::squeezeChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::stretchChanged, this, &QQuickItem::polish);
    connect(this, &ButtonFlow::wrapChanged, this, &QQuickItem::polish);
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

namespace {

qreal minimumWidth(const QQuickItem *button)
{
    const QVariant minimum = button->property("minimumWidth");
    const qreal natural = std::ceil(button->implicitWidth());
    return minimum.isValid() ? std::min(std::ceil(minimum.toReal()), natural) : natural;
}

} // namespace

void ButtonFlow::updatePolish()
{
    const QList<Line> lines = breakIntoLines();
    const bool fill = m_stretch || lines.size() > 1;
    qreal y = 0;
    for (const Line &line : lines) {
        const QList<qreal> lineWidths = widths(line, fill);
        const qreal used =
            std::accumulate(lineWidths.begin(), lineWidths.end(), qreal(m_spacing) * (line.size() - 1));
        qreal x = std::max<qreal>(0, width() - used);
        qreal lineHeight = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            QQuickItem *button = line[i];
            button->setPosition({x, y});
            button->setWidth(lineWidths[i]);
            x += button->width() + m_spacing;
            lineHeight = std::max(lineHeight, button->height());
        }
        y += lineHeight + m_spacing;
    }
    setImplicitHeight(std::max<qreal>(0, y - m_spacing));
}

QList<qreal> ButtonFlow::widths(const Line &line, bool fill) const
{
    const qreal available = width() - m_spacing * (line.size() - 1);
    const qreal spare = width() - naturalWidth(line);
    QList<qreal> result;
    if (spare >= 0 || m_wrap) {
        // A line that wraps may be too wide by its squeeze, or hold a single button wider than the flow.
        const qreal extra = fill || spare < 0 ? std::floor(spare / line.size()) : 0;
        for (const QQuickItem *button : line)
            result << std::ceil(button->implicitWidth()) + extra;
        return result;
    }
    qreal minimum = 0;
    for (const QQuickItem *button : line)
        minimum += minimumWidth(button);
    // Each gets the same share of the room beyond the minimums, so that all keep the same padding. Where even
    // the minimums are too wide, all shrink alike.
    const qreal extra = std::max<qreal>(0, available - minimum) / line.size();
    const qreal scale = minimum > available ? available / minimum : 1;
    for (const QQuickItem *button : line)
        result << std::floor((minimumWidth(button) + extra) * scale);
    return result;
}

QList<ButtonFlow::Line> ButtonFlow::breakIntoLines() const
{
    QList<Line> lines;
    for (QQuickItem *child : childItems()) {
        // A Repeater is a child too, one without a size.
        if (!child->isVisible() || child->implicitWidth() <= 0)
            continue;
        if (lines.isEmpty() || (m_wrap && !fits(lines.last() + Line{child})))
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
