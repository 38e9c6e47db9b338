#pragma once

#include "platform/FileStorage.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <functional>

/// A disk, in memory or real, whose power a test can cut.
///
/// Until a cut is set up, every operation goes straight to the disk beneath. After cutAt(), the power goes
/// amid an operation, and powerOn() then leaves on the disk beneath what the contract of FileStorage lets a
/// loss of power leave, and no more: the bytes of a file whose write() has returned true, and a creation,
/// rename or removal once its folder has been synced. Of the other changes since cutAt(), the cut's seed
/// chooses which are kept, and its remainder by 3 how: each one on its own; the oldest, up to any of them,
/// as a disk that writes in order would; or only the newest, which only waiting for a sync keeps from harm.
/// A write that the cut falls into leaves any start of its bytes; one in pieces, any start of the pieces
/// that it has been handed, so that a cut amid a piece leaves a part of it.
///
/// A folder that makeFolder() or a write() makes is synced in its own folder as part of the operation, so
/// that only a cut amid that operation may take it away, and all that has come into it with it. A folder
/// stands where the disk beneath has one or a file in it.
///
/// A link, a folder or a pipe that a change takes away counts as nothing. A file that a test puts onto the
/// disk beneath meanwhile counts as on it for good, unless the app changes it too.
class PowerCutStorage : public FileStorage
{
public:
    explicit PowerCutStorage(FileStorage &disk)
        : m_disk(disk)
    {
    }
    PowerCutStorage(const PowerCutStorage &) = delete;
    PowerCutStorage &operator=(const PowerCutStorage &) = delete;

    struct Operation
    {
        enum Kind { Write, Rename, Remove, Sync, MakeFolder } kind;
        QString path; ///< The name written, renamed, removed, or the folder synced or made.
        QString to;   ///< Of a rename.
    };
    using Counts = std::function<bool(const Operation &)>;

    /// The power goes amid the n-th operation from now on, counted from 1, among those that `counts` takes
    /// (all without it). It sees every changing operation until then, in order.
    void cutAt(int n, quint32 seed, Counts counts = {});

    /// Whether the power has gone. No operation changes anything since.
    bool isCut() const
    {
        const QMutexLocker locked(&m_lock);
        return m_cut;
    }
    /// The operation that the power went amid.
    const std::optional<Operation> &cutOperation() const { return m_cutOperation; }

    /// Called once, right after the power has gone; it may end the process.
    std::function<void()> onCut;

    /// Leaves on the disk beneath what the cut has kept; without a cut, the power goes now. Operations go
    /// straight to the disk beneath again.
    void powerOn();

    Entry entryAt(const QString &path) const override { return m_disk.entryAt(path); }
    std::optional<QByteArray> read(const QString &path, qint64 limit = largestDataFile) const override
    {
        return m_disk.read(path, limit);
    }
    QStringList list(const QString &folder) const override { return m_disk.list(folder); }
    QString absolutePath(const QString &path) const override { return m_disk.absolutePath(path); }
    bool makeFolder(const QString &folder) override;
    bool write(const QString &path, const QByteArray &content) override;
    bool writeInPieces(const QString &path, const Pieces &pieces) override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool syncFolder(const QString &folder) override;

private:
    using Content = std::optional<QByteArray>;
    using State = QMap<QString, Content>;

    /// A change to the names of a folder that the power may still take away.
    struct Change
    {
        enum Kind { Create, Rename, Remove, MakeFolder } kind;
        QString path;
        QString to;
        Content content; ///< Of the file created, or renamed.
        QString folder() const;
    };

    enum class Step { Untracked, Works, Cuts, Dead };
    Step begin(const Operation &operation);
    void end(Step step, const Operation &operation);
    void touch(const QString &path);
    void log(Change change);
    bool coinFlip() { return m_random.bounded(2) == 0; }
    bool isDoneAtTheCut(Operation::Kind kind);
    /// A tracked write of what its pieces have given; `made` is false when they could not give it all.
    bool writeTracked(Step step, const Operation &operation, const QByteArray &content, bool made);
    QStringList missingFolders(const QString &folder) const;
    void makeFolders(const QStringList &folders, bool cuts);
    static void apply(State &state, QSet<QString> &folders, const Change &change);

    mutable QRecursiveMutex m_lock; ///< Its operations may be called on any thread.
    FileStorage &m_disk;
    bool m_armed = false;
    bool m_cut = false;
    int m_left = 0;
    Counts m_counts;
    QRandomGenerator m_random;
    /// What a cut keeps of the changes since the last sync of their folder.
    enum class Choice {
        EachOnItsOwn,
        InOrder,       ///< The oldest, as a disk that writes in order would.
        OnlyTheNewest, ///< Which only waiting for a sync keeps from harm.
    } m_choice = Choice::EachOnItsOwn;
    std::optional<Operation> m_cutOperation;
    State m_synced;            ///< What the disk beneath holds for good at each name changed since cutAt().
    QList<Change> m_pending;   ///< What it may keep or lose, in order.
    QStringList m_madeFolders; ///< Since cutAt(), each above those in it.
    QSet<QString> m_lastingFolders; ///< Of those, what the disk beneath holds for good.
};
