/*
 * Pins the date arithmetic, German texts, parsers, ranges and pages of the calendar with fixed
 * dates, mostly in 2025. The expected values need a local zone with Central European time, since
 * many cases sit on the clock changes of 30 March and 26 October. In the tests with a data table
 * the row's tag is often the input itself, so renaming a row changes what is tested. The first day
 * of the week is a global that one test switches and cleanup restores.
 */
#include "calendarmobile/Entries.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/utils/DateParsing.h"
#include "calendarmobile/utils/DateTexts.h"

#include <QTest>

using namespace Calendar;
using namespace Calendar::CalendarDateUtilsMobile;
using namespace std::chrono_literals;

class TestCalendarDates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also after a failed one. Without it the Sunday
    // set below would leak into later tests such as pagesAreWholeWeeks, which expects weeks from
    // Monday.
    void cleanup() { FIRST_DAY_OF_WEEK = MONDAY; }

    void weeksFollowTheFirstDay()
    {
        // The start of the week keeps the hour and drops minutes and seconds, while the end is the
        // last second of Sunday.
        QCOMPARE(startOfWeek(at("12 14:35:10")), at("10 14:00"));
        QCOMPARE(endOfWeek(at("12 14:35:10")), at("16 23:59:59"));
        QCOMPARE(getDateDayIndex(at("16")), 6);
        FIRST_DAY_OF_WEEK = SUNDAY;
        QCOMPARE(middleOfWeek(at("16")), at("19"));
        QCOMPARE(getDateDayIndex(at("16")), 0);
        // Monday 29 December 2025 is in the week of 1 January 2026, hence week 1. The year 2021
        // starts on Monday 4 January, even with Sunday set as the first day.
        QCOMPARE(getWeekNumber(at("29.12.")), 1);
        QCOMPARE(getFirstDayOfYear(QDate(2021, 6, 1).startOfDay()).localDate(), QDate(2021, 1, 4));
    }

    void daysAreCalendarDays()
    {
        // Only 47 hours lie between these midnights, so dividing the elapsed time by 24 hours and
        // cutting off would give 1.
        QCOMPARE(getDaysDifference(at("31"), at("29")), 2);
        // 02:30 does not exist on 30 March, so the result moves on by the missing hour.
        QCOMPARE(addDays(at("29 02:30"), 1), at("30 03:30"));
        QCOMPARE(addDays(at("25.10. 10:00"), 1), at("26.10. 10:00"));
        QCOMPARE(atClockTime(QDate(2025, 3, 12), -30min), at("11 23:30"));
        // February has no day 31, so the date falls back to its last day and keeps the time.
        QCOMPARE(getNextMonthDate(at("31.1. 10:30")), at("28.2. 10:30"));
        QVERIFY(!getNextSameDateInMonth(at("25")).isValid());
        // With the flag, midnight at the end of a day still counts as that day; one minute later
        // does not, nor does midnight on the first of the next month.
        QVERIFY(isSameDay(at("10 09:00"), at("11"), true));
        QVERIFY(!isSameDay(at("10 09:00"), at("11 00:01"), true));
        QVERIFY(!isSameDay(at("31 09:00"), at("1.4."), true));
        // An empty instant sorts before a real one. With the flag the time of day is left out of
        // the comparison.
        QCOMPARE(compareDates({}, at("1")), -1);
        QCOMPARE(compareDates(at("1 10:00"), at("1"), true), 0);
    }

    /// A time that the autumn change gives twice is its first pass, wherever the calendar places one: a new
    /// appointment tapped or dragged into the doubled hour, one moved there or a day on.
    void doubledHourIsItsFirstPass()
    {
        // UTC names the pass without doubt: 02:30 is 00:30 UTC the first time and 01:30 UTC the
        // second.
        const auto utc = [](int day, int hour, int minute) {
            return Instant(QDateTime(QDate(2025, 10, day), QTime(hour, minute), Qt::UTC));
        };
        QCOMPARE(atClockTime(QDate(2025, 10, 26), 2h + 30min), utc(26, 0, 30));
        QCOMPARE(atClockTime(QDate(2025, 10, 25), 26h), utc(26, 0, 0));
        // Midnight is 22:00 UTC on the day before, so adding three elapsed hours would end at
        // 01:00 UTC, the second 02:00. The clock shows 03:00 an hour later.
        QCOMPARE(atClockTime(QDate(2025, 10, 26), 3h), utc(26, 2, 0));
        QCOMPARE(addDays(at("25.10. 02:30"), 1), utc(26, 0, 30));
        QCOMPARE(addDays(utc(26, 1, 30), -1), at("25.10. 02:30"));
    }

    void textsAreGerman()
    {
        const Instant time = at("5 09:05:07");
        QCOMPARE(getFullDayMonthYearToString(time), "Mittwoch 5 März 2025");
        // The month is that of the end, though the range starts on 31 March.
        QCOMPARE(getDateRangeToString(span("31-6.4.")), "31-6 April 2025");
        QCOMPARE(getMonthCellDayToString(time), "5 Mi");
        QCOMPARE(getDayHeaderDayToStringByDayNumber(WEEK_VIEW, time), "M5");
        QCOMPARE(getCompleteDateTimeToString(time), "05.03.2025 09:05 07s 000");
        QCOMPARE(convertTimeInSecondsToString(3725), "1h02mn05s");
        QCOMPARE(convertTimeInSecondsToString(65, true), "1mn");
        QCOMPARE(convertTimeInSecondsToMinutesSecondsString(3600), "60:00");
    }

    void parsesTimes_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::newRow("7") << "07:00:00";
        QTest::newRow("5") << "17:00:00";
        QTest::newRow("12AM") << "00:00:00";
        QTest::newRow("12 pm") << "12:00:00";
        QTest::newRow("1430") << "14:30:00";
        QTest::newRow("9:05:30") << "09:05:30";
        QTest::newRow("25") << "";
        // Too many seconds carry over, 75 being 1 minute 15, but with pm the same seconds are
        // refused.
        QTest::newRow("14:30:75") << "14:31:15";
        QTest::newRow("0:00:99") << "00:01:39";
        QTest::newRow("9:05:75 pm") << "";
        QTest::newRow("14:60") << "14:01:00";
    }

    void parsesTimes()
    {
        QFETCH(QString, expected);
        // A refused input leaves an invalid time, whose text is empty; that is why such rows
        // expect "".
        QCOMPARE(parseTime(QTest::currentDataTag(), true).toLocalTime().time().toString(), expected);
    }

    // The fraction .25 means 250 ms, and 08:05 UTC is 09:05 local time in winter.
    void parsesDates() { QCOMPARE(isoToDate("2025-03-05T08:05:07.25Z"), at("5 09:05:07") + 250ms); }

    void parsesEuropeanDates_data()
    {
        // Three outcomes are told apart: a date, "none" for an empty optional, and "invalid" for a
        // value that is there but is no valid date.
        QTest::addColumn<QString>("expected");
        QTest::newRow("5/03/2025 09:05") << "05.03.2025 09:05:00";
        QTest::newRow("5/03/2025 9:05:07:99") << "05.03.2025 09:05:07";
        QTest::newRow("5/03/2025") << "05.03.2025 00:00:00";
        QTest::newRow("5./3.März/2025 9:05 Uhr") << "05.03.2025 00:00:00";
        // Day and hour both carry over: 32 December is 1 January, and 24:30 on that day is 00:30
        // on 2 January.
        QTest::newRow("32/12/2024 24:30") << "02.01.2025 00:30:00";
        QTest::newRow("5/03") << "none";
        QTest::newRow("5/03/2025/1") << "none";
        QTest::newRow("5/03/2025 9") << "none";
        QTest::newRow("5/03/2025 ") << "none";
        QTest::newRow("") << "none";
        QTest::newRow("5./03/2025 9:05") << "invalid";
        QTest::newRow("5/03/2025 9:05:x") << "invalid";
        QTest::newRow("5/03/-2025 9:05") << "invalid";
        QTest::newRow("x/03/2025") << "invalid";
        QTest::newRow("5/03/") << "invalid";
    }

    void parsesEuropeanDates()
    {
        const auto date = EuropeanStringToDate(QString::fromUtf8(QTest::currentDataTag()));
        QString read = "none";
        if (date)
            read = date->isValid() ? date->toLocalTime().toString("dd.MM.yyyy HH:mm:ss") : "invalid";
        QTEST(read, "expected");
    }

    void measuresRanges_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("hoursOnFirstDay");
        QTest::addColumn<int>("weeks");
        QTest::newRow("10-11") << 1 << 24.0 << 24.0 << 1;
        QTest::newRow("10-10") << 0 << 0.0 << 0.0 << 1;
        // Four hours touch two days, and as the 16th is a Sunday, two weeks as well. Two of the
        // hours fall on the first day.
        QTest::newRow("16 22:00-17 02:00") << 2 << 4.0 << 2.0 << 2;
        QTest::newRow("30-31") << 1 << 23.0 << 23.0 << 1;
        QTest::newRow("26.10.-27.10.") << 1 << 25.0 << 25.0 << 1;
    }

    void measuresRanges()
    {
        const DateRangeMobile range = span(QTest::currentDataTag());
        QTEST(range.getDurationInDays(), "days");
        QTEST(range.getDurationInHours(), "hours");
        QTEST(range.getDurationInHours(DateRangeMobile::Portion::FirstDayOnly), "hoursOnFirstDay");
        QTEST(range.rangeWeekSpan(), "weeks");
    }

    void touchingIsNotOverlapping()
    {
        const auto tuesday = DateRangeMobile::defineDayRange(at("11"));
        QVERIFY(!tuesday.intersect(span("10 22:00-11")));
        // The result depends on which range is asked: the day finds nothing in a range that ends
        // as it begins, while that range returns an empty one at the shared midnight.
        QCOMPARE(span("10 22:00-11").intersect(tuesday), span("11-11"));

        const auto morning = span("10 08:00-12:00");
        QCOMPARE(morning.intersect(span("10 12:00-14:00")), span("10 12:00-12:00"));
        QVERIFY(!morning.getConcurrencyIntersection(span("10 12:00-14:00")));
        // Ranges that merely touch are not concurrent, but an empty range at the end of the
        // morning is.
        QVERIFY(morning.getConcurrencyIntersection(span("10 12:00-12:00")));
        // Without the flag only the day counts, so 23:00 is contained; with it the time counts and
        // the end is excluded.
        QVERIFY(morning.contains(at("10 23:00")));
        QVERIFY(!morning.contains(at("10 12:00"), true));

        // The input is unsorted on purpose: the ranges from 10:00 and 10:30 join the first one
        // only if they are taken in order of time.
        QCOMPARE(DateRangeMobile::mergeRanges({span("1 09:00-10:00"), span("1 13:00-14:00"),
                                               span("1 10:30-11:00"), span("1 10:00-10:30")}),
                 (std::vector{span("1 09:00-11:00"), span("1 13:00-14:00")}));
    }

    void pagesAreWholeWeeks()
    {
        // February 2021 starts on a Monday and has 28 days, so its page needs no days of other
        // months. March 2025 fills up from 24 February to 6 April.
        QCOMPARE(Page(MONTH_VIEW, QDate(2021, 2, 9).startOfDay()).dayCount(), 28);
        QCOMPARE(Page(MONTH_VIEW, at("12")).range(), span("24.2.-6.4. 23:59:59"));
        QCOMPARE(Page(WEEK_VIEW, at("30 12:00")).range(), span("24-30 23:59:59"));
        // Turning by a month lands on the first, so the 31st cannot overshoot the short February.
        QCOMPARE(Page::turn(MONTH_VIEW, at("31 10:00"), -1), at("1.2."));
        QCOMPARE(Page::turn(WEEK_VIEW, at("23 10:30"), 1), at("30"));
        QCOMPARE(Page::turn(DAY_VIEW, at("26.10."), 1), at("27.10."));
    }
};

QTEST_GUILESS_MAIN(TestCalendarDates)
#include "tst_CalendarDates.moc"
