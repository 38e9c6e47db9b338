#pragma once

#include <QQuickItem>

class Screen;

/// Holds the forms of screens and follows their showing and hiding. The one shown last lies on top and alone
/// takes input.
class ScreenLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool occupied READ isOccupied NOTIFY occupiedChanged)

public:
    using QQuickItem::QQuickItem;

    /// Creates the screen's form, hidden, and hands it the screen as its property `role`.
    void addForm(Screen &screen, const QString &role, const QString &name);

    /// Whether any of its screens is shown.
    bool isOccupied() const { return !m_shown.isEmpty(); }

signals:
    void occupiedChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setShown(QQuickItem *form, bool shown);

    QList<QQuickItem *> m_shown;
};
