#pragma once

#include <QQuickItem>

/// Lays its visible children out in a line at the right edge. When they do not fit, or with `stretch`, they
/// wrap and fill each line. Without `wrap` they stay in one line and get narrower: each down to its
/// `minimumWidth` if it has one, plus an equal share of the room beyond those, and all alike where even the
/// minimums are too wide.
class ButtonFlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int spacing MEMBER m_spacing NOTIFY spacingChanged)
    /// How much narrower each button may get before one moves to the next line.
    Q_PROPERTY(qreal squeeze MEMBER m_squeeze NOTIFY squeezeChanged)
    Q_PROPERTY(bool stretch MEMBER m_stretch NOTIFY stretchChanged)
    Q_PROPERTY(bool wrap MEMBER m_wrap NOTIFY wrapChanged)

public:
    explicit ButtonFlow(QQuickItem *parent = nullptr);

signals:
    void spacingChanged();
    void squeezeChanged();
    void stretchChanged();
    void wrapChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    using Line = QList<QQuickItem *>;

    QList<Line> breakIntoLines() const;
    bool fits(const Line &line) const;
    qreal naturalWidth(const Line &line) const;
    QList<qreal> widths(const Line &line, bool fill) const;

    int m_spacing = 0;
    qreal m_squeeze = 0;
    bool m_stretch = false;
    bool m_wrap = true;
};
