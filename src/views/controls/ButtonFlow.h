#pragma once

#include <QQuickItem>

/// Lays its visible children out in a line at the right edge. When they do not fit, or with `stretch`, they
/// wrap and fill each line.
class ButtonFlow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(bool stretch MEMBER m_stretch NOTIFY stretchChanged)

public:
    explicit ButtonFlow(QQuickItem *parent = nullptr);

signals:
    void spacingChanged();
    void stretchChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    using Line = QList<QQuickItem *>;

    QList<Line> breakIntoLines() const;
    qreal naturalWidth(const Line &line) const;

    int m_spacing = 0;
    bool m_stretch = false;
};
