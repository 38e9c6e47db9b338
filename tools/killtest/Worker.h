#pragma once

#include "model/Model.h"
#include "services/ServiceManager.h"
#include "support/FakePlatform.h"

/// The app's files and settings under a clock that runs as fast as the work allows.
struct HurriedDevice
{
    HurriedDevice(FileStorage &files, KeyValueStore &settings);
    Platform platform();

    FileStorage &files;
    KeyValueStore &settings;
    FakePlatform fakes;
};

/// The process that gets killed, or loses its power: the app's model and services, at work without a
/// window. It starts as the app does, and logs in.
class Worker
{
public:
    Worker(FileStorage &files, KeyValueStore &settings, const QString &server);

    /// Records so many visits, and synchronises after every second one. After each it edits and deletes
    /// records of the visit before (see changeVisitBefore()). Hands `said` a line for each visit once its
    /// save is complete, and for each edit and deletion (see ChangeLines).
    void work(const QString &namePrefix, int visits, const std::function<void(const QString &)> &said);

    /// True when the run has succeeded.
    bool synchronize();

private:
    /// False when its photo could not be written.
    bool recordVisit(const QString &name);
    /// Edits the customer's memo and the first position's description of the newest visit stored before
    /// `name`, and deletes its second position and, every second visit, its photo.
    void changeVisitBefore(const QString &name, int visit, const std::function<void(const QString &)> &said);
    void runUntilIdle();

    QString m_editPrefix; ///< Each edit's text is this and the edit's number.
    int m_edits = 0;
    HurriedDevice m_device;
    Model m_model;
    ServiceManager m_services{m_model};
};

/// What a worker tells of its edits and deletions, beside the name of each visit that it has stored. A
/// deletion is told before it is made, and again once it is stored; an edit once it is stored.
namespace ChangeLines {

inline const QString editedMemo = QStringLiteral("edited memo ");             ///< Visit "|" text.
inline const QString editedPosition = QStringLiteral("edited position ");     ///< Visit "|" text.
inline const QString deletingPosition = QStringLiteral("deleting position "); ///< Visit.
inline const QString deletedPosition = QStringLiteral("deleted position ");   ///< Visit.
inline const QString deletingPhoto = QStringLiteral("deleting photo ");       ///< Visit.
inline const QString deletedPhoto = QStringLiteral("deleted photo ");         ///< Visit.

/// The name of a visit's second position, the one that the next visit deletes.
inline QString secondPosition(const QString &visit)
{
    return visit + "/2";
}

/// The edits' texts are "Änderung <worker>.<edit>"; a later edit ranks higher, and none lowest.
std::pair<int, int> rankOf(const QString &text);

} // namespace ChangeLines

/// The step of a day's work that a storage operation belongs to, such as "write draft of cash.ewk" or "sync
/// after rename to photo". A sync is named after the change before it.
class WriteSteps
{
public:
    QString stepOf(const PowerCutStorage::Operation &operation);

private:
    /// By thread: a save's thread writes the data files while the main thread writes the settings, and a
    /// sync follows the change of its own thread.
    QHash<Qt::HANDLE, QString> m_lastChange;
};
