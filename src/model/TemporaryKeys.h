#pragma once

#include "platform/Instant.h"

#include <algorithm>

/// The one source of the keys that new records carry until the server gives them theirs. No key comes twice,
/// neither within a millisecond nor after the device's clock was set back.
class TemporaryKeys
{
public:
    double next(Instant now) { return m_lowest = std::min(-double(now.toMSecsSinceEpoch()), m_lowest - 1); }

    void noteUsed(double key) { m_lowest = std::min(m_lowest, key); }

private:
    double m_lowest = -1;
};
