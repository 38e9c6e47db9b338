#pragma once

#include "platform/Timer.h"

#include <QQuickItem>

/// Waits for a pause in the typing. Taken out of its window, it drops the search that it was waiting for.
class SearchDelay : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SearchDelay(QQuickItem *parent = nullptr);

    Q_INVOKABLE void restart(int milliseconds);

signals:
    void elapsed();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    Timer m_timer;
};
