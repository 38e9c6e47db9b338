#pragma once

#include "platform/desktop/SystemClock.h"
#include "server/PracticeServer.h"
#include "support/FakeFileStorage.h"

class Model;

#include <QTemporaryDir>

/// The edits and deletions that the workers have told, by visit.
struct Changes
{
    QHash<QString, QString> memos;         ///< The latest edit of a customer's memo stored.
    QHash<QString, QString> positionTexts; ///< The same of a first position's description.
    QSet<QString> deletingPositions;       ///< Their second position; these may be gone.
    QSet<QString> deletedPositions;        ///< Stored: these are gone, or flagged until sent.
    QSet<QString> deletingPhotos;
    QSet<QString> deletedPhotos;
    int editsStored = 0;
    int deletionsStored = 0;
};

/// Starts workers on one data folder, kills them or cuts their power, and looks at what each has left. Ends
/// the program at the first thing that is wrong.
class Supervisor
{
public:
    Supervisor();

    void run(int kills, quint32 seed);

    /// As run(), but each worker's power goes amid a step of its storage: so many at random steps, and then
    /// one more for each step of the work that none of them has fallen into.
    void runPowerCuts(int cuts, quint32 seed);

private:
    struct Ending
    {
        bool succeeded = false; ///< It ended well by itself.
        QString cutStep;        ///< The step that its power went amid.
        QStringList stepsTaken;
        QStringList stepsTakenAtStart; ///< Those of them taken before its start-up was over.
    };

    /// Lets a worker run until it ends, or for so long after it has loaded.
    Ending runWorker(const QStringList &arguments, std::optional<std::chrono::milliseconds> lifeSpan);
    /// Takes in a line that a worker has said: a visit stored, or an edit or a deletion (ChangeLines).
    void hear(const QString &line);
    /// Looks at what a kill or a cut has left, on a copy, so that the next worker finds it as it was.
    void checkLeftOver();
    void checkDevice(FileStorage &files, bool wantsNothingPending);
    /// What the device holds and what the practice holds agree, at any moment.
    void checkDeviceAgainstServer(const Model &model);
    void checkServer();
    /// Runs the last synchronisation and checks the device and the server after it.
    void checkLastSynchronisation();
    FakeFileStorage copyOfDisk() const;
    /// Photo files and drafts in the data folder that no stored photo names.
    static int unnamedPhotoFiles(FileStorage &files);

    SystemClock m_clock;
    PracticeServer m_server;
    QTemporaryDir m_dataDir;
    int m_workers = 0;
    QStringList m_savedVisits;
    Changes m_changes;
    bool m_registered = false;   ///< The settings have held the login once, and must keep it.
    int m_endsInsideACommit = 0; ///< Kills or cuts amid a write of the data files.
    int m_unnamedPhotos = 0;     ///< Left at the moments of a kill or cut, all told.
};
