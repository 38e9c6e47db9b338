#pragma once

#include "views/EditSlideInDialog.h"
#include "views/NavigationBar.h"
#include "views/Routes.h"
#include "views/ScreenLayer.h"

#include <QMargins>

#include <map>

/// The main view. It alone creates the module views and content dialogs, each on its first request on the
/// event bus, keeps them for the run, and hands them the requests and the action strip's taps.
class StartView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application object owns it")
    Q_PROPERTY(NavigationBar *navigationBar READ navigationBar CONSTANT)
    Q_PROPERTY(EditSlideInDialog *editDialog READ editDialog CONSTANT)
    Q_PROPERTY(int topPadding READ topPadding NOTIFY paddingsChanged)
    Q_PROPERTY(int bottomPadding READ bottomPadding NOTIFY paddingsChanged)
    Q_PROPERTY(int leftPadding READ leftPadding NOTIFY paddingsChanged)
    Q_PROPERTY(int rightPadding READ rightPadding NOTIFY paddingsChanged)

public:
    StartView();

    /// Begins to serve requests, and opens the customer screen or the welcome screen.
    void start(ScreenLayer &contentView, ScreenLayer &dialogGroup);

    NavigationBar *navigationBar() { return &m_navigationBar; }
    EditSlideInDialog *editDialog() { return &m_editDialog; }

    /// A tap that no control took.
    Q_INVOKABLE void clickOutside() { emit m_model.eventClickOutside(); }

    // The safe area of a device with a notch.
    int topPadding() const { return m_paddings.top(); }
    int bottomPadding() const { return m_paddings.bottom(); }
    int leftPadding() const { return m_paddings.left(); }
    int rightPadding() const { return m_paddings.right(); }

signals:
    void paddingsChanged();

private:
    struct ViewSlot
    {
        std::unique_ptr<BaseView> view;
        bool complete = false;
    };

    struct DialogSlot
    {
        std::unique_ptr<DialogView> dialog;
        std::optional<SystemEvent::ContentDialog> waitingRequest; ///< While the dialog is being created.
        int requestedInView = 0;                                  ///< The view change that it was asked in.
    };

    void changeView(const SystemEvent::ChangeView &request);
    void openView(const ViewRoute &route, const std::optional<SystemEvent::ChangeView> &request);
    void completeView(const ViewRoute &route);
    void activate(const ViewRoute &route);
    void dismissDialogs();
    void passAction(StripAction action);

    void showContentDialog(const SystemEvent::ContentDialog &request);
    void createDialog(const DialogRoute &route, const BusyCall &busy);

    void setPaddings(Qt::ScreenOrientation orientation);

    Model &m_model = *Model::getInstance();
    NavigationBar m_navigationBar;
    EditSlideInDialog m_editDialog;
    ScreenLayer *m_contentView = nullptr;
    ScreenLayer *m_dialogGroup = nullptr;
    std::map<const QMetaObject *, ViewSlot> m_views;
    std::map<SystemEvent::DialogId, DialogSlot> m_dialogs;
    const ViewRoute *m_activeRoute = nullptr;
    int m_viewChanges = 0;
    QMargins m_paddings;
};
