#pragma once

#include "platform/FileStorage.h"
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

    /// As run(), but the power of a device in this process goes at so many moments, each a step of its
    /// storage.
    void runPowerCuts(int cuts, quint32 seed);

private:
    /// Lets a worker run until it ends, or for so long after it has loaded. True when it ended well by
    /// itself.
    bool runWorker(const QStringList &arguments, std::optional<std::chrono::milliseconds> lifeSpan);
    void checkDevice(FileStorage &files, bool wantsNothingPending);
    void checkServer();
    /// Photo files and drafts in the data folder that no stored photo names.
    static int unnamedPhotoFiles(FileStorage &files);

    SystemClock m_clock;
    PracticeServer m_server;
    QTemporaryDir m_dataDir;
    QStringList m_savedVisits;
    int m_killsInsideACommit = 0;
    int m_unnamedPhotos = 0; ///< Left at the moments of a kill or cut, all told.
};
