/*
 * Decides from what the device has stored whether the last user may come back in, and hands the
 * online login at start to the ServiceManager. The state it works on is the model's configuration
 * together with the password from the platform credentials: consent and logins write flags there,
 * and the next start reads them in logInAutomatically(). Both offline paths test for a disabled
 * medic and a missing code before they accept a login. Logging out clears loggedIn but leaves the
 * stored user and password alone, so an offline login stays possible afterwards.
 */
#include "views/login/Account.h"

#include "model/Model.h"
#include "services/LoginMessages.h"
#include "services/ServiceManager.h"
#include "utils/DelayManager.h"
#include "utils/Filters.h"
#include "utils/Items.h"

using namespace Qt::StringLiterals;

namespace Account {

namespace {

Model &model()
{
    return *Model::getInstance();
}

// A missing password becomes an empty one, which hasStoredLogin() counts as no login.
QString storedPassword()
{
    return model().platform.credentials.password().value_or(QString());
}

// False when there is no medic at all; only a medic with an empty code counts.
bool lacksMedicCode()
{
    return model().medic && model().medic->code.isEmpty();
}

void setLoggedIn(bool loggedIn)
{
    if (loggedIn) {
        WendrixUtils::resetScheduleMedicFilter();
        model().setLocalNotifications();
    }
    model().configuration->loggedIn = loggedIn;
    model().saveLocalConfiguration();
}

} // namespace

void askForConsentIfMissing()
{
    if (model().configuration->agbAccepted)
        return;
    model().alert.addAGBAlert([] {
        model().configuration->agbAccepted = true;
        model().saveLocalConfiguration();
    });
}

void logInAutomatically(std::function<void()> done)
{
    const ConfigurationVO &stored = *model().configuration;
    // One unmet condition is enough: after logOut() loggedIn is false, so the next start does not
    // log in by itself even with autoLogin still on.
    const bool wanted = stored.agbAccepted && stored.autoLogin && stored.loggedIn && !stored.guid.isEmpty()
        && hasStoredLogin();
    if (wanted && model().isOnline()) {
        // The result is dropped, since done() only has to learn that the attempt is over.
        ServiceManager::getInstance()->loginMedic(stored.user, storedPassword(), stored.autoLogin,
                                                  [done](bool) { done(); });
        return;
    }

    // The messages are for a user who expected to be logged in; otherwise the flag is cleared
    // without a word.
    if (wanted && isStoredMedicDisabled())
        LoginMessages::medicDisabled();
    else if (wanted && lacksMedicCode())
        LoginMessages::noMedicAssigned();
    setLoggedIn(wanted && !isStoredMedicDisabled() && !lacksMedicCode());
    done();
}

void logInOffline(const QString &user, const QString &password, bool autoLogin)
{
    ConfigurationVO &stored = *model().configuration;
    const QString name = user.trimmed();
    // A veterinarian who was renamed on the server is still known here under the name of the last login.
    if (isStoredMedicDisabled() && (name == stored.medic->user || name == stored.user)) {
        LoginMessages::medicDisabled();
    } else if (lacksMedicCode()) {
        LoginMessages::noMedicAssigned();
    } else if (hasStoredLogin() && name == stored.user && password.trimmed() == storedPassword()) {
        // As an online login, it goes on once the next start can rely on it; else the user has been told.
        const auto former = std::tuple(stored.autoLogin, stored.loggedIn);
        stored.autoLogin = autoLogin;
        stored.loggedIn = true;
        model().saveLocalConfiguration();
        if (!model().writeOutstandingSaves()) {
            // Takes the flags back in memory, so that after a failed write the configuration does
            // not claim a login that never went through.
            std::tie(stored.autoLogin, stored.loggedIn) = former;
            return;
        }
        setLoggedIn(true);
        emit model().eventChangeView({Model::CUSTOMER_VIEW});
    } else {
        model().alert.addShowAlert(u"Login fehlerhaft"_s,
                                   u"Der Login ist fehlgeschlagen, bitte korrigieren Sie Ihre Eingaben und "
                                   u"versuchen Sie es erneut.\n\n"
                                   "Prüfen Sie die Internetverbindung Ihres Gerätes."_s);
    }
}

void logOut()
{
    // The busy mark is taken before the splash screen is asked for and is held by the callback, so
    // it lasts until the last step of the logout.
    WendrixUtils::showSplashScreen(u"Sie werden abgemeldet"_s, &model(), [busy = model().busy.begin()] {
        emit model().eventChangeView({Model::LOGIN_VIEW});
        model().applicationLoggedIn = false;
        ServiceManager::getInstance()->stopSyncTimer();
        model().setCurrentCustomer(nullptr);
        model().setCurrentPatient(nullptr);
        model().setCurrentTreatment(nullptr);
        setLoggedIn(false);
        busy.release();
    });
}

bool hasStoredLogin()
{
    return !model().configuration->user.trimmed().isEmpty() && !storedPassword().trimmed().isEmpty();
}

bool isStoredMedicDisabled()
{
    const auto &medic = model().configuration->medic;
    return medic && medic->disabled;
}

// The wipe comes first, then the change of view, and done() last; after a no or a failed reset it
// is not called.
void registerAnew(std::function<void()> done)
{
    model().alert.addConfirmAlert(
        u"Neu registrieren"_s,
        u"Möchten Sie sich wirklich neu registrieren? Bei einer neuen Registrierung werden alle Daten auf Ihrem Gerät gelöscht!"_s,
        Alert::Button::Red, [done = std::move(done)](bool confirmed) {
            // A reset that could not write leaves everything as it was, and has said so.
            if (!confirmed || !WendrixUtils::resetLocalData())
                return;
            emit model().eventChangeView({Model::REGISTER_VIEW});
            done();
        });
}

} // namespace Account
