#include "calendarmobile/model/HourGrid.h"

#include "calendarmobile/utils/CalendarDateUtilsMobile.h"

using namespace std::chrono;

namespace Calendar {

using namespace CalendarDateUtilsMobile;

namespace {

/// The share of one day in a range, by the clock, so that it meets the hour lines on every day of the year.
struct DayPart
{
    QDate date;
    double fromHour = 0;
    double toHour = 0;
};

std::vector<DayPart> splitAtMidnight(const DateRangeMobile &range)
{
    std::vector<DayPart> parts{{range.startDate.localDate(), clockHours(range.startDate), HOURS_BY_DAY}};
    const QDate lastDate = range.endDate.localDate();
    while (parts.back().date < lastDate)
        parts.push_back({parts.back().date.addDays(1), 0, HOURS_BY_DAY});

    // In the hour that autumn repeats, the end may read earlier than the start.
    parts.back().toHour = std::max(parts.back().fromHour, clockHours(range.endDate));
    if (parts.size() > 1 && parts.back().toHour == 0)
        parts.pop_back();
    return parts;
}

} // namespace

int HourGrid::columnAt(qreal x) const
{
    if (!columnMode || width <= 0)
        return 0;
    return std::clamp(int(std::floor(std::fmod(x, dayWidth()) / columnWidth())), 0, columnCount - 1);
}

DateRangeMobile HourGrid::selection(QPointF pressPoint, QPointF movePoint, bool onMultipleDays) const
{
    const auto cellAt = [this](QPointF point) {
        const int hour = std::clamp(startHour + int(point.y() / hourHeight), startHour, endHour - 1);
        return std::clamp(dayAt(point.x()), 0, page.dayCount() - 1) * HOURS_BY_DAY + hour;
    };
    const int pressed = cellAt(pressPoint);
    int reached = cellAt(movePoint);
    if (!onMultipleDays) {
        const int firstOfDay = pressed - pressed % HOURS_BY_DAY;
        reached = std::clamp(reached, firstOfDay, firstOfDay + HOURS_BY_DAY - 1);
    }

    const Instant start = atClockTime(page.date(0), hours(std::min(pressed, reached)));
    const Instant end = atClockTime(page.date(0), hours(std::max(pressed, reached) + 1));

    // The hour that spring skips has no length of its own.
    return {start, std::max(end, start + 1h)};
}

std::vector<QRectF> HourGrid::cellsOf(const DateRangeMobile &range, int column) const
{
    std::vector<QRectF> cells;
    for (const DayPart &part : splitAtMidnight(range)) {
        const qreal x = page.dayOf(part.date) * dayWidth() + column * columnWidth();
        if (const auto cell = box(x, columnWidth(), part.fromHour, part.toHour))
            cells.push_back(*cell);
    }
    return cells;
}

Boxes HourGrid::boxesOf(const CalendarItemMobile &item, qreal minimumHeight) const
{
    const std::vector<DayPart> parts = splitAtMidnight(item.dateRange());
    Boxes boxes(parts.size());
    if (columnMode && item.column < 0)
        return boxes;

    const qreal boxWidth = columnWidth() * item.intersectionList.sizeFactor;
    const qreal offset = (columnMode ? item.column * columnWidth() : 0)
        + boxWidth * std::max(0, item.intersectionList.position - 1);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const DayPart &part = parts[index];
        int day = page.dayOf(part.date);

        // An item that is dragged off the page stays in sight, in the column of its weekday.
        if (parts.size() == 1)
            day = (day % page.dayCount() + page.dayCount()) % page.dayCount();
        if (page.hasDay(day))
            boxes[index] = box(day * dayWidth() + offset, boxWidth, part.fromHour, part.toHour);
        if (boxes[index])
            boxes[index]->setHeight(std::max(boxes[index]->height(), minimumHeight));
    }
    return boxes;
}

std::optional<QLineF> HourGrid::nowLine(Instant now) const
{
    const int day = page.dayOf(now.localDate());
    const double hour = clockHours(now);
    if (!page.hasDay(day) || hour <= startHour || hour > endHour)
        return std::nullopt;
    return QLineF(day * dayWidth(), yOf(hour), (day + 1) * dayWidth(), yOf(hour));
}

Instant HourGrid::dragStart(const DateRangeMobile &present, QPointF point, int step, bool overDayRange) const
{
    // A top that is a rounding error above a line must not fall back by a whole step.
    constexpr double tolerance = 1e-6;

    milliseconds time = hours(startHour) + minutes(int(std::floor(point.y() * 60 / hourHeight + tolerance)));
    if (!overDayRange)
        time = time < 0h ? 0ms : std::min(time, 24h - present.duration());

    Instant start = atClockTime(page.date(dayAt(point.x())), time);
    if (!overDayRange)
        start = adjustTimeToAllowedPeriods(start, present);
    return step == 0 ? start : start - minutes(start.toLocalTime().time().minute() % step);
}

std::optional<QRectF> HourGrid::box(qreal x, qreal boxWidth, double fromHour, double toHour) const
{
    if (fromHour >= endHour || (toHour <= startHour && fromHour != startHour))
        return std::nullopt;
    const qreal top = yOf(std::max<double>(fromHour, startHour));
    return QRectF(x, top, boxWidth, yOf(std::min<double>(toHour, endHour)) - top);
}

Instant HourGrid::adjustTimeToAllowedPeriods(Instant start, const DateRangeMobile &present) const
{
    const Instant end = start + present.duration();
    const QDate date = start.localDate();
    const bool fits =
        start >= atClockTime(date, hours(startHour)) && end <= atClockTime(date, hours(endHour));
    if (fits || start == present.startDate)
        return start;

    // An item that has run past midnight is held back on the day that it came from.
    if (start > present.startDate) {
        const QDate day = date.addDays(clockHours(start) < startHour ? -1 : 0);
        return atClockTime(day, hours(endHour)) - present.duration();
    }
    return atClockTime(end.localDate().addDays(clockHours(end) > endHour ? 1 : 0), hours(startHour));
}

} // namespace Calendar
