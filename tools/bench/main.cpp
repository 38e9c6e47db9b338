/*
 * Runs the benchmark against a server process that it starts itself, or does one hidden part of it
 * and returns. The hidden options are handled first, before any check of the practice or the data
 * folder. In a normal run the options are checked, the server starts, and the synchronisation is
 * measured before the other figures because it fills the data folder that they share through the
 * same Bench.
 */
#include "bench/Bench.h"

#include "amf/Reader.h"
#include "model/DataFiles.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

[[noreturn]] void refuse(const char *reason)
{
    std::fprintf(stderr, "wendrix-bench: %s\n", reason);
    std::exit(2);
}

/// Gives the server's address once it listens.
QString startServer(QProcess &server, const QString &practice, const QString &times)
{
    server.start(QCoreApplication::applicationDirPath() + "/wendrix-server",
                 {"--port", "0", "--practice", practice, "--times", times});
    // Waits without a time limit; false means that the process has ended or could not start.
    if (!server.waitForReadyRead(-1))
        refuse("The stand-in server does not start.");
    // Port 0 leaves the choice of a free port to the system, so the address is taken from the
    // server's first line, as its last word.
    return QString::fromUtf8(server.readLine()).section(' ', -1).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt reads these while the application object is built, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);

    QCommandLineOption storageRun("storage-run");
    QCommandLineOption memoryRun("memory-run");
    QCommandLineOption flood("flood", {}, "BYTES");
    QCommandLineOption floodText("flood-text", {}, "BYTES");
    QCommandLineOption floodReferences("flood-references", {}, "CUSTOMERS");
    QCommandLineOption floodRun("flood-run", {}, "KIND");
    QCommandLineOption floodServer("server", {}, "URL");
    // The flags are set before addOptions, whose list holds copies of the options.
    for (QCommandLineOption *hidden :
         {&storageRun, &memoryRun, &flood, &floodText, &floodReferences, &floodRun, &floodServer})
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser options;
    options.setApplicationDescription("Measures the app on a generated practice; each figure is a median.");
    options.addHelpOption();
    options.addOptions(
        {{"practice", "The practice (small).", "small|large", "small"},
         {"times", "The practice so many times over (1).", "N", "1"},
         {"data-dir", "Leaves the data files in this folder, which must hold none.", "DIR"},
         {"only", "Measures the synchronisation, which lays down the practice, and then only these figures.",
          "storage|screens|limits"},
         storageRun,
         memoryRun,
         flood,
         floodText,
         floodReferences,
         floodRun,
         floodServer});
    options.process(application);

    const QTemporaryDir scratch;
    const QString dataDir = options.isSet("data-dir") ? options.value("data-dir") : scratch.path();
    // This and the modes below may find data in the folder, so they have to return before the
    // check that refuses a folder in use.
    if (options.isSet(storageRun)) {
        Bench bench(dataDir, {});
        runStorageOnce(bench);
        return 0;
    }
    if (options.isSet(memoryRun)) {
        Bench bench(dataDir, {});
        runMemoryOnce(bench);
        return 0;
    }
    if (options.isSet(flood)) {
        serveFlood(options.value(flood).toLongLong());
        return 0;
    }
    if (options.isSet(floodText)) {
        serveTextAnswers(options.value(floodText).toLongLong());
        return 0;
    }
    if (options.isSet(floodReferences)) {
        serveTextAnswers(amf::largestText, options.value(floodReferences).toInt());
        return 0;
    }
    if (options.isSet(floodRun)) {
        Bench bench(dataDir, options.value(floodServer));
        runFloodOnce(bench, options.value(floodRun));
        return 0;
    }

    const QString practice = options.value("practice");
    if (practice != "small" && practice != "large")
        refuse("--practice takes small or large.");
    // measureSynchronization deletes this subfolder before every run.
    if (QDir(dataDir).exists(DataFiles::folder))
        refuse("The data folder already holds data, which the benchmark would destroy.");

    QProcess server;
    bool isNumber = false;
    const int times = options.value("times").toInt(&isNumber);
    // A text such as "abc" gives 0 and isNumber false; "0" and "101" are numbers but fall outside
    // the range.
    if (!isNumber || times < 1 || times > 100)
        refuse("--times takes a number from 1 to 100.");
    const QString only = options.value("only");
    if (!only.isEmpty() && only != "storage" && only != "screens" && only != "limits")
        refuse("--only takes storage, screens or limits.");
    const auto measures = [&](const char *figures) { return only.isEmpty() || only == figures; };

    // The server starts after the last check of the options, so that a refused call leaves no
    // process behind.
    Bench bench(dataDir, startServer(server, practice, QString::number(times)));
    measureSynchronization(bench);
    // Nothing else has run in this process yet.
    Bench::report("sync_peak_memory", Bench::peakResidentMegabytes(), "MB");
    if (measures("storage"))
        measureStorage(bench);
    if (measures("screens"))
        measureScreens(bench);
    if (measures("limits"))
        measureLimits(bench);
    server.terminate();
    server.waitForFinished();
    return 0;
}
