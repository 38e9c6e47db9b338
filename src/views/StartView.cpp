/*
 * Serves the requests on the event bus by creating, reusing and switching screens. A view request
 * runs through changeView(), openView() and activate(), with completeView() adding the form the
 * first time. A dialog request runs through showContentDialog() and, the first time,
 * createDialog(). Slow creation is deferred behind the busy overlay, so requests can arrive while
 * a screen is half built; the slots record how far it has got. The layers given to start() must be
 * set before a screen is opened.
 */
#include "views/StartView.h"

#include "utils/DelayManager.h"
#include "utils/DeviceDPI.h"
#include "views/login/Account.h"

using namespace Qt::StringLiterals;

StartView::StartView()
{
    connect(&m_editDialog, &EditSlideInDialog::actionTapped, this, &StartView::passAction);
}

void StartView::start(ScreenLayer &contentView, ScreenLayer &dialogGroup)
{
    m_contentView = &contentView;
    m_dialogGroup = &dialogGroup;
    connect(&m_model, &Model::eventChangeView, this, &StartView::changeView);
    connect(&m_model, &Model::eventShowContentDialog, this, &StartView::showContentDialog);
    if (DeviceDPI::hasNotch(m_model.platform.device)) {
        connect(&m_model, &Model::eventOrientationChanged, this, &StartView::setPaddings);
        // The signal reports later changes, so the first paddings are taken from the window's
        // proportions. Without a notch they stay zero.
        setPaddings(m_model.applicationWidth > m_model.applicationHeight ? Qt::LandscapeOrientation
                                                                         : Qt::PortraitOrientation);
    }
    m_model.applicationStarted = true;

    // Without a request the welcome screen chooses its state itself.
    openView(*Routes::find(m_model.configuration->loggedIn ? Model::CUSTOMER_VIEW : Model::REGISTER_VIEW),
             std::nullopt);
}

void StartView::changeView(const SystemEvent::ChangeView &request)
{
    if (const ViewRoute *route = Routes::find(request.view)) {
        // Counted before the new view opens, so that a dialog still being created for the old one
        // can tell that it is outdated.
        ++m_viewChanges;
        dismissDialogs();
        openView(*route, request);
    }
    if (request.view == Model::LOGIN_VIEW)
        Account::askForConsentIfMissing();
}

void StartView::openView(const ViewRoute &route, const std::optional<SystemEvent::ChangeView> &request)
{
    // The slot is keyed by class, not by view id, and is created empty on first access.
    ViewSlot &slot = m_views[route.type];
    const bool isNew = !slot.view;
    if (isNew)
        slot.view = route.create();
    if (request)
        slot.view->setRequest(*request);

    if (isNew && route.completionEvent) {
        // The overlay stays up from here until the completion event has activated the view.
        const BusyCall busy = m_model.busy.begin();
        const auto completed = [this, &route, busy] {
            activate(route);
            busy.release();
        };
        // Connected before the creation is scheduled, so the event can't be missed. Being
        // single-shot, the handler doesn't run again when the model emits the event later.
        connect(&m_model, route.completionEvent, this, completed, Qt::SingleShotConnection);
        DelayManager::callLater(this, [this, &route] { completeView(route); });
        return;
    }
    if (isNew)
        completeView(route);
    // False if a second request comes while the view is still being built. It has then replaced
    // the first request above, and the completion handler does the activation.
    if (slot.complete)
        activate(route);
}

void StartView::completeView(const ViewRoute &route)
{
    ViewSlot &slot = m_views[route.type];
    m_contentView->addForm(*slot.view, u"view"_s, QString::fromLatin1(route.name));
    slot.complete = true;
    slot.view->creationComplete();
}

