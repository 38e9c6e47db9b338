#include "calendarmobile/skins/Label.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace Calendar {

namespace {

constexpr int mostLines = 12;

} // namespace

Label::Label(const QString &name, QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(name);

    // Smoothing would blur the text wherever its parent stands between two pixels.
    setSmooth(false);
}

void Label::setText(const QString &text, const TextStyle &style)
{
    if (style != m_style) {
        m_style = style;
        m_font = fontOf(style);
        m_lineHeight = QFontMetrics(m_font).height();
        update();
    }
    if (text != m_text) {
        m_text = text;
        update();
        emit textChanged();
    }
    breakIntoLines();
}

QSizeF Label::preferredSize() const
{
    return sizeOf(m_text, QFontMetricsF(m_font));
}

QSizeF Label::preferredSize(const QString &text, const TextStyle &style)
{
    return sizeOf(text, QFontMetricsF(fontOf(style)));
}

QSizeF Label::sizeOf(const QString &text, const QFontMetricsF &metrics)
{
    return {std::ceil(metrics.horizontalAdvance(text)) + 1, metrics.capHeight()};
}

QFont Label::fontOf(const TextStyle &style)
{
    // No family is the application's font, not the system's.
    QFont font(style.fontFamily.isEmpty() ? QGuiApplication::font().family() : style.fontFamily);
    font.setPixelSize(style.fontSize);
    font.setBold(style.bold);
    return font;
}

void Label::placeLine(const QRectF &box, Qt::Alignment alignment)
{
    const qreal top = alignment & Qt::AlignVCenter ? box.center().y() - m_lineHeight / 2.0 : box.top();
    placeAt({box.left(), top, box.width(), qreal(m_lineHeight)}, 1, alignment & Qt::AlignHorizontal_Mask);
}

void Label::placeLines(const QRectF &box)
{
    // The label keeps to its box: one lower than a line shows the top of one, which it cuts off.
    const int lineCount = std::clamp(int(box.height() / m_lineHeight), 1, mostLines);
    placeAt(box, lineCount, Qt::AlignLeft);
}

void Label::placeAt(const QRectF &rect, int lineCount, Qt::Alignment alignment)
{
    m_lineCount = lineCount;
    m_alignment = alignment;
    setPosition(rect.topLeft().toPoint());
    setSize(QSizeF(std::max(0.0, std::floor(rect.width())), rect.height()));
    breakIntoLines();
}

// The lines are broken here rather than while painting, so that what the box shows can be asked for.
void Label::breakIntoLines()
{
    const QString text = m_text.simplified();
    const QFontMetricsF metrics(m_font);
    const qreal lineWidth = width();
    const auto fits = [&](const QString &line) { return metrics.horizontalAdvance(line) <= lineWidth; };
    QStringList lines;
    bool truncated = false;

    qsizetype start = 0;
    while (start < text.size() && lines.size() < m_lineCount) {
        if (lines.size() < m_lineCount - 1) {
            if (const qsizetype end = wholeWordsEnd(text, start, fits); end > start) {
                lines << text.mid(start, end - start).trimmed();
                start = end;
                continue;
            }
            if (const qsizetype end = brokenWordEnd(text, start, fits); end > start) {
                lines << text.mid(start, end - start) + u'-';
                start = end;
                continue;
            }
        }
        // The last line, and one whose first letter is wider than the box, ends the text. However few
        // letters the box holds, a cut text ends in an ellipsis; one too narrow even for that shows nothing
        // rather than a part of a letter.
        const QString rest = text.mid(start);
        QString shown = metrics.elidedText(rest, Qt::ElideRight, lineWidth);
        truncated = shown != rest;
        if (truncated && shown.size() > 1)
            shown = QStringView(shown).chopped(1).trimmed().toString() + u'…';
        if (!shown.isEmpty())
            lines << shown;
        break;
    }

    if (lines != m_lines || truncated != m_truncated) {
        m_lines = lines;
        m_truncated = truncated;
        update();
        emit linesChanged();
    }
}

qsizetype Label::wholeWordsEnd(const QString &text, qsizetype start, const LineFits &fits)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(start);
    qsizetype end = start;
    for (qsizetype next = breaks.toNextBoundary(); next > start; next = breaks.toNextBoundary()) {
        if (!fits(text.mid(start, next - start).trimmed()))
            break;
        end = next;
    }
    return end;
}

qsizetype Label::brokenWordEnd(const QString &text, qsizetype start, const LineFits &fits)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(start);
    qsizetype end = start;
    for (qsizetype next = letters.toNextBoundary(); next > start && next < text.size();
         next = letters.toNextBoundary()) {
        if (!fits(text.mid(start, next - start) + u'-'))
            break;
        end = next;
    }
    return end;
}

void Label::paint(QPainter *painter)
{
    painter->setFont(m_font);
    painter->setPen(m_style.color);
    for (int index = 0; index < m_lines.size(); ++index) {
        painter->drawText(QRectF(0, index * m_lineHeight, width(), m_lineHeight),
                          int(m_alignment) | Qt::TextSingleLine, m_lines[index]);
    }
}

} // namespace Calendar
