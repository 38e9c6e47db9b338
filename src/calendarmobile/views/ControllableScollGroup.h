#pragma once

#include <QQuickItem>

class QQmlEngine;

namespace Calendar {

/// Scrolls the hour column and the hour grid: by finger, or in steps while the finger is busy at an edge.
class ControllableScollGroup : public QQuickItem
{
    Q_OBJECT

public:
    ControllableScollGroup(QQmlEngine &engine, QQuickItem *parent);

    /// The parent of what scrolls.
    QQuickItem *content() const;
    void setContentHeight(qreal height);
    qreal maximumScrollPosition() const;

    qreal verticalScrollPosition() const;

    /// After a step() it refuses positions against the step's direction and jumps of more than 100 pixels,
    /// until the next setScrollEnabled().
    void setVerticalScrollPosition(qreal position);

    /// Scrolls down, or up for a negative distance, as far as the content reaches.
    void step(qreal distance);

    void setScrollEnabled(bool enabled);

private:
    void scrollTo(qreal position);

    QQuickItem *m_flickable;
    qreal m_lastStep = 0;
};

} // namespace Calendar
