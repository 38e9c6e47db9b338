#pragma once

#include <QByteArray>
#include <QStringList>

#include <limits>
#include <optional>

/// The app's private storage. Paths are relative to it and separated by "/".
class FileStorage
{
public:
    virtual ~FileStorage() = default;

    /// Far above the largest data file of a large practice, which is 32 MiB.
    static constexpr qint64 largestDataFile = qint64(256) << 20;

    virtual bool exists(const QString &path) const = 0;

    /// The content of the file at the path, if a file stands there itself (no link, pipe or device) and it
    /// holds no more than `limit` bytes. The read stops there, whatever size the file claims.
    virtual std::optional<QByteArray> read(const QString &path, qint64 limit = largestDataFile) const = 0;

    /// The most bytes that a read under `limit` takes in: one beyond it, by which a longer file shows, and
    /// none for a limit below 0. The largest limit has no byte beyond it, and no file could hold one.
    static constexpr qint64 readRoom(qint64 limit)
    {
        return limit < 0 ? 0 : limit < std::numeric_limits<qint64>::max() ? limit + 1 : limit;
    }

    /// The names of the files in a folder; none when the folder is missing.
    virtual QStringList list(const QString &folder) const = 0;

    /// Where the file lies on the device, for code that opens it by itself.
    virtual QString absolutePath(const QString &path) const = 0;

    /// Makes a new file with this content, creating the folder. Whatever stood at the name goes first (an
    /// empty folder too; a full one is refused), and nothing that is planted there meanwhile is followed or
    /// written into. Only the user may read and write the file. True only once all bytes are on the disk; a
    /// failure may leave a part of them, so a file that matters is written with replace().
    [[nodiscard]] virtual bool write(const QString &path, const QByteArray &content) = 0;

    /// Renames in one step, over an existing file.
    [[nodiscard]] virtual bool rename(const QString &from, const QString &to) = 0;

    /// True when the file is gone, also if it never existed.
    virtual bool remove(const QString &path) = 0;

    /// Makes the creations, renames and removals in a folder survive a loss of power.
    [[nodiscard]] virtual bool syncFolder(const QString &folder) = 0;

    /// Gives the file this content completely or not at all.
    [[nodiscard]] bool replace(const QString &path, const QByteArray &content);

    /// Moves what stands at the path to the first free name "<path>.damaged-<n>", so that nothing is lost.
    [[nodiscard]] bool setAside(const QString &path);
};
