#pragma once

#include <chrono>

namespace Calendar {

/// How one page gives way to the next.
struct TransitionConfig
{
    enum Type { NONE, FADE, MOVE };

    bool operator==(const TransitionConfig &) const = default;

    Type transitionPreviousNextType = MOVE;
    std::chrono::milliseconds transitionPreviousNextDuration{500};
    bool useSmoothing = true;
};

} // namespace Calendar
