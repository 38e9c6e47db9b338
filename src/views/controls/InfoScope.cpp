/*
 * Passes a shared mode's changes on as its own signal, to items that find their scope through
 * around().
 */
#include "views/controls/InfoScope.h"

InfoScope::InfoScope(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

InfoScope *InfoScope::around(const QQuickItem &item)
{
    for (QQuickItem *ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (auto *scope = qobject_cast<InfoScope *>(ancestor))
            return scope;
    }
    return nullptr;
}

void InfoScope::setInfoMode(InfoMode *mode)
{
    if (m_mode == mode)
        return;
    // Otherwise the old mode's changes would still emit showInfoChanged() here.
    if (m_mode)
        m_mode->disconnect(this);
    m_mode = mode;
    if (mode)
        connect(mode, &InfoMode::activeChanged, this, &InfoScope::showInfoChanged);
    emit infoModeChanged();
    // The new mode may differ in state from the old.
    emit showInfoChanged();
}

void InfoScope::closeInfo()
{
    if (m_mode)
        m_mode->close();
}
