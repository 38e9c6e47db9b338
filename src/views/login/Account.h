#pragma once

#include <QString>

#include <functional>

/// Logging in and out as far as the device does it by itself; the server's part is the ServiceManager's.
namespace Account {

/// Queues the terms of use unless they have been accepted.
void askForConsentIfMissing();

/// Logs the last user in again if they chose so, and out otherwise. Calls back exactly once, however that
/// ends.
void logInAutomatically(std::function<void()> done);

/// Checks the typed login against the last one that the server recognised.
void logInOffline(const QString &user, const QString &password, bool autoLogin);

void logOut();

/// Whether a user name and a password are stored, so that an offline login can succeed.
bool hasStoredLogin();

bool isStoredMedicDisabled();

/// Asks, and on yes opens the registration, wipes the device and calls back.
void registerAnew(std::function<void()> done);

} // namespace Account
