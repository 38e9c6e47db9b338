#include "platform/desktop/InstanceLock.h"

#include "platform/FileStorage.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Far more than a process number: a longer file was not written by the app.
constexpr qint64 largestLockFile = 1 << 20;

/// The first line of the file, if it is a process number.
QString writtenHolder(int handle)
{
    char text[24] = {};
    const ssize_t count = ::pread(handle, text, sizeof text - 1, 0);
    if (count <= 0)
        return {};
    bool isNumber = false;
    const qint64 number = QByteArray(text, count).split('\n').value(0).trimmed().toLongLong(&isNumber);
    return isNumber && number > 0 ? QString::number(number) : QString();
}

bool writeAll(int handle, const std::string &text)
{
    return ::ftruncate(handle, 0) == 0
        && ::pwrite(handle, text.data(), text.size(), 0) == ssize_t(text.size());
}

} // namespace

InstanceLock::InstanceLock(FileStorage &folder)
{
    // Neither a kill nor a power cut leaves anything but a file here, so whatever else stands at the name was
    // put there by someone else; set aside, it never keeps the app from starting. Should that fail, the name
    // stays refused.
    if (!folder.setAsideUnlessFile(fileName, largestLockFile) && folder.exists(fileName))
        return;
    // No link is followed and no pipe can hold the start; what is planted at the name meanwhile is refused
    // below.
    m_handle = ::open(QFile::encodeName(folder.absolutePath(fileName)).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    struct stat status
    {
    };
    if (m_handle < 0 || ::fstat(m_handle, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    int locked = 0;
    do
        locked = ::flock(m_handle, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        m_state = State::InUse;
        m_holder = writtenHolder(m_handle);
        return;
    }
    // Some network shares keep no locks and say so in one of these ways; the folder is no less writable.
    if (locked != 0 && errno != ENOLCK && errno != EINVAL && errno != EOPNOTSUPP)
        return;
    // Only the holder writes, so a refused second start never blanks the holder's number. A failed write
    // leaves a lock that holds all the same.
    (void)writeAll(m_handle, std::to_string(::getpid()) + '\n');
    m_state = locked == 0 ? State::Held : State::Unkept;
}

InstanceLock::~InstanceLock()
{
    // Closing drops the lock; the file stays, as the next start takes it whatever it holds.
    if (m_handle >= 0)
        ::close(m_handle);
}
