#pragma once

#include "calendarmobile/model/Boxes.h"
#include "calendarmobile/model/CalendarItemMobile.h"
#include "calendarmobile/model/Page.h"

#include <QLineF>

namespace Calendar {

/// The geometry of the hour grid: a column for each day and a row for each hour of the clock. The origin is
/// the top left corner of the first day's `startHour`, however the grid is scrolled.
struct HourGrid
{
    const Page &page;
    qreal width = 0;
    int hourHeight = 40;
    int startHour = 0;
    int endHour = 24;
    bool columnMode = false;
    int columnCount = 1;

    qreal dayWidth() const { return width / page.dayCount(); }
    qreal columnWidth() const { return columnMode ? dayWidth() / columnCount : dayWidth(); }
    qreal yOf(double hour) const { return (hour - startHour) * hourHeight; }

    /// The resource column; 0 outside column mode.
    int columnAt(qreal x) const;

    /// The whole hours from the earlier of the two cells to the end of the later one.
    DateRangeMobile selection(QPointF pressPoint, QPointF movePoint, bool onMultipleDays) const;

    /// What covers a range of whole hours: a rectangle for each day.
    std::vector<QRectF> cellsOf(const DateRangeMobile &range, int column) const;

    Boxes boxesOf(const CalendarItemMobile &item, qreal minimumHeight) const;

    /// Across today's column; none when now is not in the grid.
    std::optional<QLineF> nowLine(Instant now) const;

    /// Where a dragged item starts when its top is at the point, rounded down to a step of minutes. Unless
    /// it may go `overDayRange` it is kept within the hours of one day.
    Instant dragStart(const DateRangeMobile &present, QPointF point, int step, bool overDayRange) const;

private:
    int dayAt(qreal x) const { return width > 0 ? int(x / dayWidth()) : 0; }
    std::optional<QRectF> box(qreal x, qreal boxWidth, double fromHour, double toHour) const;
    Instant adjustTimeToAllowedPeriods(Instant start, const DateRangeMobile &present) const;
};

} // namespace Calendar
