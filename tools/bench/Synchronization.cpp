/*
 * Times a first download of the practice into an empty data folder, then a second one with the
 * same model, and reports the median of three runs for both. Every run deletes the data folder,
 * registers and logs in before the clock starts. The data of the last run stay in place for the
 * measurements that main starts afterwards.
 */
#include "bench/Bench.h"

#include "model/Model.h"
#include "services/ServiceManager.h"

#include <QDir>

namespace {

void settle(const Model &model)
{
    Bench::waitUntil([&] { return !model.busy.isBusy(); });
}

/// From the tap until the run reports that all is on the disk, the app's own pauses included.
double fullDownload(Model &model, ServiceManager &services)
{
    // Cleared so that a valid date afterwards can come from this download alone, not from the one
    // before it.
    model.configuration->synchronizeDate = {};
    const double time = Bench::millisecondsOf([&] {
        services.uploadRun().synchronizeInitialData(false);
        Bench::waitUntil([&] { return !services.uploadRun().isRunning(); });
    });
    if (!model.configuration->synchronizeDate.isValid())
        qFatal("The synchronisation has failed.");
    settle(model);
    return time;
}

} // namespace

void measureSynchronization(Bench &bench)
{
    constexpr int runs = 3;
    QList<double> repeats;
    const double first = Bench::median(runs, [&] {
        QDir(bench.dataDir + u'/' + DataFiles::folder).removeRecursively();
        Model model(bench.platform(), bench.server);
        ServiceManager services(model);
        model.loadAllLocalData();
        model.configuration->agbAccepted = true;
        services.registerOffice("DEMO");
        settle(model);
        services.loginMedic("anna", "demo", true);
        settle(model);

        const double time = fullDownload(model, services);
        repeats << fullDownload(model, services);
        return time;
    });
    Bench::report("first_sync", first, "ms");
    // Each call takes one repeat out of the list, so there must be as many repeats as runs.
    Bench::report("repeat_sync", Bench::median(runs, [&] { return repeats.takeLast(); }), "ms");
}
