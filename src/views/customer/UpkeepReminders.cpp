/*
 * Decides from dates stored in the configuration whether a reminder is due, and stores the new
 * date before showing it, so that the interval also holds after a restart. checkAppVersion
 * compares the running version with the last one the server named; if that is missing or too old,
 * requestNewestVersion fetches it and starts the check again.
 */
#include "views/customer/UpkeepReminders.h"

#include "model/Model.h"
#include "services/ServiceManager.h"
#include "utils/StoredDates.h"
#include "utils/Versions.h"

using namespace Qt::StringLiterals;

namespace UpkeepReminders {

namespace {

bool isDue(Instant lastTime, std::chrono::hours interval)
{
    return WendrixUtils::isDue(lastTime, Model::getInstance()->clock().now(), interval);
}

void requestNewestVersion()
{
    Model *model = Model::getInstance();
    // Offline, no date is stored, so the next check tries again.
    if (!model->isOnline())
        return;
    ServiceManager::getInstance()->getCurrentAppVersion([model](const QString &version) {
        // An empty answer counts as a failure and leaves the configuration untouched.
        if (version.isEmpty())
            return;
        model->configuration->currentAppVersion = version;
        model->configuration->validateVersionDate = model->clock().now();
        model->saveLocalConfiguration();
        // Does not go round in circles: the version is now filled and its date is new, so no
        // further request is due.
        checkAppVersion();
    });
}

void announceUpdate()
{
    Model *model = Model::getInstance();
    // A reference, so the assignment below changes the configuration that is then saved.
    Instant &lastNotice = model->configuration->validateVersionReminderDate;
    if (!isDue(lastNotice, Model::CONST_VERSION_REMINDER_TIME))
        return;
    lastNotice = model->clock().now();
    model->saveLocalConfiguration();
    model->alert.addShowAlert(
        u"Updates verfügbar"_s,
        u"Sie nutzen nicht die aktuelle Version von Wendrix Mobil. Bitte installieren Sie die aktuelle Version um Zurgiff auf die neusten Features und Fehlerbehebungen zu bekommen."_s);
}

} // namespace

void remindToSynchronize()
{
    Model *model = Model::getInstance();
    ConfigurationVO &configuration = *model->configuration;
    // Without a valid date there has been no synchronisation to count from, and no reminder is
    // given.
    if (!configuration.synchronizeDate.isValid()
        || !isDue(configuration.synchronizeDate, Model::CONST_SYNC_REMINDER_TIME)
        || !isDue(configuration.synchronizeReminderDate, Model::CONST_SYNC_REMINDER_TIME))
        return;

    const Instant now = model->clock().now();
    configuration.synchronizeReminderDate = now;
    model->saveLocalConfiguration();
    // Begun days count in full: 49 hours give 3 days. A date in the future gives zero or less,
    // which selects the other text.
    const auto days = std::chrono::ceil<std::chrono::days>(now - configuration.synchronizeDate);
    const QString since = days.count() > 0
        ? u"Sie haben seit %1 Tagen keine Synchronisierung durchgeführt."_s.arg(days.count())
        : u"Das Datum Ihrer letzten Synchronisierung liegt in der Zukunft."_s;
    model->alert.addSyncReminder(
        u"Synchronisation"_s,
        since
            + u" Bei einem Hardware-Defekt können Datenverluste auftreten, bitte führen Sie eine Synchronisierung aus."_s);
}

void checkAppVersion()
{
    Model *model = Model::getInstance();
    ConfigurationVO &configuration = *model->configuration;
    // Tested first, so while the app is known to be outdated the server is not asked again.
    if (WendrixUtils::isOlderVersion(model->version, configuration.currentAppVersion)) {
        announceUpdate();
    } else if (configuration.currentAppVersion.isEmpty()
               || isDue(configuration.validateVersionDate, Model::CONST_VERSION_REMINDER_TIME)) {
        requestNewestVersion();
    } else if (configuration.validateVersionReminderDate.isValid()) {
        // The app is up to date, so the date of the last notice is dropped; the test for a valid
        // date avoids saving at every call.
        configuration.validateVersionReminderDate = {};
        model->saveLocalConfiguration();
    }
}

} // namespace UpkeepReminders
