#pragma once

#include <QString>

#include <functional>
#include <memory>

class DataCheck;
class MedicVO;
class Model;
class RemotingClient;

/// The calls that decide to which practice the device belongs and who may work with it.
class AccountCalls
{
public:
    using LoginCallback = std::function<void(bool loggedIn)>;
    using VersionCallback = std::function<void(const QString &version)>;

    AccountCalls(Model &model, RemotingClient &client, DataCheck &dataCheck);

    void registerOffice(const QString &guid);
    void loginMedic(const QString &user, const QString &password, bool autoLogin, LoginCallback callback);
    void checkDisabled(int medicId);
    void getCurrentAppVersion(VersionCallback callback);

    /// The check of a running app's stored veterinarian, unless one was answered within the last day.
    void checkDisabledIfDue();

private:
    struct Login
    {
        QString user;
        QString password;
        bool autoLogin;
    };

    void takeLogin(const Login &login, const std::shared_ptr<MedicVO> &medic);
    void admit(const MedicVO &medic);
    void refuseLogin();
    void lockOut();

    Model &m_model;
    RemotingClient &m_client;
    DataCheck &m_dataCheck;
};
