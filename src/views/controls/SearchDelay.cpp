/*
 * Runs a timer on the model's clock that ends in elapsed(), and stops it when the item's window
 * becomes null, not when it changes to another.
 */
#include "views/controls/SearchDelay.h"

#include "model/Model.h"

SearchDelay::SearchDelay(QQuickItem *parent)
    : QQuickItem(parent)
    , m_timer(Model::getInstance()->clock())
{
}

void SearchDelay::restart(int milliseconds)
{
    m_timer.start(Clock::Duration(milliseconds), [this] { emit elapsed(); });
}

void SearchDelay::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange && !data.window)
        m_timer.stop();
    QQuickItem::itemChange(change, data);
}
