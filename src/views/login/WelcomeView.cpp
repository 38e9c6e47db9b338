/*
 * Switches the screen between registering and logging in, and sends either one to the server when
 * online or checks it against the stored data when offline. The state comes from the requested
 * view in setRequest(), and from the configuration when init() finds a known practice. The splash
 * screen is closed after init(), even if that returned early.
 */
#include "views/login/WelcomeView.h"

#include "services/LoginMessages.h"
#include "services/ServiceManager.h"
#include "utils/PendingChanges.h"
#include "views/login/Account.h"

using namespace Qt::StringLiterals;

namespace {

QString goOnlineToLogIn()
{
    return u"Es liegen keine lokalen Basisdaten vor. Bitte gehen Sie online und führen Sie eine Anmeldung durch."_s;
}

} // namespace

void WelcomeView::setRequest(const SystemEvent::ChangeView &request)
{
    setState(request.view == Model::LOGIN_VIEW ? STATE_LOGIN : STATE_REGISTER);
}

void WelcomeView::creationComplete()
{
    init();
    emit m_model.eventCloseSplashScreen();
}

// Offline, only the ID that is already stored leads on to the login. The test for an empty field
// keeps it from matching a device that has no ID yet.
void WelcomeView::registerDevice()
{
    commitFocusedField();
    const QString typed = guid->text().trimmed();
    if (m_model.isOnline() && typed.isEmpty()) {
        m_model.alert.addHelpAlert(u"Registrierung"_s, u"Bitte geben Sie eine Datenbank ID ein."_s);
    } else if (m_model.isOnline()) {
        ServiceManager::getInstance()->registerOffice(typed);
    } else if (!typed.isEmpty() && typed == m_model.configuration->guid) {
        emit m_model.eventChangeView({Model::LOGIN_VIEW});
    } else {
        m_model.alert.addShowAlert(
            u"Registrierung fehlgeschlagen"_s,
            u"Es liegen keine lokalen Basisdaten vor. Bitte gehen Sie online und führen Sie eine Registrierung durch."_s);
    }
}

void WelcomeView::logIn()
{
    commitFocusedField();
    if (m_model.isOnline())
        ServiceManager::getInstance()->loginMedic(user->text(), password->text(), m_autoLogin);
    else
        Account::logInOffline(user->text(), password->text(), m_autoLogin);
}

void WelcomeView::registerAnew()
{
    // Brings synchronizeData up to date first, since the check below relies on it.
    WendrixUtils::getSynchronizeData();
    if (!m_model.synchronizeData.source().empty()) {
        m_model.alert.addShowAlert(
            u"Datensynchronisierung erforderlich"_s,
            u"Die Neuregistrierung ist erst nach einer Datensynchronisation möglich. Auf dem Device befinden sich noch Änderungen, die synchronisiert werden müssen."_s);
        return;
    }
    Account::registerAnew([this] {
        user->setText({});
        password->setText({});
    });
}

void WelcomeView::onHidden()
{
    // Else the next person at the device would log in with one tap.
    password->setText({});
}

void WelcomeView::init()
{
    const ConfigurationVO &stored = *m_model.configuration;
    const bool knowsPractice = !stored.guid.trimmed().isEmpty();
    // With neither a practice nor a connection there is nothing to offer, so the menu stays away
    // and the user name and automatic login are not filled in.
    if (!knowsPractice && !m_model.isOnline()) {
        m_model.alert.addShowAlert(u"Keine Onlineverbindung"_s, goOnlineToLogIn());
        return;
    }
    if (!m_model.platform.settings.value(Model::KEY_INITIAL_LOGIN).isValid())
        m_slideMenu.slideIn();
    if (knowsPractice)
        chooseStateForKnownPractice();

    user->setText(stored.user);
    m_autoLogin = stored.autoLogin;
    emit autoLoginChanged();
}

// The disabled medic is tested first, because a login may be stored for them too, and the second
// case would then open the login without the message. If somebody is logged in already, the last
// case leaves the state as it is.
void WelcomeView::chooseStateForKnownPractice()
{
    if (!m_model.isOnline() && Account::isStoredMedicDisabled()) {
        setState(STATE_LOGIN);
        LoginMessages::medicDisabled();
    } else if (m_model.isOnline() || Account::hasStoredLogin()) {
        setState(STATE_LOGIN);
    } else if (!m_model.applicationLoggedIn) {
        setState(STATE_REGISTER);
        m_model.alert.addShowAlert(u"Kein Login möglich"_s, goOnlineToLogIn());
    }
}

void WelcomeView::setState(State state)
{
    // m_state holds the new value before the signal goes out, and setting the same state again
    // sends none.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}
