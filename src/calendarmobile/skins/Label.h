#pragma once

#include "calendarmobile/skins/CalendarStyle.h"

#include <QFontMetricsF>
#include <QQuickPaintedItem>

#include <functional>

namespace Calendar {

/// Plain text in an item that is no taller than the text needs. It takes no touches.
class Label : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QStringList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(bool truncated READ isTruncated NOTIFY linesChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment NOTIFY linesChanged)

public:
    Label(const QString &name, QQuickItem *parent);

    const QString &text() const { return m_text; }
    void setText(const QString &text, const TextStyle &style);

    /// What the box shows, line by line. Where the text does not fit, the last line ends in an ellipsis.
    const QStringList &lines() const { return m_lines; }
    bool isTruncated() const { return m_truncated; }
    Qt::Alignment alignment() const { return m_alignment; }

    /// As wide as the text and as high as a digit.
    QSizeF preferredSize() const;
    static QSizeF preferredSize(const QString &text, const TextStyle &style);

    /// One line, aligned within the box and shortened to its width.
    void placeLine(const QRectF &box, Qt::Alignment alignment);

    /// The box itself, from its top left, wrapped between words over the whole lines that it has room for (a
    /// box lower than a line shows as much of one as fits); only a word wider than a line is broken, with a
    /// hyphen.
    void placeLines(const QRectF &box);

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void linesChanged();

private:
    void breakIntoLines();
    void placeAt(const QRectF &rect, int lineCount, Qt::Alignment alignment);

    static QFont fontOf(const TextStyle &style);
    static QSizeF sizeOf(const QString &text, const QFontMetricsF &metrics);

    using LineFits = std::function<bool(const QString &line)>;
    /// The end of the whole words from the start that fit on a line, or the start when the first does not.
    static qsizetype wholeWordsEnd(const QString &text, qsizetype start, const LineFits &fits);
    /// The end of the letters of a word too wide for a line that fit on it before a hyphen.
    static qsizetype brokenWordEnd(const QString &text, qsizetype start, const LineFits &fits);

    QString m_text;
    TextStyle m_style;
    QFont m_font;
    int m_lineHeight = 1;
    int m_lineCount = 1;
    Qt::Alignment m_alignment;
    QStringList m_lines;
    bool m_truncated = false;
};

} // namespace Calendar
