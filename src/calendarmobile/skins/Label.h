#pragma once

#include "calendarmobile/skins/CalendarStyle.h"

#include <QQuickPaintedItem>

namespace Calendar {

/// Plain text in an item that is no taller than the text needs. It takes no touches.
class Label : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    Label(const QString &name, QQuickItem *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text, const TextStyle &style);

    /// As wide as the text and as high as a digit.
    QSizeF preferredSize() const;

    /// One line, aligned within the box and shortened to its width.
    void placeLine(const QRectF &box, Qt::Alignment alignment);

    /// Wrapped over the whole lines that the box has room for. In a tall box a few letters wide they run
    /// downwards.
    void placeLines(const QRectF &box);

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    void fillWithLines(const QRectF &box);
    void placeAt(const QRectF &rect, int lineCount, Qt::Alignment alignment);

    QString m_text;
    TextStyle m_style;
    QFont m_font;
    int m_lineHeight = 1;
    int m_lineCount = 1;
    Qt::Alignment m_alignment;
};

} // namespace Calendar
