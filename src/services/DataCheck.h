#pragma once

#include "platform/Timer.h"
#include "services/RemoteFault.h"

#include <QStringList>

class Model;
class RemotingClient;

/// Asks whether the server holds news: aloud after a login, and silently every hour.
class DataCheck
{
public:
    DataCheck(Model &model, RemotingClient &client);

    void startSyncTimer();
    void stopSyncTimer() { m_syncTimer.stop(); }
    void checkSynchronizeData();

private:
    void checkSilently();
    void askForNews(std::function<void(const QStringList &)> newsHandler, FaultHandler faultHandler);

    Model &m_model;
    RemotingClient &m_client;
    Timer m_syncTimer;
};
