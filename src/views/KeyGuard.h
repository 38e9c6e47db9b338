#pragma once

#include <QQuickItem>
#include <QQuickWindow>

/// Drops the keys that would reach anything outside the layer on top. Disabling what lies beneath would do
/// that too, but would grey it and cost a field its focus at every short save.
class KeyGuard : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *topLayer MEMBER m_topLayer NOTIFY topLayerChanged)

public:
    explicit KeyGuard(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow *window) {
            if (window)
                window->installEventFilter(this);
        });
    }

signals:
    void topLayerChanged();

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // What has been hidden keeps the focus, and would keep even Tab from getting anywhere.
        if (const QQuickItem *focused = window()->activeFocusItem();
            m_topLayer && focused && !focused->isVisible())
            m_topLayer->forceActiveFocus();

        const QQuickItem *focused = window()->activeFocusItem();
        return m_topLayer && focused && focused != m_topLayer && !m_topLayer->isAncestorOf(focused);
    }

private:
    QQuickItem *m_topLayer = nullptr;
};
