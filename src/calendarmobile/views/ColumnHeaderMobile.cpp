/*
 * Paints one column's label centred on a tinted, outlined box. The label and both colours are
 * fixed at construction, while the border and the opacity are read from the style at draw().
 */
#include "calendarmobile/views/ColumnHeaderMobile.h"

#include "calendarmobile/skins/Label.h"

using namespace Qt::StringLiterals;

namespace Calendar {

ColumnHeaderMobile::ColumnHeaderMobile(GVCalendarMobile &calendar, ColumnHeaderData data, QQuickItem *parent)
    : TouchArea(calendar, u"columnHeader"_s, parent)
    , m_data(std::move(data))
    , m_columnLabel(new Label(u"columnLabel"_s, this))
{
    setAccessibleName(m_data.label);
}

void ColumnHeaderMobile::refresh(const QRectF &rect)
{
    place(rect);
    TextStyle text = style().columnHeader.text;
    // Changed on a copy, so the shared style keeps its own text colour.
    text.color = m_data.fontColor;
    m_columnLabel->setText(m_data.label, text);
    m_columnLabel->placeLine(boundingRect(), Qt::AlignCenter);
}

void ColumnHeaderMobile::draw(Drawing &drawing) const
{
    drawing.fill(boundingRect(), withAlpha(m_data.backgroundColor, style().columnHeader.backgroundAlpha));
    drawing.outline(boundingRect(), style().columnHeader.border.opaque());
}

} // namespace Calendar
