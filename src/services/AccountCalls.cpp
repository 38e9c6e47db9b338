#include "services/AccountCalls.h"

#include "amf/CutTexts.h"
#include "model/Model.h"
#include "services/DataCheck.h"
#include "services/FaultMessages.h"
#include "services/LoginMessages.h"
#include "services/RemotingClient.h"
#include "utils/Filters.h"
#include "utils/StoredDates.h"
#include "vo/Keys.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto disabledCheckInterval = 24h;

/// The field of the answer whose text the reader did not build, as it was longer than a text may be.
template <class T>
std::optional<std::string_view> cutTextIn(const std::shared_ptr<T> &record)
{
    return record ? amf::cutTextField(*record) : std::nullopt;
}

std::optional<std::string_view> cutTextIn(const amf::Value &answer)
{
    return amf::isCutText(answer.to<QString>()) ? std::optional("text") : std::nullopt;
}

/// An account's answer is stored as it comes, and a text that the reader has put its placeholder in place
/// of would stand for the veterinarian's code on every new treatment, or for the practice's name. So every
/// account call refuses such an answer as a damaged one, through its own fault handler.
template <class T>
RemotingClient::Handlers<T> refusingCutTexts(std::function<void(T)> resultHandler, FaultHandler faultHandler)
{
    return {[resultHandler = std::move(resultHandler), faultHandler](T answer) {
                if (const auto field = cutTextIn(answer)) {
                    faultHandler({.message = u"%1 länger als %2 MiB"_s.arg(
                                      QLatin1StringView(*field), QString::number(amf::largestText >> 20)),
                                  .tooLarge = true});
                    return;
                }
                resultHandler(std::move(answer));
            },
            faultHandler};
}

} // namespace

AccountCalls::AccountCalls(Model &model, RemotingClient &client, DataCheck &dataCheck)
    : m_model(model)
    , m_client(client)
    , m_dataCheck(dataCheck)
{
}

void AccountCalls::registerOffice(const QString &guid)
{
    if (guid.trimmed().isEmpty()) {
        m_model.alert.addHelpAlert(u"Fehlende Angaben"_s, u"Die Datenbank-ID muß ausgefüllt werden."_s);
        return;
    }

    const auto answered = [this, busy = m_model.busy.begin(),
                           formerGuid = m_model.configuration->guid](std::shared_ptr<OfficeVO> office) {
        // Every call names the practice by its key: one that is no key would name none, or another.
        if (!office || !Keys::isServerIntKey(office->officeId)) {
            m_model.alert.addHelpAlert(
                u"Sicherheitsabfrage fehlerhaft"_s,
                u"Die Sicherheitsabfrage war fehlerhaft. Bitte geben Sie eine korrekte Datenbank-ID ein."_s);
            return;
        }
        // The practice is on the disk before the user goes on to the login, or the next start would know
        // none. The user who was told that it could not be stored registers again.
        const auto formerOffice = std::exchange(m_model.office, std::move(office));
        m_model.saveLocalConfiguration();
        if (!m_model.writeOutstandingSaves()) {
            m_model.office = formerOffice;
            m_model.configuration->guid = formerGuid;
            return;
        }
        // It only keeps the menu of a first start from showing, and is stored again at each login.
        m_model.keyValues.storeIfRoom(Model::KEY_INITIAL_LOGIN, true);
        m_model.alert.addShowAlert(u"Sicherheitsabfrage erfolgreich"_s,
                                   u"Geben Sie bitte ihre Benutzerdaten ein."_s);
        emit m_model.eventChangeView({Model::LOGIN_VIEW});
    };
    m_model.configuration->guid = guid.trimmed();
    m_client.call<std::shared_ptr<OfficeVO>>(
        u"registerOffice"_s,
        refusingCutTexts<std::shared_ptr<OfficeVO>>(answered,
                                                    FaultMessages::reporter(u"Bei der Sicherheitsabfrage"_s)),
        m_model.configuration->guid, m_model.versionNumber());
}

void AccountCalls::loginMedic(const QString &user, const QString &password, bool autoLogin,
                              LoginCallback callback)
{
    const Login login{user.trimmed(), password.trimmed(), autoLogin};
    const auto finish = [this, callback = std::move(callback)] {
        if (callback)
            callback(m_model.configuration->loggedIn);
    };
    // Refused before any call, and without an answer to the caller: there was no login to report on.
    if (login.user.isEmpty() || login.password.isEmpty()) {
        m_model.alert.addShowAlert(u"Fehlende Angaben"_s,
                                   u"Geben Sie bitte Ihren Benuterznamen und Ihr Kennwort ein."_s);
        return;
    }

    const auto answered = [this, login, finish, busy = m_model.busy.begin()](std::shared_ptr<MedicVO> medic) {
        medic ? takeLogin(login, medic) : refuseLogin();
        finish();
    };
    const auto failed = [finish](const RemoteFault &fault) {
        // The caller goes on with the stored state, as after any fault. An outdated app has shown its alert
        // already: the start must still open the app beneath it, or nobody could read the alert, nor reach
        // the data on the device.
        finish();
        FaultMessages::showFaultMessage(u"Beim Login"_s, fault);
    };
    m_client.call<std::shared_ptr<MedicVO>>(
        u"loginMedic"_s, refusingCutTexts<std::shared_ptr<MedicVO>>(answered, failed),
        m_model.configuration->guid, login.user, login.password, m_model.versionNumber());
}

