/*
 * Builds the services around one shared RemotingClient and passes a loss of the network, or a
 * request to give up, on to those that may have work under way.
 */
#include "services/ServiceManager.h"

#include "model/Model.h"
#include "services/RemotingClient.h"

ServiceManager::ServiceManager(Model &model)
    : m_model(model)
    , m_client(std::make_unique<RemotingClient>(model))
    , m_networkMonitor(model, QUrl(model.pingURL))
{
    Q_ASSERT(!s_instance);
    s_instance = this;
    // Connected in the body, when every member that networkHandler() uses exists.
    connect(&model, &Model::onlineChanged, this, &ServiceManager::networkHandler);
}

ServiceManager::~ServiceManager()
{
    s_instance = nullptr;
}

bool ServiceManager::isIdle() const
{
    return m_client->isIdle() && m_chain.isIdle() && m_uploadRun.isIdle() && m_networkMonitor.isIdle();
}

void ServiceManager::giveUpRequests()
{
    // The run goes first, so that whatever disconnect() still brings its calls goes unheard.
    m_uploadRun.giveUp();
    m_client->disconnect();
    m_model.platform.device.setKeepAwake(false);
}

void ServiceManager::networkHandler(bool online)
{
    if (online) {
        m_account.checkDisabledIfDue();
        return;
    }
    m_client->disconnect();
    m_chain.networkLost();
    m_uploadRun.abortPhotoUpload();
    m_model.platform.device.setKeepAwake(false);
}
