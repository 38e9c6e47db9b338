#include "killtest/Supervisor.h"
#include "killtest/Worker.h"

#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Kills a process that edits and synchronises, and checks that nothing is lost.");
    options.addHelpOption();
    options.addOptions(
        {{"kills", "How often (200).", "N", "200"}, {"seed", "Chooses the moments (1).", "N", "1"}});
    for (const char *name : {"worker", "server", "visits"}) {
        QCommandLineOption forWorkers(name, {}, "VALUE");
        forWorkers.setFlags(QCommandLineOption::HiddenFromHelp);
        options.addOption(forWorkers);
    }
    options.process(application);

    if (!options.isSet("worker")) {
        Supervisor().run(options.value("kills").toInt(), options.value("seed").toUInt());
        return 0;
    }

    Worker worker(options.value("worker"), options.value("server"));
    if (!options.isSet("visits"))
        return worker.synchronize() ? 0 : 1;
    // An empty line tells the supervisor that the start-up is over.
    std::puts("");
    std::fflush(stdout);
    worker.work(options.value("visits"));
}
