/*
 * Ignores repeated calls to show or hide, so signal and hook run once per change.
 */
#include "views/Screen.h"

void Screen::show()
{
    if (std::exchange(m_shown, true))
        return;
    emit shownChanged();
    commitFocusedField();
    onShown();
}

void Screen::hide()
{
    if (!std::exchange(m_shown, false))
        return;
    emit shownChanged();
    onHidden();
}
