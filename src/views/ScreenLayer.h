#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

class Screen;

/// Holds the forms of screens and follows their showing and hiding. The one shown last lies on top and alone
/// takes input.
class ScreenLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool justUncovered READ isJustUncovered NOTIFY justUncoveredChanged)
    Q_PROPERTY(bool occupied READ isOccupied NOTIFY occupiedChanged)

public:
    explicit ScreenLayer(QQuickItem *parent = nullptr);

    /// Creates the screen's form, hidden, and hands it the screen as its property `role`.
    void addForm(Screen &screen, const QString &role, const QString &name);

    /// Whether any of its screens is shown.
    bool isOccupied() const { return !m_shown.isEmpty(); }

    /// True for a moment after a screen has closed over another. Taps must wait meanwhile: the second half of
    /// a double tap on "Abbrechen" would cancel that one too, with all that was entered in it.
    bool isJustUncovered() const { return m_uncovered.isActive(); }

signals:
    void justUncoveredChanged();
    void occupiedChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setShown(QQuickItem *form, bool shown);

    QList<QQuickItem *> m_shown;
    Timer m_uncovered;
};
