// Stands between the app and the C library in the tests of a start on the real program (LD_PRELOAD). It
// writes each folder made and each sync into the file that WENDRIX_CALLS names, one line each ("mkdir PATH",
// "fsync PATH"), and refuses every flock() with the error that WENDRIX_FLOCK_ERROR names, as a file system
// that keeps no locks does.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class Function>
Function *next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

void note(const char *what, const std::string &path)
{
    const char *log = std::getenv("WENDRIX_CALLS");
    if (!log || path.empty())
        return;
    const int saved = errno;
    const std::string line = std::string(what) + ' ' + path + '\n';
    const int handle = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle >= 0) {
        (void)!::write(handle, line.data(), line.size());
        ::close(handle);
    }
    errno = saved;
}

std::string pathOf(int handle)
{
    char path[PATH_MAX] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(handle);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string();
}

std::string canonical(const char *path)
{
    char resolved[PATH_MAX] = {};
    return ::realpath(path, resolved) ? std::string(resolved) : std::string();
}

int refusedLockError()
{
    const char *name = std::getenv("WENDRIX_FLOCK_ERROR");
    if (!name)
        return 0;
    if (std::strcmp(name, "ENOLCK") == 0)
        return ENOLCK;
    if (std::strcmp(name, "EINVAL") == 0)
        return EINVAL;
    if (std::strcmp(name, "EOPNOTSUPP") == 0)
        return EOPNOTSUPP;
    return 0;
}

} // namespace

extern "C" {

int mkdir(const char *path, mode_t mode)
{
    static const auto real = next<int(const char *, mode_t)>("mkdir");
    const int result = real(path, mode);
    if (result == 0)
        note("mkdir", canonical(path));
    return result;
}

int fsync(int handle)
{
    static const auto real = next<int(int)>("fsync");
    const int result = real(handle);
    if (result == 0)
        note("fsync", pathOf(handle));
    return result;
}

int fdatasync(int handle)
{
    static const auto real = next<int(int)>("fdatasync");
    const int result = real(handle);
    if (result == 0)
        note("fsync", pathOf(handle));
    return result;
}

int flock(int handle, int operation)
{
    static const auto real = next<int(int, int)>("flock");
    if (const int error = refusedLockError()) {
        errno = error;
        return -1;
    }
    return real(handle, operation);
}
}
