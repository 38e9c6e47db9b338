/*
 * Builds the platform the app runs on here, with a real clock and data folder and fakes for the
 * rest, and takes the figures. Constructing a Bench also changes static settings that outlive it.
 * Timing nests: median() repeats a measurement, which usually wraps its work in millisecondsOf().
 * The memory figures come from Linux's /proc/self, where resetPeak() goes before the work whose
 * peak is wanted.
 */
#include "bench/Bench.h"

#include "platform/desktop/DesktopPlatform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>

using namespace std::chrono_literals;

Bench::Bench(const QString &dataDir, QString server)
    : dataDir(dataDir)
    , server(std::move(server))
    , m_files(dataDir)
{
    // The fakes stand in for what the bench does not measure; the app checks nothing that it would not.
    EncodedParts::checked = false;
    // The memory measured is what the app would take, whose heap is kept so.
    DesktopPlatform::keepHeapAsOnAPhone();
}

Platform Bench::platform()
{
    return {m_clock,  m_files,       m_fakes.settings, m_fakes.credentials, m_fakes.notifications,
            m_device, m_fakes.camera};
}

void Bench::Device::giveBackFreedMemory()
{
    DesktopPlatform::giveBackFreedHeap();
}

void Bench::waitUntil(const std::function<bool()> &condition)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(10min);
    while (!condition()) {
        if (!patience.isActive())
            qFatal("The app does not get on.");
        // Sleeps until an event comes. The running timer is such an event too, so the limit is
        // noticed even when nothing else happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

double Bench::millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double Bench::median(int runs, const std::function<double()> &measure)
{
    std::vector<double> values(runs);
    std::generate(values.begin(), values.end(), measure);
    std::sort(values.begin(), values.end());
    // The middle of the sorted values: index 2 of 5, or the upper of the two middle ones for an
    // even count. Needs at least one run.
    return values[values.size() / 2];
}

double Bench::peakResidentMegabytes()
{
    // getrusage() would count the peak of the parent process too.
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    // The kernel's figure is in kB, so 204800 gives 200. An unreadable file gives 0.
    return text.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double Bench::residentMegabytes()
{
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

void Bench::resetPeak()
{
    QFile peak("/proc/self/clear_refs");
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
        qFatal("The peak of resident memory cannot be reset.");
}

void Bench::report(const char *name, double value, const char *unit)
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}
