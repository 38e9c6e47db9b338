#pragma once

#include "platform/SpoolFile.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

/// The app's private storage. Paths are relative to it and separated by "/".
///
/// What a loss of power leaves: the bytes of a file once write() has returned true, and a creation, rename
/// or removal once its folder has been synced. Each other change may be lost or kept, whatever becomes of
/// the changes before and after it, and a write in progress may stop at any byte. A folder is made synced in
/// the folder that holds it, before anything is put into it; with a folder that a loss of power takes away
/// goes all that was in it.
class FileStorage
{
public:
    virtual ~FileStorage() = default;

    /// Far above the largest data file of a large practice, which is 32 MiB.
    static constexpr qint64 largestDataFile = qint64(256) << 20;

    /// What stands at a name itself; a link is not followed.
    struct Entry
    {
        enum Kind {
            Nothing,
            File,  ///< A file of its own.
            Other, ///< A link, a folder, a pipe, a device or anything else.
        };
        Kind kind = Nothing;
        qint64 size = 0; ///< Of a file.
    };
    virtual Entry entryAt(const QString &path) const = 0;

    /// Whether anything at all stands at the path, a dangling link included.
    bool exists(const QString &path) const { return entryAt(path).kind != Entry::Nothing; }

    /// Whether a file of its own of at most `limit` bytes stands at the path.
    bool isFileOfAtMost(const QString &path, qint64 limit) const;

    /// Whether an empty file of its own stands at the path.
    bool isEmptyFile(const QString &path) const { return isFileOfAtMost(path, 0); }

    /// Moves aside whatever stands at the path unless it is a file of its own of at most `limit` bytes, as
    /// setAside() does, and says whether such a file stands there: a link may lead anywhere, a pipe holds
    /// whoever opens it, a folder or a longer file can never be what the app keeps there. The name is then
    /// free for a new file. Every name at which the app keeps a file that it can make or fetch anew is
    /// cleared with this.
    bool setAsideUnlessFile(const QString &path, qint64 limit);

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

    /// Makes the folder and each one above it that is missing, each synced in the folder that holds it, so
    /// that it lasts before anything in it does. The folder "" is the storage itself. One that stood already
    /// is synced in its folder too, since the run that made it may have ended before it could do so. True
    /// when the folder stands and lasts.
    [[nodiscard]] virtual bool makeFolder(const QString &folder) = 0;

    /// Makes a new file with this content, making its folder where it is missing as makeFolder() does.
    /// Whatever stood at the name goes first (an empty folder too; a full one is refused), and nothing that
    /// is planted there meanwhile is followed or written into. Only the user may read and write the file.
    /// True only once all bytes are on the disk; a failure may leave a part of them, so a file that matters
    /// is written with replace().
    [[nodiscard]] virtual bool write(const QString &path, const QByteArray &content) = 0;

    /// Takes the next piece of a file's content; false when it could not be written.
    using PieceWriter = std::function<bool(QByteArrayView piece)>;
    /// Makes a file's content and hands it to the writer piece by piece, in order. False when the content
    /// cannot be made whole or the writer has refused a piece; it then stops.
    using Pieces = std::function<bool(const PieceWriter &write)>;

    /// As write(), with the content made while it is written: only a piece of it need be in memory at once,
    /// and the disk may take the first pieces while the later ones are made. True only once all bytes are on
    /// the disk; when the content cannot be made, false, and the file may hold a part of it. This one
    /// gathers the pieces and writes them whole.
    [[nodiscard]] virtual bool writeInPieces(const QString &path, const Pieces &pieces);

    /// Renames in one step, over an existing file.
    [[nodiscard]] virtual bool rename(const QString &from, const QString &to) = 0;

    /// True when the file is gone, also if it never existed.
    virtual bool remove(const QString &path) = 0;

    /// Makes the creations, renames and removals in a folder survive a loss of power.
    [[nodiscard]] virtual bool syncFolder(const QString &folder) = 0;

    /// Gives the file this content completely or not at all, also across a loss of power; once it has
    /// returned true, the new content lasts.
    [[nodiscard]] bool replace(const QString &path, const QByteArray &content);

    /// The one name of a file's draft, where its new content is written whole before it takes the file's
    /// place: by replace(), and for each file of a set by FileSet.
    static QString draftOf(const QString &path) { return path + draftSuffix; }
    /// The name that earlier versions gave the draft of a data file, which a commit that one of them cut
    /// short may have left beside its marker.
    static QString earlierDraftOf(const QString &path) { return path + QLatin1StringView(".new"); }
    /// Whether the path is that of a draft.
    static bool isDraft(QStringView path) { return path.endsWith(draftSuffix); }
    /// The path of the file whose draft stands at the path; a path that is no draft's is its own.
    static QStringView draftedPath(QStringView path)
    {
        return isDraft(path) ? path.chopped(draftSuffix.size()) : path;
    }

    /// A new file in the storage's cache for a long answer of the server; none where this storage keeps no
    /// such files or one cannot be made now (a full disk, something else than the cache at its name), so that
    /// the answer is taken in memory.
    virtual std::unique_ptr<SpoolFile> newSpoolFile() { return nullptr; }

    /// Moves what stands at the path to the first free name "<path>.damaged-<n>", so that nothing is lost.
    [[nodiscard]] bool setAside(const QString &path);

private:
    static constexpr QLatin1StringView draftSuffix{".tmp"};
};
