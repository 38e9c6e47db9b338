#pragma once

#include "calendarmobile/model/DateRangeMobile.h"

namespace Calendar {

enum DisplayMode { MONTH_VIEW, WEEK_VIEW, DAY_VIEW };

/// The days on screen: one day, a week, or the four to six whole weeks of a month.
class Page
{
public:
    Page() = default;
    Page(DisplayMode mode, Instant date);

    bool operator==(const Page &other) const { return m_range == other.m_range; }

    DisplayMode mode() const { return m_mode; }
    const DateRangeMobile &range() const { return m_range; }
    int dayCount() const { return int(m_dayStarts.size()); }

    /// Days count from 0 at the page's start; these three also take days off the page.
    QDate date(int day) const { return m_firstDate.addDays(day); }
    int dayOf(QDate date) const { return int(m_firstDate.daysTo(date)); }
    Instant startOf(int day) const;

    bool hasDay(int day) const { return day >= 0 && day < dayCount(); }

    /// From 00:00 of the earlier day to 00:00 after the later one.
    DateRangeMobile wholeDays(int day, int otherDay) const;

    bool shows(const DateRangeMobile &range) const;

    struct Days
    {
        int first = 0;
        int count = 0;
    };

    /// The days of the page that a range which it shows lies on; one at least.
    Days daysOf(const DateRangeMobile &range) const;

    /// Where paging from `date` lands: at 00:00, in the month view on the first of the month.
    static Instant turn(DisplayMode mode, Instant date, int pages);

private:
    int nearestDay(Instant time) const;

    DisplayMode m_mode = WEEK_VIEW;
    DateRangeMobile m_range;
    QDate m_firstDate;

    // Looking a time up here is far cheaper than converting it to local time, item after item.
    std::vector<Instant> m_dayStarts;
};

} // namespace Calendar
