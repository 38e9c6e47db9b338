#pragma once

/// What the customer screen reminds the user of, each at most once in its interval.
namespace UpkeepReminders {

/// After 48 hours without a synchronisation.
void remindToSynchronize();

/// Asks the server for the newest version once a day, and tells the user while this one is older.
void checkAppVersion();

} // namespace UpkeepReminders
