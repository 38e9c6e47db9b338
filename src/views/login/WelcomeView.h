/*
 * Gives QML the form of the welcome screen: the text fields, the state that selects between its
 * two halves, and the slide menu. QML fills the fields and calls the invokable methods, which read
 * them from here.
 */
#pragma once

#include "views/BaseView.h"
#include "views/controls/FieldText.h"
#include "views/login/SlideMenu.h"

/// The screen that stands while nobody is logged in: it registers the device, or logs a veterinarian in.
class WelcomeView : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state MEMBER m_state NOTIFY stateChanged)
    Q_PROPERTY(FieldText *guid MEMBER guid CONSTANT)
    Q_PROPERTY(FieldText *user MEMBER user CONSTANT)
    Q_PROPERTY(FieldText *password MEMBER password CONSTANT)
    Q_PROPERTY(bool autoLogin MEMBER m_autoLogin NOTIFY autoLoginChanged)
    Q_PROPERTY(SlideMenu *slideMenu READ slideMenu CONSTANT)

public:
    enum State { STATE_REGISTER, STATE_LOGIN };
    Q_ENUM(State)

    void setRequest(const SystemEvent::ChangeView &request) override;
    void creationComplete() override;

    SlideMenu *slideMenu() { return &m_slideMenu; }

    Q_INVOKABLE void registerDevice();
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void registerAnew();

    // The fields are created once and belong to the view, so their properties can be CONSTANT; it
    // is their texts that change.
    FieldText *const guid = new FieldText(this);
    FieldText *const user = new FieldText(this);
    FieldText *const password = new FieldText(this);

signals:
    void stateChanged();
    void autoLoginChanged();

private:
    void onHidden() override;
    void init();
    void chooseStateForKnownPractice();
    void setState(State state);

    SlideMenu m_slideMenu;
    State m_state = STATE_REGISTER;
    // Loaded from the configuration by init(), open to QML for changes, and passed on by logIn().
    bool m_autoLogin = false;
};
