#include "platform/desktop/DiskSpoolFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Closes a handle when it goes.
class Handle
{
public:
    explicit Handle(int handle)
        : m_handle(handle)
    {
    }
    ~Handle()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }
    Q_DISABLE_COPY_MOVE(Handle)

    int get() const { return m_handle; }
    int release() { return std::exchange(m_handle, -1); }

private:
    int m_handle;
};

/// The data folder's cache, opened without following a link, and only if it is a folder of the user's own
/// into which no one else may put anything. Made where nothing stands at its name, and synced in the data
/// folder as every folder that the app makes is.
int openCache(const QString &dataFolder, bool make)
{
    const Handle folder(
        ::open(QFile::encodeName(dataFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return -1;
    if (make && ::mkdirat(folder.get(), DiskSpoolFile::cacheFolder, S_IRWXU) == 0
        && ::fsync(folder.get()) != 0 && errno != EINVAL)
        return -1;
    Handle cache(
        ::openat(folder.get(), DiskSpoolFile::cacheFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status
    {
    };
    if (cache.get() < 0 || ::fstat(cache.get(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::geteuid() || (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return -1;
    return cache.release();
}

} // namespace

std::unique_ptr<DiskSpoolFile> DiskSpoolFile::openIn(const QString &dataFolder)
{
    const Handle cache(openCache(dataFolder, true));
    if (cache.get() < 0)
        return nullptr;
    // Whatever stands at the name, a link or a leftover, makes the open fail rather than be followed.
    Handle file(::openat(cache.get(), fileName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         S_IRUSR | S_IWUSR));
    if (file.get() < 0)
        return nullptr;
    if (::unlinkat(cache.get(), fileName, 0) != 0)
        return nullptr; // And the leftover goes at the next start.
    return std::unique_ptr<DiskSpoolFile>(new DiskSpoolFile(file.release()));
}

void DiskSpoolFile::removeLeftoverIn(const QString &dataFolder)
{
    const Handle cache(openCache(dataFolder, false));
    if (cache.get() < 0)
        return;
    // A file or a link itself; a folder stays, and the cache is not used while it stands there.
    ::unlinkat(cache.get(), fileName, 0);
}

DiskSpoolFile::~DiskSpoolFile()
{
    if (m_mapping)
        ::munmap(const_cast<char *>(m_mapping), std::size_t(m_size));
    ::close(m_handle);
}

bool DiskSpoolFile::append(QByteArrayView bytes)
{
    while (m_isWritable && !bytes.isEmpty()) {
        const ssize_t written = ::write(m_handle, bytes.data(), std::size_t(bytes.size()));
        if (written > 0) {
            m_size += written;
            bytes = bytes.sliced(written);
        } else if (written == 0 || errno != EINTR) {
            m_isWritable = false; // A full disk, or a file too large for the process.
        }
    }
    return m_isWritable;
}

bool DiskSpoolFile::map()
{
    m_isWritable = false;
    if (m_mapping || m_size == 0)
        return true;
    // Private and read-only: a page given back is read in again from the file, never lost.
    void *mapping = ::mmap(nullptr, std::size_t(m_size), PROT_READ, MAP_PRIVATE, m_handle, 0);
    if (mapping == MAP_FAILED)
        return false;
    ::madvise(mapping, std::size_t(m_size), MADV_SEQUENTIAL);
    m_mapping = static_cast<const char *>(mapping);
    return true;
}

void DiskSpoolFile::giveBackBefore(qsizetype position)
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 end = std::min<qint64>(position, m_size) / page * page;
    if (m_mapping && end > 0)
        ::madvise(const_cast<char *>(m_mapping), std::size_t(end), MADV_DONTNEED);
}

std::optional<QByteArray> DiskSpoolFile::readBack() const
{
    QByteArray bytes(m_size, Qt::Uninitialized);
    for (qint64 done = 0; done < m_size;) {
        const ssize_t read = ::pread(m_handle, bytes.data() + done, std::size_t(m_size - done), done);
        if (read > 0)
            done += read;
        else if (read == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}
