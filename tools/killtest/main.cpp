#include "killtest/Supervisor.h"
#include "killtest/Worker.h"

#include "platform/SettingsStore.h"
#include "platform/desktop/DiskFileStorage.h"

#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::puts(qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Kills a process that records, edits, deletes and synchronises, or cuts its power, and checks that "
        "nothing is lost.");
    options.addHelpOption();
    options.addOptions({{"kills", "How often (200).", "N", "200"},
                        {"power-cuts", "Cuts the power so often, and in every write step, instead.", "N"},
                        {"seed", "Chooses the moments (1).", "N", "1"}});
    for (const char *name :
         {"worker", "server", "visits", "cut-at", "cut-seed", "cut-step", "cut-else", "start-only"}) {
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

    DiskFileStorage disk(options.value("worker"));
    PowerCutStorage storage(disk);
    // The power goes amid the n-th operation of the storage, or amid the first of one step if that comes
    // sooner; the supervisor learns which step it was, and which steps the run has taken, in its start and
    // after it.
    QStringList seen;
    QStringList seenAtStart;
    bool started = false;
    WriteSteps steps;
    QString step;
    const QString target = options.value("cut-step");
    const QString orElse = options.value("cut-else");
    int operations = 0;
    if (options.isSet("cut-at")) {
        storage.cutAt(1, options.value("cut-seed").toUInt(),
                      [&](const PowerCutStorage::Operation &operation) {
                          step = steps.stepOf(operation);
                          if (!seen.contains(step))
                              seen << step;
                          if (!started && !seenAtStart.contains(step))
                              seenAtStart << step;
                          // Else, the first of another step from then on.
                          if (step == target)
                              return true;
                          return ++operations >= options.value("cut-at").toInt()
                              && (orElse.isEmpty() || step == orElse);
                      });
        storage.onCut = [&] {
            say("# cut " + step);
            say("# seen " + seen.join(';'));
            say("# seen at start " + seenAtStart.join(';'));
            storage.powerOn();
            // Nothing more happens on a device without power.
            ::_exit(0);
        };
    }
    SettingsStore settings(storage);
    Worker worker(storage, settings, options.value("server"));
    if (!options.isSet("visits"))
        return worker.synchronize() ? 0 : 1;
    // An empty line tells the supervisor that the start-up is over.
    say({});
    started = true;
    if (options.isSet("start-only"))
        return 0;
    worker.work(options.value("visits"), options.isSet("cut-at") ? 20 : std::numeric_limits<int>::max(), say);
    return 0;
}
