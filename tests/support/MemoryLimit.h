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

/// A line of the process's status, such as "VmHWM", in megabytes.
inline double statusMegabytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    const qsizetype at = text.indexOf(field + ':');
    return at < 0 ? -1 : text.mid(at + field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
}

/// The process's high-water mark of resident memory.
inline double peakMegabytes()
{
    return statusMegabytes("VmHWM");
}

inline double residentMegabytes()
{
    return statusMegabytes("VmRSS");
}

/// Makes what is resident now the high-water mark, so that peakMegabytes() tells the peak of what follows.
inline bool resetPeak()
{
    QFile references(QStringLiteral("/proc/self/clear_refs"));
    return references.open(QIODevice::WriteOnly) && references.write("5") == 1;
}

/// A sanitizer reserves terabytes of address space for its shadow, which also counts in the peak: there the
/// child runs without the limit, and its peak is not checked. A test of the whole app, which reserves more
/// than half a gigabyte of address space before it holds anything, may give a wider limit.
inline void runInChild(rlim_t space = addressSpace)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (!sanitized) {
        child.setChildProcessModifier([space] {
            const rlimit limit{space, space};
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
