// Linked into every program that the sanitizer build runs.
//
// Qt's threads are detached: a pool or a QThread that waits for its threads returns once their work is done,
// while the threads themselves still unwind their thread-local storage. Two things go wrong when such a
// thread is still ending as the process exits:
// - When the leak checker starts and stops the thread in the middle of that, its tracer crashes and fails a
//   run that had no fault. The checker's own handler was registered before any of ours, so it runs last: the
//   handler below, registered before main, runs after every static destructor and waits until no other
//   thread of the process is running.
// - OpenSSL frees a thread's error state when the thread ends, unless its own exit handler, registered when
//   the first connection was made, has already run. A network thread that ends after it leaves its state
//   behind as a leak. So the application's end waits for the threads too, before any exit handler runs.

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Whether a thread of this process other than the calling one is running or waiting for the disk. At exit
/// Qt's statics have gone, so this reads the process's threads with the system's calls alone.
bool othersRunning()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    const std::string self = std::to_string(gettid());
    bool running = false;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.' || self == task->d_name)
            continue;
        const std::string path = std::string("/proc/self/task/") + task->d_name + "/stat";
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue; // It has gone.
        char line[512];
        const ssize_t size = read(file, line, sizeof line - 1);
        close(file);
        if (size <= 0)
            continue;
        line[size] = 0;
        // The state follows the name, which is in brackets and may hold any character.
        const char *end = std::strrchr(line, ')');
        const char state = end && end + 2 < line + size ? end[2] : 'X';
        if (state == 'R' || state == 'D') {
            running = true;
            break;
        }
    }
    closedir(tasks);
    return running;
}

void waitForThreads()
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (othersRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

[[maybe_unused]] const int registered = std::atexit(waitForThreads);

void waitAtTheApplicationsEnd()
{
    qAddPostRoutine(waitForThreads);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(waitAtTheApplicationsEnd)
