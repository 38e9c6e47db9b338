#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QObject;

namespace DelayManager {

inline constexpr std::chrono::milliseconds defaultDelay{500};

/// Calls back once, on the model's clock, unless `context` is gone by then.
void call(const QObject *context, std::function<void()> callback,
          std::chrono::milliseconds delay = defaultDelay);

/// As call(), once the events at hand have been worked off.
void callLater(const QObject *context, std::function<void()> callback);

} // namespace DelayManager

namespace WendrixUtils {

/// Puts a status text on the busy overlay and gives it time to be painted before the operation runs.
/// The caller holds the busy call.
void showSplashScreen(const QString &text, const QObject *context, std::function<void()> operation);

} // namespace WendrixUtils
