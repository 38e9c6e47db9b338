#pragma once

#include <QString>

namespace Constants {

// The type letters of articles and positions.
inline constexpr QLatin1StringView TYPE_A{"A"}; ///< A medicine handed over.
inline constexpr QLatin1StringView TYPE_G{"G"};
inline constexpr QLatin1StringView TYPE_K{"K"};
inline constexpr QLatin1StringView TYPE_L{
    "L"}; ///< Takes the amounts of the "V" lines below it in a transfer.
inline constexpr QLatin1StringView TYPE_S{"S"};
inline constexpr QLatin1StringView TYPE_T{"T"}; ///< Free text.
inline constexpr QLatin1StringView TYPE_V{"V"}; ///< Summed into the VSum line.

/// In a position's `individualBatch`: units sold out of a pack.
inline constexpr QLatin1StringView SINGLE_AMOUNT{"E"};

inline constexpr double WAITING_TIME_NULL_VALUE = -1;

/// The first desktop version that knows cash discount and write-off.
inline constexpr QLatin1StringView VERSION_3_10_10{"3.10.10"};

} // namespace Constants
