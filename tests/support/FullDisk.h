#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of the process can grow by a single byte, as on a full disk: writes fail, and an
/// empty file can still be made. With `room`, a file takes so many bytes before it can grow no more.
class FullDisk
{
public:
    explicit FullDisk(rlim_t room = 0)
        : m_formerSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_formerLimit);
        rlimit full = m_formerLimit;
        full.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }

    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_formerLimit);
        std::signal(SIGXFSZ, m_formerSignal);
    }

    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    void (*m_formerSignal)(int);
    rlimit m_formerLimit{};
};
