#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

/// For a test of what an input may cost: the test runs its own row again in a child process whose address
/// space is limited, so that a fault that takes gigabytes ends the child and not the machine, and the child
/// checks its peak at the end.
///
///     if (!MemoryLimit::inChild())
///         return MemoryLimit::runInChild();
///     ... // the test, then:
///     MemoryLimit::checkPeak();
namespace MemoryLimit {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool sanitized = true;
#elif defined(__has_feature)
inline constexpr bool sanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool sanitized = false;
#endif

inline constexpr rlim_t addressSpace = rlim_t(1) << 30;
inline constexpr double mostMegabytes = 400;
inline constexpr char childVariable[] = "WENDRIX_TEST_CHILD";

inline bool inChild()
{
    return qEnvironmentVariableIsSet(childVariable);
}

/// The process's high-water mark of resident memory.
inline double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf("VmHWM:") + 6).trimmed().split(' ').value(0).toDouble() / 1024;
}

/// A sanitizer reserves terabytes of address space for its shadow, which also counts in the peak: there the
/// child runs without the limit, and its peak is not checked.
inline void runInChild()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (!sanitized) {
        child.setChildProcessModifier([] {
            const rlimit limit{addressSpace, addressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        test += u':' + QString::fromUtf8(tag);
    child.start(QCoreApplication::applicationFilePath(), {test});
    QVERIFY(child.waitForFinished(-1));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

inline void checkPeak()
{
    if (!sanitized)
        QCOMPARE_LT(peakMegabytes(), mostMegabytes);
}

} // namespace MemoryLimit
