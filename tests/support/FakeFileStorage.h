#pragma once

#include "platform/FileStorage.h"

#include <QMap>
#include <QMutex>
#include <QSet>

/// Files in memory, on a disk that breaks when the test says so. Its operations may be called on any thread;
/// the test reads its members while the app writes nothing.
class FakeFileStorage : public FileStorage
{
public:
    Entry entryAt(const QString &path) const override;
    std::optional<QByteArray> read(const QString &path, qint64 limit = largestDataFile) const override;
    QStringList list(const QString &folder) const override;
    QString absolutePath(const QString &path) const override { return u'/' + path; }
    /// Folders stand wherever a file is; only its breaking counts.
    bool makeFolder(const QString &) override { return nextOperation() == Outcome::Works; }
    bool write(const QString &path, const QByteArray &content) override;
    /// One operation, as write(). A failing one takes the first piece and refuses the next, of which it
    /// keeps half; a content of one piece it keeps half of, as write() does.
    bool writeInPieces(const QString &path, const Pieces &pieces) override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool syncFolder(const QString &folder) override;

    /// The n-th changing operation from now on fails, counted from 1 as PowerCutStorage::cutAt() counts. A
    /// failing write leaves half its bytes.
    void failAt(int n);

    /// As failAt(), and no later operation has any effect either, as if the process had been killed.
    void dieAt(int n);

    /// From the n-th changing operation from now on, counted from 1, the disk is full (`diskFull`) until the
    /// test makes room again.
    void fillAt(int n);

    /// Whether the operation named by failAt() or dieAt() has been reached.
    bool hasBroken() const { return m_breakAt && m_operations > *m_breakAt; }
    void repair() { m_breakAt.reset(); }

    QMap<QString, QByteArray> files;
    /// What stands at a name and is no file of its own: a link, a folder, a pipe.
    QSet<QString> others;
    QStringList writtenPaths;
    /// Of all that the writes have been handed at once: a whole file, or a piece of one.
    qsizetype largestPiece = 0;
    bool diskFull = false;                          ///< Every write fails.
    int operations() const { return m_operations; } ///< The changing operations so far.

private:
    enum class Outcome { Works, Fails, Dead };
    Outcome nextOperation();

    /// A copy has one of its own.
    struct Lock
    {
        Lock() = default;
        Lock(const Lock &) { }
        Lock &operator=(const Lock &) { return *this; }
        QRecursiveMutex mutex;
    };
    mutable Lock m_lock;
    std::optional<int> m_breakAt;
    std::optional<int> m_fillAt;
    bool m_dies = false;
    int m_operations = 0;
};
