/*
 * Carries a signal from its handler into the event loop: the handler adds one to an eventfd, the
 * notifier finds it readable, and received() is emitted from ordinary code.
 */
#include "platform/desktop/TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t wakeUpHandle = -1;

// Next to nothing is allowed in a signal handler, so it only wakes the event loop.
void wakeUp(int)
{
    const int savedError = errno;
    ::eventfd_write(wakeUpHandle, 1);
    errno = savedError;
}

void setHandler(void (*handler)(int))
{
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
    std::signal(SIGHUP, handler);
}

} // namespace

TerminationSignals::TerminationSignals()
{
    wakeUpHandle = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUpHandle < 0)
        return;
    connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
        // Reading resets the counter, or the notifier would fire without end. Two signals before
        // the read give a count of 2 but one emission.
        eventfd_t count = 0;
        ::eventfd_read(wakeUpHandle, &count);
        emit received();
    });
    m_notifier.setSocket(wakeUpHandle);
    m_notifier.setEnabled(true);
    setHandler(wakeUp);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier.isValid())
        return;
    // The default handling returns before the handle is closed, so no later signal writes to a
    // closed descriptor.
    setHandler(SIG_DFL);
    m_notifier.setEnabled(false);
    ::close(wakeUpHandle);
}
