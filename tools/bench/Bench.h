#pragma once

#include "platform/desktop/DiskFileStorage.h"
#include "platform/desktop/SystemClock.h"
#include "support/FakePlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

/// A device with a real clock and a real disk, and the ways to take and print a figure on it.
class Bench
{
public:
    Bench(const QString &dataDir, QString server);

    Platform platform();

    /// Runs the event loop until the condition holds. Ends the program if it never does.
    static void waitUntil(const std::function<bool()> &condition);

    static double millisecondsOf(const std::function<void()> &work);
    static double median(int runs, const std::function<double()> &measure);
    static void report(const char *name, double value, const char *unit);

    /// Of this process, in megabytes, from its start or from the last resetPeak().
    static double peakResidentMegabytes();
    static double residentMegabytes();
    /// The peak starts again from what is resident now.
    static void resetPeak();

    const QString dataDir;
    const QString server;

private:
    SystemClock m_clock;
    DiskFileStorage m_files;
    FakePlatform m_fakes;
    /// Keeps the process's heap as the app's desktop back end does.
    class Device : public FakeDevice
    {
        void giveBackFreedMemory() override;
    } m_device;
};

/// Measures the longest time between two ticks of a short timer while it lives: how long the event loop,
/// and with it the screen, was held by one piece of work.
class HeldWatch
{
public:
    /// A hold shows from the tick's interval on.
    explicit HeldWatch(std::chrono::milliseconds tick = std::chrono::milliseconds(5))
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(tick);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
            m_since.start();
        });
        m_tick.start();
        m_since.start();
    }

    /// The work that runs now, outside the event loop, counts as well.
    template <class Work>
    void measure(Work work)
    {
        QCoreApplication::processEvents();
        m_since.start();
        work();
        m_longest = std::max(m_longest, double(m_since.nsecsElapsed()) / 1e6);
        m_since.start();
    }

    double longest() const { return m_longest; }

private:
    QTimer m_tick;
    QElapsedTimer m_since;
    double m_longest = 0;
};

// Each prints its figures. The first leaves the practice in the data folder for the others.
void measureSynchronization(Bench &bench);
void measureStorage(Bench &bench);
void measureScreens(Bench &bench);

void measureLimits(Bench &bench);

/// The whole jobs of the processes that measureLimits() starts: an endless answer to every request, valid
/// answers with customers whose name has that many bytes (written once, then referred to), and the app
/// meeting one of them, a huge photo at its upload or something planted at a data file's name. The last
/// prints its peak memory and the longest hold of its event loop.
void serveFlood(qint64 bytes);
void serveTextAnswers(qint64 textBytes, int customers = 1);
void runFloodOnce(Bench &bench, const QString &kind);

/// The whole job of a process that measureStorage() starts: loads, saves and purges once, and prints the
/// values.
void runStorageOnce(Bench &bench);

/// Loads the data folder file by file and prints what each list takes, and of what.
void runMemoryOnce(Bench &bench);
