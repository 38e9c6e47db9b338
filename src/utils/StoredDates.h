#pragma once

#include "platform/Instant.h"

#include <chrono>

namespace WendrixUtils {

/// How far the practice's clock and the device's may stand apart before a time of the one counts as ahead of
/// the other.
inline constexpr std::chrono::milliseconds clockLeeway = std::chrono::hours(1);

/// A stored time of something that has happened, such as the last synchronisation or check, or none when it
/// lies later than `now` by more than `leeway`. A clock that ran ahead gave it, and whatever waits for the
/// time to pass would wait until that clock's time is reached again: a change since then would never be
/// fetched, a reminder or a check never be due. Without `now` the stored time stands.
inline Instant pastOrNone(Instant stored, Instant now, std::chrono::milliseconds leeway = {})
{
    return now.isValid() && stored > now + leeway ? Instant() : stored;
}

/// Whether a check or reminder done at the stored time `last` is due again: more than `interval` has passed
/// since, or there is none, or it lies ahead of `now` beyond the clocks' leeway, as pastOrNone() says why.
inline bool isDue(Instant last, Instant now, std::chrono::milliseconds interval)
{
    return !pastOrNone(last, now, clockLeeway).isValid() || now - last > interval;
}

} // namespace WendrixUtils
