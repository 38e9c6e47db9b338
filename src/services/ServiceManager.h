#pragma once

#include "services/AccountCalls.h"
#include "services/DataCheck.h"
#include "services/DownloadChain.h"
#include "services/NetworkMonitor.h"
#include "services/UploadRun.h"

/// The app's one way to the practice server. It starts the network monitor, and must not outlive the model.
///
/// Every operation returns at once, holds the busy overlay while it runs and reports its failures to the
/// user.
class ServiceManager : public QObject
{
public:
    explicit ServiceManager(Model &model);
    ~ServiceManager() override;

    /// The one that exists at the moment. There is never more than one.
    static ServiceManager *getInstance() { return s_instance; }

    /// Binds the device to the practice with this database ID and asks for the login view.
    void registerOffice(const QString &guid) { m_account.registerOffice(guid); }

    /// Asks for the customer view on success. The callback runs exactly once, however the login ends, with
    /// the configuration's `loggedIn`, which only an answer of the server changes.
    void loginMedic(const QString &user, const QString &password, bool autoLogin,
                    AccountCalls::LoginCallback callback = {})
    {
        m_account.loginMedic(user, password, autoLogin, std::move(callback));
    }

    /// Logs the stored veterinarian out if the practice has disabled the account. Runs by itself, once a day,
    /// when the network comes up.
    void checkDisabled(int medicId) { m_account.checkDisabled(medicId); }

    /// Calls back only when the server names a version.
    void getCurrentAppVersion(AccountCalls::VersionCallback callback)
    {
        m_account.getCurrentAppVersion(std::move(callback));
    }

    /// The hourly check for news. Starting it again keeps the running hour.
    void startSyncTimer() { m_dataCheck.startSyncTimer(); }
    void stopSyncTimer() { m_dataCheck.stopSyncTimer(); }

    /// Lists the server's news in an alert, unless the device has never been synchronised.
    void checkSynchronizeData() { m_dataCheck.checkSynchronizeData(); }

    /// A whole synchronisation, upload and download. Model::eventSynchronized() tells of its success.
    UploadRun &uploadRun() { return m_uploadRun; }

    /// Gives up every request under way, as the loss of the network would, and the synchronisation with its
    /// photos too: for a server that holds a request without answering, whose time limit is far off.
    void giveUpRequests();

    /// Whether no request, not even a ping, waits for its answer.
    bool isIdle() const;

private:
    void networkHandler(bool online);

    static inline ServiceManager *s_instance = nullptr;

    Model &m_model;
    std::unique_ptr<RemotingClient> m_client; // Keeps the codec out of this header.
    DataCheck m_dataCheck{m_model, *m_client};
    AccountCalls m_account{m_model, *m_client, m_dataCheck};
    DownloadChain m_chain{m_model, *m_client};
    UploadCalls m_uploadCalls{m_model, *m_client};
    UploadRun m_uploadRun{m_model, m_uploadCalls, m_chain};
    NetworkMonitor m_networkMonitor;
};
