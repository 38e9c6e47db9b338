#pragma once

#include "views/Screen.h"

/// A content dialog: it covers the module view until it closes itself.
///
/// A subclass names its payload as `using Request = SystemEvent::...;` and takes it in
/// `void setRequest(const Request &)`, which comes before every showing.
class DialogView : public Screen
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void close() { hide(); }

    /// Closes it as its cancel button does, for the view beneath has changed.
    virtual void dismiss() { close(); }
};
