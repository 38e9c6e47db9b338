#pragma once

#include "platform/FileStorage.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>

/// Files in memory, on a disk that breaks when the test says so, or loses its power.
///
/// A power cut keeps what the contract of FileStorage promises and nothing more: the bytes of a file whose
/// write() has returned true, and a creation, rename or removal once its folder has been synced. Of every
/// other change each one is kept or lost on its own, in the order in which they were made, and a write that
/// the cut falls into leaves any part of its bytes.
class FakeFileStorage : public FileStorage
{
public:
    Entry entryAt(const QString &path) const override;
    std::optional<QByteArray> read(const QString &path, qint64 limit = largestDataFile) const override;
    QStringList list(const QString &folder) const override;
    QString absolutePath(const QString &path) const override { return u'/' + path; }
    bool write(const QString &path, const QByteArray &content) override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool syncFolder(const QString &folder) override;

    /// The n-th changing operation from now on fails, counted from 0. A failing write leaves half its bytes.
    void failAt(int n);

    /// As failAt(), and no later operation has any effect either, as if the process had been killed.
    void dieAt(int n);

    /// As dieAt(), and the power goes: call powerOn() to see what the disk has kept.
    void cutAt(int n, quint32 seed);

    /// After a cut, the files as the disk has kept them, chosen by the cut's seed. Every operation works
    /// again. Files that a test has put into `files` itself count as synced.
    void powerOn();

    /// Whether the operation named by failAt(), dieAt() or cutAt() has been reached.
    bool hasBroken() const { return m_breakAt && m_operations > *m_breakAt; }
    void repair() { m_breakAt.reset(); }

    /// What the operation that a cut fell into was doing, as "write", "rename", "remove" or "sync", and to
    /// which name; empty before a cut.
    struct Operation
    {
        QString kind;
        QString path;
    };
    Operation cutOperation() const { return m_cutOperation; }

    QMap<QString, QByteArray> files;
    /// What stands at a name and is no file of its own: a link, a folder, a pipe.
    QSet<QString> others;
    QStringList writtenPaths;
    bool diskFull = false; ///< Every write fails.

private:
    enum class Outcome { Works, Fails, Dead };
    Outcome nextOperation(const char *kind, const QString &path);

    /// A change to the names of a folder that a cut may still lose.
    struct Change
    {
        enum Kind { Create, Rename, Remove } kind;
        QString path;
        QString to;
        QByteArray content;
        QString folder() const { return (kind == Rename ? to : path).section(u'/', 0, -2); }
    };
    void log(Change change);
    void takeOverPlantedFiles();
    static void apply(QMap<QString, QByteArray> &files, const Change &change);

    std::optional<int> m_breakAt;
    bool m_dies = false;
    bool m_cuts = false;
    int m_operations = 0;
    QRandomGenerator m_random;
    Operation m_cutOperation;

    QMap<QString, QByteArray> m_synced;   ///< What a cut keeps in any case.
    QList<Change> m_unsynced;             ///< What it may keep, in order.
    QMap<QString, QByteArray> m_expected; ///< What the operations have left in `files`.
};
