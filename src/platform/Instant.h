#pragma once

#include <QDateTime>
#include <QMetaType>

#include <chrono>
#include <compare>
#include <limits>

/// A point in time, or none. It belongs to no time zone, so it is cheap to keep and to compare, and nobody
/// can read a UTC day off it by mistake: toLocalTime() gives what the user sees. None sorts first.
class Instant
{
public:
    constexpr Instant() = default;
    Instant(const QDateTime &time)
        : m_msecs(time.isValid() ? time.toMSecsSinceEpoch() : none)
    {
    }

    static constexpr Instant fromMSecsSinceEpoch(qint64 msecs)
    {
        Instant instant;
        instant.m_msecs = msecs;
        return instant;
    }

    constexpr bool isValid() const { return m_msecs != none; }
    constexpr qint64 toMSecsSinceEpoch() const { return isValid() ? m_msecs : 0; }
    QDateTime toLocalTime() const
    {
        return isValid() ? QDateTime::fromMSecsSinceEpoch(m_msecs) : QDateTime();
    }
    QDate localDate() const { return toLocalTime().date(); }

    constexpr auto operator<=>(const Instant &) const = default;

    friend constexpr Instant operator+(Instant instant, std::chrono::milliseconds span)
    {
        return instant.isValid() ? fromMSecsSinceEpoch(instant.m_msecs + span.count()) : instant;
    }
    friend constexpr Instant operator-(Instant instant, std::chrono::milliseconds span)
    {
        return instant + -span;
    }
    friend constexpr std::chrono::milliseconds operator-(Instant later, Instant earlier)
    {
        return std::chrono::milliseconds(later.toMSecsSinceEpoch() - earlier.toMSecsSinceEpoch());
    }

private:
    static constexpr qint64 none = std::numeric_limits<qint64>::min();
    qint64 m_msecs = none;
};

Q_DECLARE_METATYPE(Instant)