void AccountCalls::checkDisabled(int medicId)
{
    const auto answered = [this, busy = m_model.busy.begin()](bool disabled) {
        if (disabled) {
            lockOut();
        } else {
            m_model.configuration->checkDisabledDate = m_model.clock().now();
            m_model.saveLocalConfiguration();
        }
    };
    const auto &office = m_model.configuration->office;
    // The server spells it like this.
    m_client.call<bool>(u"checkDiabled"_s, {answered, FaultMessages::ignore}, office ? office->officeId : 0,
                        medicId);
}

void AccountCalls::getCurrentAppVersion(VersionCallback callback)
{
    const auto answered = [callback = std::move(callback),
                           busy = m_model.busy.begin()](const amf::Value &answer) {
        if (const QString version = answer.to<QString>(); callback && !version.isEmpty())
            callback(version);
    };
    m_client.call<amf::Value>(
        u"getCurrentAppVersion"_s,
        refusingCutTexts<amf::Value>(answered, FaultMessages::reporter(u"Bei der Versionsprüfung"_s)));
}

void AccountCalls::checkDisabledIfDue()
{
    const ConfigurationVO &configuration = *m_model.configuration;
    const bool due =
        WendrixUtils::isDue(configuration.checkDisabledDate, m_model.clock().now(), disabledCheckInterval);
    if (due && m_model.applicationStarted && configuration.medic)
        checkDisabled(configuration.medic->medicId);
}

void AccountCalls::takeLogin(const Login &login, const std::shared_ptr<MedicVO> &medic)
{
    // Only now, since whatever is stored opens the offline login. A login that changes what the next start
    // relies on goes on once that is on the disk; else the user has been told and may log in again. One that
    // repeats the stored login, as the automatic one at a start does, needs no write to go on.
    ConfigurationVO &configuration = *m_model.configuration;
    auto stored =
        std::tie(configuration.user, configuration.autoLogin, configuration.loggedIn, m_model.medic);
    const auto former =
        std::tuple(configuration.user, configuration.autoLogin, configuration.loggedIn, m_model.medic);
    const bool loggedIn = !medic->disabled && !medic->code.isEmpty();
    const bool repeats = configuration.user == login.user && configuration.autoLogin == login.autoLogin
        && configuration.loggedIn == loggedIn && m_model.medic && m_model.medic->medicId == medic->medicId;
    stored = std::tuple(login.user, login.autoLogin, loggedIn, medic);
    m_model.saveLocalConfiguration();
    if (!repeats && !m_model.writeOutstandingSaves()) {
        stored = former;
        return;
    }
    m_model.platform.credentials.setPassword(login.password);
    if (configuration.loggedIn)
        admit(*medic);
    else if (medic->disabled)
        LoginMessages::medicDisabled();
    else
        LoginMessages::noMedicAssigned();
}

void AccountCalls::admit(const MedicVO &medic)
{
    if (const auto stored = m_model.medics.find(medic.medicId)) {
        stored->setProperties(medic);
        m_model.saveLocalMedics();
    }
    m_model.keyValues.storeIfRoom(Model::KEY_INITIAL_LOGIN, true);
    WendrixUtils::resetScheduleMedicFilter();
    m_model.setLocalNotifications();
    emit m_model.eventChangeView({Model::CUSTOMER_VIEW});
    m_dataCheck.checkSynchronizeData();
}

void AccountCalls::refuseLogin()
{
    m_model.configuration->loggedIn = false;
    m_model.saveLocalConfiguration();
    if (m_model.isOnline()) {
        m_model.alert.addShowAlert(
            u"Login fehlerhaft"_s,
            u"Der Login war fehlerhaft. Bitte geben Sie Ihren Benutzerdaten erneut ein."_s);
    } else {
        m_model.alert.addShowAlert(
            u"Keine Internetverbindung"_s,
            u"Der Login kann aufgrund fehlender Internetverbindung nicht ausgeführt werden."_s);
    }
}

void AccountCalls::lockOut()
{
    ConfigurationVO &configuration = *m_model.configuration;
    configuration.loggedIn = false;
    configuration.autoLogin = false;
    configuration.checkDisabledDate = {};
    if (configuration.medic)
        configuration.medic->disabled = true;
    m_model.saveLocalConfiguration();
    LoginMessages::medicDisabled();
    emit m_model.eventChangeView({Model::LOGIN_VIEW});
}
