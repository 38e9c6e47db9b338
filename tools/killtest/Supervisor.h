#pragma once

#include "platform/desktop/SystemClock.h"
#include "server/PracticeServer.h"

#include <QTemporaryDir>

/// Starts and kills workers on one data folder, and looks at what each has left. Ends the program at the
/// first thing that is wrong.
class Supervisor
{
public:
    Supervisor();

    void run(int kills, quint32 seed);

private:
    /// Lets a worker run until it ends, or for so long after it has loaded. True when it ended well by
    /// itself.
    bool runWorker(const QStringList &arguments, std::optional<std::chrono::milliseconds> lifeSpan);
    void checkDevice(bool wantsNothingPending);
    void checkServer();

    SystemClock m_clock;
    PracticeServer m_server;
    QTemporaryDir m_dataDir;
    QStringList m_savedVisits;
    int m_killsInsideACommit = 0;
};
