#include "platform/desktop/InstanceLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

InstanceLock::InstanceLock(const QString &path)
{
    // No link is followed and no pipe can hold the start; a folder or a device at the name is refused below.
    m_handle = ::open(QFile::encodeName(path).constData(),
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
    if (locked != 0) {
        m_state = errno == EWOULDBLOCK ? State::InUse : State::Unwritable;
        if (m_state == State::InUse)
            m_holder = writtenHolder(m_handle);
        return;
    }
    // Only the holder writes, so a refused second start never blanks the holder's number. A failed write
    // leaves a lock that holds all the same.
    (void)writeAll(m_handle, std::to_string(::getpid()) + '\n');
    m_state = State::Held;
}

InstanceLock::~InstanceLock()
{
    // Closing drops the lock; the file stays, as the next start takes it whatever it holds.
    if (m_handle >= 0)
        ::close(m_handle);
}
