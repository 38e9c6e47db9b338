/*
 * Does the arithmetic of time spans, partly on exact instants and partly on local calendar days.
 * The overlap tests build on each other: intersect() finds the common part,
 * getConcurrencyIntersection() rejects mere contact, and mergeRanges() joins whatever intersect()
 * accepts. A missing date gives a duration of 0 rather than an error, so such a range still counts
 * as valid.
 */
#include "calendarmobile/model/DateRangeMobile.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/DateTexts.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

/// Lets the range at `index` absorb the later ones that it intersects.
bool absorbLaterRanges(std::vector<DateRangeMobile> &ranges, std::size_t index)
{
    const std::size_t count = ranges.size();
    // Goes backwards, so that an erased range does not shift those still to be compared.
    for (std::size_t later = count - 1; later > index; --later) {
        if (ranges[index].intersect(ranges[later])) {
            ranges[index] = DateRangeMobile::addRanges(ranges[index], ranges[later]);
            ranges.erase(ranges.begin() + std::ptrdiff_t(later));
        }
    }
    return ranges.size() < count;
}

} // namespace

bool DateRangeMobile::valid() const
{
    return duration() >= 0ms;
}

std::chrono::milliseconds DateRangeMobile::duration() const
{
    return startDate.isValid() && endDate.isValid() ? endDate - startDate : 0ms;
}

Instant DateRangeMobile::getPertinentDate(Instant now) const
{
    if (startDate.isValid())
        return startDate;
    return endDate.isValid() ? endDate : now;
}

int DateRangeMobile::getDurationInDays() const
{
    // From 10 May 22:00 to 11 May 02:00 the dates differ by 1 and the end's day is added, which
    // gives 2. With an end at 11 May 00:00 nothing is added, which gives 1.
    return getDaysDifference(endDate, startDate) + (isSpecialFullDayDate(endDate) ? 0 : 1);
}

double DateRangeMobile::getDurationInHours(Portion portion) const
{
    DateRangeMobile part = *this;
    // From 10 May 22:00 to 12 May 03:00 the whole is 29 hours, the first day 2 and the last day 3.
    // Within one day each portion is the whole.
    if (portion != Portion::Whole && isDayAfter(endDate, startDate)) {
        if (portion == Portion::FirstDayOnly)
            part.endDate = startOfDay(startDate.localDate().addDays(1));
        else
            part.startDate = startOfDay(endDate.localDate());
    }
    return double(part.duration().count()) / MS_BY_HOUR;
}

bool DateRangeMobile::contains(Instant date, bool excludeEnd) const
{
    // Leaves out just the exact end, not the rest of its day. An empty range still contains its
    // own date.
    if (excludeEnd && date == endDate && date != startDate)
        return false;
    return !isDayBefore(date, startDate) && !isDayAfter(date, endDate);
}

bool DateRangeMobile::containsRange(const DateRangeMobile &other) const
{
    return other.startDate >= startDate && other.endDate <= endDate;
}

std::optional<DateRangeMobile> DateRangeMobile::intersect(const DateRangeMobile &other) const
{
    const Instant start = std::max(startDate, other.startDate);
    // An `other` without an end is taken as open, so this range's end holds.
    Instant end = other.endDate.isValid() ? std::min(endDate, other.endDate) : endDate;

    // Local time is slow to work out, so it is asked for only where the answer matters.
    const Instant beforeMidnight = other.endDate - 1min;
    if (other.endDate.isValid() && start <= end && beforeMidnight < end && other.startDate != other.endDate
        && isSpecialFullDayDate(other.endDate))
        end = beforeMidnight;

    // Equal dates pass and give an empty range, so 9:00-10:00 and 10:00-11:00 intersect at 10:00.
    // A range that starts at 00:00 does not meet an `other` that ends there, as 23:59 lies before
    // its start.
    if (start > end)
        return std::nullopt;
    return DateRangeMobile{start, end};
}

std::optional<DateRangeMobile> DateRangeMobile::getConcurrencyIntersection(const DateRangeMobile &other) const
{
    const auto common = intersect(other);
    // An empty range inside another stays concurrent, hence the checks on both durations. The
    // comparison for equality matters for 23:59-00:00: intersect() cuts it to 23:59-23:59 against
    // itself, yet it is concurrent with its equal.
    if (common && common->duration() == 0ms && *this != other && duration() != 0ms && other.duration() != 0ms)
        return std::nullopt;
    return common;
}

void DateRangeMobile::moveTo(Instant start)
{
    *this = {start, start + duration()};
}

int DateRangeMobile::rangeWeekSpan() const
{
    if (!startDate.isValid() || !endDate.isValid())
        return 0;
    // Counts from the first day of the start's week and rounds up to whole weeks. With weeks from
    // Monday, a Wednesday to the next Tuesday noon makes 9 days, so 2 weeks. The minimum of 1 is
    // for an empty range at 00:00 on a week's first day.
    const int days = std::max(1, DateRangeMobile{startOfWeek(startDate), endDate}.getDurationInDays());
    return (days + DAYS_BY_WEEK - 1) / DAYS_BY_WEEK;
}

int DateRangeMobile::rangeMonthSpan() const
{
    if (!startDate.isValid() || !endDate.isValid())
        return 0;
    const QDate first = startDate.localDate();
    const QDate last = endDate.localDate();
    // From 31 December to 1 February this is 12 + 2 - 12 + 1 = 3.
    return (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
}

DateRangeMobile DateRangeMobile::defineDayRange(Instant date)
{
    return {startOfDay(date.localDate()), endOfDay(date.localDate())};
}

DateRangeMobile DateRangeMobile::defineWeekRange(Instant date)
{
    return {startOfDay(firstDayOfWeek(date.localDate())), endOfWeek(date)};
}

DateRangeMobile DateRangeMobile::defineMonthRange(Instant date)
{
    const QDate day = date.localDate();
    return {startOfDay(firstDayOfWeek(QDate(day.year(), day.month(), 1))),
            endOfWeek(getLastDayOfMonth(date))};
}

DateRangeMobile DateRangeMobile::defineYearRange(Instant date)
{
    const int year = date.localDate().year();
    return {startOfDay(QDate(year, 1, 1)), endOfDay(QDate(year, 12, 31))};
}

DateRangeMobile DateRangeMobile::addRanges(const DateRangeMobile &a, const DateRangeMobile &b)
{
    return {std::min(a.startDate, b.startDate), std::max(a.endDate, b.endDate)};
}

std::vector<DateRangeMobile> DateRangeMobile::mergeRanges(std::vector<DateRangeMobile> ranges)
{
    // A range that has grown may reach ones that were passed already.
    for (std::size_t index = 0; index + 1 < ranges.size();)
        index = absorbLaterRanges(ranges, index) ? 0 : index + 1;
    return ranges;
}

QString DateRangeMobile::toString() const
{
    return getFullDateAndTimeToString(startDate) + u" -- "_s + getFullDateAndTimeToString(endDate);
}

} // namespace Calendar
