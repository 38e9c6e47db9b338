#pragma once

#include "platform/Instant.h"

#include <optional>
#include <vector>

namespace Calendar {

/// A span of time. Two rules of it run through the whole calendar: an end at 00:00 does not reach into the
/// day that it touches, and ranges that merely touch are not concurrent.
struct DateRangeMobile
{
    Instant startDate;
    Instant endDate;

    bool operator==(const DateRangeMobile &) const = default;

    /// False only when it ends before it starts.
    bool valid() const;

    /// 0 when a date is missing.
    std::chrono::milliseconds duration() const;
    void setDuration(std::chrono::milliseconds duration) { endDate = startDate + duration; }

    /// The start, else the end, else `now`.
    Instant getPertinentDate(Instant now) const;

    /// The calendar days that it touches; 0 for an empty range at 00:00.
    int getDurationInDays() const;

    enum class Portion { Whole, FirstDayOnly, LastDayOnly };
    double getDurationInHours(Portion portion = Portion::Whole) const;

    /// Whether the date lies on one of the days from the start's to the end's.
    bool contains(Instant date, bool excludeEnd = false) const;
    bool containsRange(const DateRangeMobile &other) const;

    /// The common part, which may be empty. When `other` ends at 00:00 it counts up to 23:59.
    std::optional<DateRangeMobile> intersect(const DateRangeMobile &other) const;

    /// As intersect(), but none for two ranges that only touch.
    std::optional<DateRangeMobile> getConcurrencyIntersection(const DateRangeMobile &other) const;

    /// Keeps the duration.
    void moveTo(Instant start);

    int rangeWeekSpan() const;
    int rangeMonthSpan() const;

    /// Each runs from 00:00 to 23:59:59. The range of a month is filled up to whole weeks.
    static DateRangeMobile defineDayRange(Instant date);
    static DateRangeMobile defineWeekRange(Instant date);
    static DateRangeMobile defineMonthRange(Instant date);
    static DateRangeMobile defineYearRange(Instant date);

    /// From the earlier start to the later end.
    static DateRangeMobile addRanges(const DateRangeMobile &a, const DateRangeMobile &b);

    /// Joins ranges until none intersects a later one.
    static std::vector<DateRangeMobile> mergeRanges(std::vector<DateRangeMobile> ranges);

    QString toString() const;
};

} // namespace Calendar
