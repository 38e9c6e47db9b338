#pragma once

#include "views/BaseView.h"
#include "views/DialogView.h"
#include "views/StripAction.h"

struct ViewRoute
{
    struct Strip
    {
        StripState state = StripState::HIDDEN;
        void (*editHandler)(BaseView &, StripAction) = nullptr;
    };

    SystemEvent::ViewId id;
    const char *name; ///< The objectName of the form.
    const QMetaObject *type;
    std::unique_ptr<BaseView> (*create)();
    Strip strip;

    /// If set, the view is created behind the busy overlay and activated when it emits this on the model.
    void (EventBus::*completionEvent)();
};

struct DialogRoute
{
    SystemEvent::DialogId id;
    const char *name; ///< The objectName of the form.
    QStringView statusText;
    std::unique_ptr<DialogView> (*create)();
    void (*setRequest)(DialogView &, const SystemEvent::ContentDialog &);
};

/// The table of all screens.
namespace Routes {

const ViewRoute *find(SystemEvent::ViewId id);
const DialogRoute *find(SystemEvent::DialogId id);

} // namespace Routes
