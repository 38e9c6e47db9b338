#pragma once

#include "platform/Instant.h"
#include "vo/Keys.h"

#include <algorithm>

/// The one source of the keys that new records carry until the server gives them theirs. No key comes twice,
/// neither within a millisecond nor after the device's clock was set back, and none equals a key that a
/// stored record holds.
class TemporaryKeys
{
public:
    /// Below every key given out or stored before; from the clock unless that is set before 1970 or beyond
    /// any year a device will see.
    double next(Instant now)
    {
        const double fromClock = -double(now.toMSecsSinceEpoch());
        const double counted = m_lowest - 1;
        const bool clockFits =
            fromClock >= Keys::lowestKeyFromClock && fromClock <= Keys::highestTemporaryKey;
        return m_lowest = clockFits ? std::min(fromClock, counted) : counted;
    }

    /// Tells of a key that a stored record holds. Only temporary keys can meet the ones given out.
    void noteUsed(double key)
    {
        if (Keys::isTemporaryKey(key))
            m_lowest = std::min(m_lowest, key);
    }

private:
    double m_lowest = NO_KEY;
};
