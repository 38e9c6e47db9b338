#pragma once

#include "model/Model.h"

#include <QtQml/qqmlregistration.h>

/// The twelve module buttons. As many as fit stand in the bar, the others in its call-out.
class NavigationBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main view owns it")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY activeChanged)
    Q_PROPERTY(int activeIndex MEMBER m_activeIndex NOTIFY activeChanged)
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
    Q_PROPERTY(int barCount MEMBER m_barCount NOTIFY barCountChanged)
    Q_PROPERTY(bool calloutOpen MEMBER m_calloutOpen NOTIFY calloutOpenChanged)

public:
    NavigationBar();

    /// Marks the button of the view on screen.
    void showNavigation(SystemEvent::ViewId activeView);
    void hideNavigation();

    /// For each button its `name`, `calloutName`, `label` and `icon`.
    static QVariantList buttons();

    Q_INVOKABLE void clickHandler(int index);

signals:
    void activeChanged();
    void barCountChanged();
    void calloutOpenChanged();

private:
    void refreshNavigationBar();
    void closeCallout();

    Model &m_model = *Model::getInstance();
    bool m_shown = false;
    int m_activeIndex = -1;
    int m_barCount = 0;
    bool m_calloutOpen = false;
};
