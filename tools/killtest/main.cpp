#include "killtest/Supervisor.h"
#include "killtest/Worker.h"

#include "platform/SettingsStore.h"
#include "platform/desktop/DiskFileStorage.h"

#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Kills a process that edits and synchronises, or cuts the power of such a device, and checks that "
        "nothing is lost.");
    options.addHelpOption();
    options.addOptions({{"kills", "How often (200).", "N", "200"},
                        {"power-cuts", "Cuts the power so often instead of killing.", "N"},
                        {"seed", "Chooses the moments (1).", "N", "1"}});
    for (const char *name : {"worker", "server", "visits"}) {
        QCommandLineOption forWorkers(name, {}, "VALUE");
        forWorkers.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(forWorkers);
    }
    options.process(application);

    if (options.isSet("power-cuts")) {
        Supervisor().runPowerCuts(options.value("power-cuts").toInt(), options.value("seed").toUInt());
        return 0;
    }
    if (!options.isSet("worker")) {
        Supervisor().run(options.value("kills").toInt(), options.value("seed").toUInt());
        return 0;
    }

    DiskFileStorage files(options.value("worker"));
    SettingsStore settings(files);
    Worker worker(files, settings, options.value("server"));
    if (!options.isSet("visits"))
        return worker.synchronize() ? 0 : 1;
    // An empty line tells the supervisor that the start-up is over.
    std::puts("");
    std::fflush(stdout);
    worker.work(
        options.value("visits"), [] { return false; },
        [](const QString &name) {
            std::puts(qPrintable(name));
            std::fflush(stdout);
        });
    return 0;
}
