#pragma once

#include "views/Screen.h"

/// A module view: one of the screens between which the navigation bar switches.
class BaseView : public Screen
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Comes with every request for the view, before it is activated and, the first time, before
    /// creationComplete().
    virtual void setRequest(const SystemEvent::ChangeView &) { }

    /// Comes once, when the form exists.
    virtual void creationComplete() { }

    /// Hides the view and shows it again: onHidden() and onShown() run at every activation, the first
    /// included.
    void activate()
    {
        isShown() ? hide() : onHidden();
        show();
    }
};