void StartView::activate(const ViewRoute &route)
{
    const ViewRoute *previous = std::exchange(m_activeRoute, &route);
    m_editDialog.setState(route.strip.state);
    if (route.id == Model::LOGIN_VIEW || route.id == Model::REGISTER_VIEW)
        m_navigationBar.hideNavigation();
    else
        m_navigationBar.showNavigation(route.id);

    // Compared by type, because two routes can share a view: going from REGISTER_VIEW to
    // LOGIN_VIEW must not hide the welcome screen that is being activated.
    if (previous && previous->type != route.type)
        m_views[previous->type].view->hide();
    m_views[route.type].view->activate();
}

// A dialog works on the records of the view beneath it. Left open over another view, as when an alert's
// answer changes the view, it would store into records that a synchronisation may have changed or taken away.
void StartView::dismissDialogs()
{
    // Collected first and checked again below, since dismissing one dialog may have closed
    // another.
    std::vector<DialogView *> shown;
    for (const auto &[id, slot] : m_dialogs) {
        if (slot.dialog && slot.dialog->isShown())
            shown.push_back(slot.dialog.get());
    }
    for (DialogView *dialog : shown) {
        if (dialog->isShown())
            dialog->dismiss();
    }
}

void StartView::passAction(StripAction action)
{
    // No route is active before the first view, and views without a strip have no handler; the tap
    // is then dropped.
    if (m_activeRoute && m_activeRoute->strip.editHandler)
        m_activeRoute->strip.editHandler(*m_views[m_activeRoute->type].view, action);
}

void StartView::showContentDialog(const SystemEvent::ContentDialog &request)
{
    const DialogRoute *route =
        Routes::find(std::visit([](const auto &payload) { return payload.dialog; }, request));
    if (!route)
        return;

    DialogSlot &slot = m_dialogs[route->id];
    if (slot.dialog) {
        // A dialog that is already open gets the new request too, although show() then does
        // nothing.
        route->setRequest(*slot.dialog, request);
        // The newest request replaces a waiting one, but only the first starts the creation. Two
        // quick requests thus give one dialog, filled with the second.
        slot.dialog->show();
    } else if (!std::exchange(slot.waitingRequest, request)) {
        slot.requestedInView = m_viewChanges;
        const BusyCall busy = m_model.busy.begin();
        WendrixUtils::showSplashScreen(route->statusText.toString(), this,
                                       [this, route, busy] { createDialog(*route, busy); });
    }
}

void StartView::createDialog(const DialogRoute &route, const BusyCall &busy)
{
    DialogSlot &slot = m_dialogs[route.id];
    slot.dialog = route.create();
    m_dialogGroup->addForm(*slot.dialog, u"dialog"_s, QString::fromLatin1(route.name));
    // Empties the waiting request, which showContentDialog() has set before scheduling this.
    route.setRequest(*slot.dialog, *std::exchange(slot.waitingRequest, std::nullopt));

    // One that was asked for under another view stays hidden.
    DelayManager::call(this, [this, &slot, busy] {
        busy.release();
        // If asked for at count 3 and the count is now 4, the dialog isn't shown, but it is kept
        // for the next request.
        if (slot.requestedInView == m_viewChanges)
            slot.dialog->show();
    });
}

void StartView::setPaddings(Qt::ScreenOrientation orientation)
{
    // With a formPadding of 10, the notch side gets 74 and the opposite side 66.
    const int notch = m_model.metrics.formPadding + 64;
    const int opposite = m_model.metrics.formPadding + 56;
    switch (orientation) {
    case Qt::PortraitOrientation:
        // QMargins takes left, top, right, bottom, so here the notch is at the top.
        m_paddings = {0, notch, 0, opposite};
        break;
    case Qt::InvertedPortraitOrientation:
        m_paddings = {0, opposite, 0, notch};
        break;
    case Qt::LandscapeOrientation:
        m_paddings = {opposite, 0, notch, 0};
        break;
    case Qt::InvertedLandscapeOrientation:
        m_paddings = {notch, 0, opposite, 0};
        break;
    case Qt::PrimaryOrientation:
        // Names no actual direction, so the paddings stay as they are.
        return;
    }
    emit paddingsChanged();
}
