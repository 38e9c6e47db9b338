#include "platform/desktop/DiskFileStorage.h"

#include "platform/desktop/DiskSpoolFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool syncDirectory(const QString &directory)
{
    const int handle = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Some file systems have nothing to sync for a directory and say so with EINVAL.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
}

bool createDirectory(const QString &directory)
{
    const QFileInfo info(directory);
    if (info.exists())
        return info.isDir();
    return createDirectory(info.path())
        && QDir().mkdir(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        && syncDirectory(info.path());
}

/// Takes away what stands at a name: a file or a link itself, or an empty folder.
bool clearName(const QByteArray &name)
{
    if (::unlink(name.constData()) == 0 || errno == ENOENT)
        return true;
    return errno == EISDIR && ::rmdir(name.constData()) == 0;
}

bool writeAll(int handle, QByteArrayView content)
{
    while (!content.isEmpty()) {
        const ssize_t written = ::write(handle, content.data(), std::size_t(content.size()));
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content = content.sliced(written);
    }
    return true;
}

} // namespace

DiskFileStorage::DiskFileStorage(const QString &root)
    : m_root(QDir(root).absolutePath())
{
}

FileStorage::Entry DiskFileStorage::entryAt(const QString &path) const
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(absolutePath(path)).constData(), &status) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Entry::Nothing : Entry::Other};
    if (!S_ISREG(status.st_mode))
        return {Entry::Other};
    return {Entry::File, qint64(status.st_size)};
}

std::optional<QByteArray> DiskFileStorage::read(const QString &path, qint64 limit) const
{
    // Only a file itself is read. A pipe at the name would hold the app until something writes into it, were
    // it opened waiting, and a device such as /dev/zero never ends. A link may lead anywhere, to a file of
    // another owner or to one under /proc that claims a size of 0 and holds gigabytes.
    const int handle = ::open(QFile::encodeName(absolutePath(path)).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    const auto closing = qScopeGuard([handle] { ::close(handle); });
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit)
        return std::nullopt;

    // The size is only a hint: the file may grow meanwhile, and some claim 0. No sum below passes the room.
    constexpr qint64 chunk = 64 << 10;
    const qint64 room = readRoom(limit);
    QByteArray content;
    content.resize(qsizetype(std::min(room, std::max(readRoom(status.st_size), chunk))));
    qint64 filled = 0;
    while (true) {
        if (filled == content.size()) {
            if (filled > limit || filled == room)
                return std::nullopt;
            content.resize(qsizetype(filled + std::min(filled, room - filled)));
        }
        const ssize_t got = ::read(handle, content.data() + filled, std::size_t(content.size() - filled));
        if (got == 0)
            break;
        if (got < 0 && errno != EINTR)
            return std::nullopt;
        filled += std::max<ssize_t>(got, 0);
    }
    if (filled > limit)
        return std::nullopt;
    content.resize(qsizetype(filled));
    return content;
}

QStringList DiskFileStorage::list(const QString &folder) const
{
    return QDir(absolutePath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString DiskFileStorage::absolutePath(const QString &path) const
{
    return m_root.filePath(path);
}

bool DiskFileStorage::makeFolder(const QString &folder)
{
    const QString directory = folder.isEmpty() ? m_root.path() : absolutePath(folder);
    const QFileInfo info(directory);
    return info.isDir() ? syncDirectory(info.path()) : createDirectory(directory);
}

bool DiskFileStorage::write(const QString &path, const QByteArray &content)
{
    return writeFile(
        path, [&content](const PieceWriter &write) { return write(content); }, false);
}

bool DiskFileStorage::writeInPieces(const QString &path, const Pieces &pieces)
{
    return writeFile(path, pieces, true);
}

bool DiskFileStorage::writeFile(const QString &path, const Pieces &pieces, bool writeBackAtOnce)
{
    const QString target = absolutePath(path);
    const QByteArray name = QFile::encodeName(target);
    if (!createDirectory(QFileInfo(target).path()) || !clearName(name))
        return false;
    // Whatever is planted after the clearing, a link included, makes the open fail rather than be written.
    const int handle =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0)
        return false;
    // A piece that cannot be made, as where no memory is left for it, still closes the file.
    auto closing = qScopeGuard([handle] { ::close(handle); });
    off64_t done = 0;
    const bool made = pieces([&](QByteArrayView piece) {
        if (!writeAll(handle, piece))
            return false;
        // Only a start: the sync below is what makes the bytes last. A disk that cannot start it early
        // simply takes them there.
        if (writeBackAtOnce && !piece.isEmpty())
            (void)::sync_file_range(handle, done, off64_t(piece.size()), SYNC_FILE_RANGE_WRITE);
        done += off64_t(piece.size());
        return true;
    });
    const bool written = made && ::fsync(handle) == 0;
    closing.dismiss();
    return ::close(handle) == 0 && written;
}

bool DiskFileStorage::rename(const QString &from, const QString &to)
{
    // QFile::rename() refuses to replace a file.
    const QByteArray source = QFile::encodeName(absolutePath(from));
    const QByteArray target = QFile::encodeName(absolutePath(to));
    return std::rename(source.constData(), target.constData()) == 0;
}

bool DiskFileStorage::remove(const QString &path)
{
    return QFile::remove(absolutePath(path)) || !exists(path);
}

bool DiskFileStorage::syncFolder(const QString &folder)
{
    return syncDirectory(absolutePath(folder));
}

std::unique_ptr<SpoolFile> DiskFileStorage::newSpoolFile()
{
    return DiskSpoolFile::openIn(m_root.path());
}
