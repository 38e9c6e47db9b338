#pragma once

#include "platform/Instant.h"
#include "vo/Keys.h"

#include <QtGlobal>

#include <algorithm>
#include <set>

/// The one source of the keys that new records carry until the server gives them theirs. No key comes twice,
/// neither within a millisecond nor after the device's clock was set back, none equals a key that a stored
/// record holds, and every one is a temporary key that a data file may hold.
class TemporaryKeys
{
public:
    /// Below every key given out or stored before; from the clock unless that is set before 1970 or beyond
    /// any year a device will see. Where a stored key reaches the bottom of the range, the highest key that
    /// is neither stored nor given out.
    double next(Instant now)
    {
        const double fromClock = -double(now.toMSecsSinceEpoch());
        const double counted = m_lowest - 1;
        const bool clockFits =
            fromClock >= Keys::lowestKeyFromClock && fromClock <= Keys::highestTemporaryKey;
        double key = clockFits ? std::min(fromClock, counted) : counted;
        if (key >= Keys::lowestTemporaryKey)
            m_lowest = key;
        else
            key = highestFree();
        m_used.insert(key);
        return key;
    }

    /// Tells of a key that a stored record holds. Only temporary keys can meet the ones given out.
    void noteUsed(double key)
    {
        if (!Keys::isTemporaryKey(key))
            return;
        m_lowest = std::min(m_lowest, key);
        m_used.insert(key);
    }

private:
    /// Only a damaged or hostile file can send the keys here; the range holds far more keys than any device
    /// can store, so a free one is always found.
    double highestFree() const
    {
        double free = Keys::highestTemporaryKey;
        for (auto used = m_used.rbegin(); used != m_used.rend() && *used >= free; ++used)
            free = *used - 1;
        Q_ASSERT(Keys::isTemporaryKey(free));
        return free;
    }

    double m_lowest = NO_KEY;
    std::set<double> m_used; ///< The temporary keys stored or given out.
};
