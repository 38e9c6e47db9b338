/*
 * Checks how entries become visible items and where these are drawn. A Fixture connects an
 * in-memory provider to a DataManager; updateItems then picks, sorts and places the items for one
 * Page, and HourGrid and DayGrid turn them into pixels or pixels back into times. Changes reach
 * the visible items with the next update, which the Fixture's labels and layOut run themselves.
 * Grids mostly use 100 pixels a day and 10 or 60 an hour, so expected coordinates can be worked
 * out in the head.
 */
#include "calendarmobile/Entries.h"
#include "calendarmobile/model/DataManager.h"
#include "calendarmobile/model/DayGrid.h"
#include "calendarmobile/model/HourGrid.h"

#include <QTest>

using namespace Calendar;

namespace {

struct Fixture
{
    explicit Fixture(DisplayMode mode = WEEK_VIEW, const QString &day = "12")
        : page(mode, at(day))
    {
        manager.setDataProvider(&entries);
        update();
    }

    void update() { manager.updateItems(page); }

    // Adds unlabelled entries from a list such as "10-13, 12-15" and returns the items in the
    // manager's order, which is also the order of the expected texts.
    const CalendarItems &layOut(const QString &spans)
    {
        for (const QString &each : spans.split(", "))
            entries.add(each);
        update();
        return manager.visibleItems();
    }

    // Joins the labels in visible order, so with one-letter labels a single text shows both which
    // items were picked and how they are sorted.
    QString labels()
    {
        update();
        QString text;
        for (const auto &item : manager.visibleItems())
            text += item->label;
        return text;
    }

    // Members are destroyed in reverse order, so the manager goes before the provider whose
    // address it was given. Keep it last.
    Page page;
    Entries entries;
    DataManager manager;
};

} // namespace

class TestCalendarLayout : public QObject
{
    Q_OBJECT

private slots:
    void allDayRule_data()
    {
        // A whole day means 24 hours or midnight to midnight: 29 March 10:00 to the next day is 23
        // hours and fails, while 30 March as a whole is as short but passes. An empty range at
        // midnight is not all-day.
        QTest::addColumn<bool>("allDay");
        QTest::newRow("12 10:00-13 10:00") << true;
        QTest::newRow("29 10:00-30 10:00") << false;
        QTest::newRow("30-31") << true;
        QTest::newRow("12 00:00-23:59") << false;
        QTest::newRow("12-12") << false;
    }

    void allDayRule()
    {
        CalendarItemMobile item;
        item.setDateRange(span(QTest::currentDataTag()));
        QTEST(item.isAllDay(), "allDay");
    }

    void picksAndOrdersTheItemsOfThePage()
    {
        Fixture calendar;
        // Added roughly backwards, so the insertion order cannot pass for the sorted one. Of those
        // starting on the 12th at midnight, the all-day b comes first, then c, which ends sooner,
        // then d and e with a colour before f without one.
        calendar.entries.add("16 23:59-17 08:00", "g");
        calendar.entries.add("12 00:00-01:00", "f");
        calendar.entries.add("12 00:00-01:00", "e", {{"color", 2}});
        calendar.entries.add("12 00:00-01:00", "d", {{"color", 2}});
        calendar.entries.add("12 00:00-00:30", "c");
        calendar.entries.add("12-14", "b");
        calendar.entries.add("1.1.-1.12.", "a");
        calendar.entries.add("9 22:00-10", "ends as the page begins");
        calendar.entries.add("17-17", "after the page");
        QCOMPARE(calendar.labels(), "abcdefg");

        // The function is static, so it applies to all items, and it captures the local calendar
        // by reference. It replaces the order among d, e and f, whose dates are equal, but does
        // not move c, which ends earlier.
        CalendarItemMobile::itemSameDatesCompareFunction = [&](const DataObject &a, const DataObject &b) {
            return calendar.entries.toString(b).compare(calendar.entries.toString(a));
        };
        // Assigning the function sends no signal, so the manager has to be told to sort again.
        calendar.manager.forceVisibleItemsUpdate();
        const QString reversed = calendar.labels();
        // Cleared before the comparison, because a failing QCOMPARE leaves the test at once and
        // the function would outlive the calendar it refers to.
        CalendarItemMobile::itemSameDatesCompareFunction = {};
        QCOMPARE(reversed, "abcfedg");
    }

    void followsTheProvider()
    {
        Fixture calendar;
        const auto first = calendar.entries.add("10 09:00-10:00", "a");
        const auto second = calendar.entries.add("11 09:00-10:00", "b");
        QCOMPARE(calendar.labels(), "ab");

        // The map changes in place without a signal; updated makes the manager read it again. The
        // item then moves behind b, and its 42 seconds are dropped.
        Entries::setSpan(first, "12 09:00:42-10:00");
        emit calendar.entries.updated(first);
        QCOMPARE(calendar.labels(), "ba");
        QCOMPARE(calendar.manager.items().back()->dateRange(), span("12 09:00-10:00"));

        calendar.entries.remove(second);
        calendar.entries.add(second);
        QCOMPARE(calendar.labels(), "ba");

        calendar.entries.remove(second);
        // An update for an object that has been removed must not bring it back.
        emit calendar.entries.updated(second);
        QCOMPARE(calendar.labels(), "a");

        // Writing to the list directly bypasses added and removed, so replaced, and refreshed
        // further down, are the sole news the manager gets.
        calendar.entries.list = {second};
        emit calendar.entries.replaced(first, second);
        QCOMPARE(calendar.labels(), "b");

        calendar.entries.list = {first, second};
        emit calendar.entries.refreshed();
        QCOMPARE(calendar.labels(), "ba");

        calendar.manager.setDataProvider(nullptr);
        QCOMPARE(calendar.labels(), "");
    }

    void invalidObjectsHideNoOthers()
    {
        Fixture calendar;
        const auto backwards = calendar.entries.add("10 09:00-08:59", "a");
        // The fields are spoiled after add has already announced the entry, so the reset below is
        // needed to have them read again.
        calendar.entries.add("10 10:00-11:00", "b")->remove("endTime");
        calendar.entries.add("10 11:00-12:00", "c")->insert("startTime", "soon");
        // Start and end are equal, which is still a valid range, unlike an end before the start.
        calendar.entries.add("10 12:00-12:00", "d");
        emit calendar.entries.wasReset();
        QCOMPARE(calendar.labels(), "d");
        // One message for each bad object, in the order of the provider.
        QCOMPARE(calendar.manager.takeErrors(),
                 QStringList({"Invalid time range detected for object:a", "[ERROR null endTime for object b]",
                              "[ERROR startTimeFunction]\nnot a date: soon"}));

        // Once repaired and announced, an object that was refused before appears like any other.
        Entries::setSpan(backwards, "10 09:00-10:00");
        emit calendar.entries.updated(backwards);
        QCOMPARE(calendar.labels(), "ad");
    }

    void lanes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected"); // lane:row,column+days
        // The page starts on 24 February, so the 10th is in row 2. The end at midnight does not
        // count: 10-13 covers three days. The last bar reuses lane 1, free again after the 11th.
        QTest::newRow("10-13, 11 10:00-11:00, 12-15") << int(MONTH_VIEW) << "0:2,0+3 1:2,1+1 1:2,2+3";
        // The first bar is cut at the start of the page, leaving 24 February. The second counts
        // only the four days from Thursday to Sunday, but goes on in row 2, where it pushes the
        // empty range on the 14th to lane 1.
        QTest::newRow("1.2.-25.2., 6-15, 14-14") << int(MONTH_VIEW) << "0:0,0+1 0:1,3+4 1:2,4+1";
        QTest::newRow("29 22:00-31 02:00, 31-1.4., 5.4.-1.5.")
            << int(MONTH_VIEW) << "0:4,5+2 1:5,0+1 0:5,5+2";
        // 13-15 returns to lane 0, since 10-13 ends at the midnight at which it starts.
        QTest::newRow("10-13, 11-12, 12-13, 13-15") << int(WEEK_VIEW) << "0:0,0+3 1:0,1+1 1:0,2+1 0:0,3+2";
        QTest::newRow("10-13, 12-13, 12-20") << int(DAY_VIEW) << "0:0,0+1 1:0,0+1 2:0,0+1";
    }

    void lanes()
    {
        QFETCH(int, mode);
        Fixture calendar{DisplayMode(mode)};
        QStringList bars;
        for (const auto &item : calendar.layOut(QTest::currentDataTag()))
            bars << QString("%1:%2,%3+%4")
                        .arg(item->rowIndex)
                        .arg(item->weekIndex)
                        .arg(item->dayIndex)
                        .arg(item->dayCount);
        QTEST(bars.join(' '), "expected");
    }

    void overlaps_data()
    {
        QTest::addColumn<QString>("expected"); // slot/slots
        QTest::newRow("12 09:00-11:00, 12 09:00-11:00, 12 10:00-12:00") << "1/3 2/3 3/3";
        // The third starts as the first ends, so it takes slot 1 again and two slots are enough.
        QTest::newRow("12 09:00-11:00, 12 10:00-12:00, 12 11:00-13:00") << "1/2 2/2 1/2";
        QTest::newRow("12 09:00-10:00, 12 09:00-12:00, 12 10:00-11:00, 12 11:00-12:00") << "1/2 2/2 1/2 1/2";
        // The last one overlaps only the fourth, yet gets a quarter of the width: items linked
        // through a chain of overlaps share one number of slots.
        QTest::newRow("12 09:00-10:00, 12 09:00-10:00, 12 09:00-10:00, 12 09:30-11:00, 12 10:30-11:30")
            << "1/4 2/4 3/4 4/4 1/4";
        QTest::newRow("12 09:00-10:00, 12 10:00-11:00") << "1/1 1/1";
        // Empty ranges at the same time would cover each other, so they count as overlapping.
        QTest::newRow("12 09:00-09:00, 12 09:00-09:00") << "1/2 2/2";
        QTest::newRow("12 22:00-13, 13-13") << "1/1 1/1";
    }

    void overlaps()
    {
        Fixture calendar;
        QStringList places;
        for (const auto &item : calendar.layOut(QTest::currentDataTag()))
            places << QString("%1/%2")
                          .arg(item->intersectionList.position)
                          .arg(1 / item->intersectionList.sizeFactor);
        QTEST(places.join(' '), "expected");
    }

    void columnsKeepItemsApart()
    {
        Fixture calendar(DAY_VIEW);
        for (int column = 0; column < 3; ++column)
            calendar.entries.add("12 09:00-10:00", QString::number(column), {{"column", column}});
        calendar.update();
        // The items have already been placed side by side; the second update has to place them
        // again by column.
        calendar.manager.setColumns(true, 2);
        calendar.update();

        const HourGrid grid{calendar.page, 200, 10, 0, 24, true, 2};
        const CalendarItems &items = calendar.manager.visibleCellItems();
        // Two columns share 200 pixels, so column 1 starts at 100, and 9 o'clock is at 9 * 10 =
        // 90. Column 2 does not exist, so that item gets one empty box.
        QCOMPARE(grid.boxesOf(*items[1], 0), Boxes{QRectF(100, 90, 100, 10)});
        QCOMPARE(grid.boxesOf(*items[2], 0), Boxes(1));
    }

    void boxes_data()
    {
        QTest::addColumn<QString>("week");
        QTest::addColumn<int>("startHour");
        QTest::addColumn<QString>("expected"); // day:top-bottom, at ten pixels an hour
        // Hours before the start hour are cut off: from 8 on, 07:00-09:00 leaves 0-10. An empty
        // range still gets the minimum height of 3.
        QTest::newRow("11 07:00-09:00") << "12" << 8 << "1:0-10";
        QTest::newRow("11 07:00-08:00") << "12" << 8 << "none";
        QTest::newRow("11 08:00-08:00") << "12" << 8 << "1:0-3";
        QTest::newRow("11 23:00-12") << "12" << 0 << "1:230-240";
        QTest::newRow("11 22:00-12 01:30") << "12" << 0 << "1:220-240 2:0-15";
        // A day that the item touches but that shows nothing of it stays as "none", so the boxes
        // keep their place by day. An end at midnight, as in the row with 23:00-12, adds no box.
        QTest::newRow("12 22:00-13 01:30") << "12" << 2 << "2:200-220 none";
        QTest::newRow("9 23:00-10 01:00") << "12" << 0 << "none 0:0-10";
        QTest::newRow("16 23:00-17 01:00") << "12" << 0 << "6:230-240 none";
        // Boxes follow the clock, not elapsed time: 01:00-04:00 is 10-40 on both days of a clock
        // change, though it lasts two hours in March and four in October.
        QTest::newRow("30 01:00-04:00") << "30" << 0 << "6:10-40";
        QTest::newRow("29 22:00-30 05:00") << "30" << 0 << "5:220-240 6:0-50";
        QTest::newRow("26.10. 01:00-04:00") << "26.10." << 0 << "6:10-40";
        QTest::newRow("25.10. 22:00-26.10. 05:00") << "26.10." << 0 << "5:220-240 6:0-50";
    }

    void boxes()
    {
        QFETCH(QString, week);
        QFETCH(int, startHour);
        Fixture calendar(WEEK_VIEW, week);
        const HourGrid grid{calendar.page, 700, 10, startHour};
        QStringList boxes;
        for (const auto &box : grid.boxesOf(*calendar.layOut(QTest::currentDataTag()).at(0), 3))
            boxes << (box ? QString("%1:%2-%3").arg(box->x() / 100).arg(box->top()).arg(box->bottom())
                          : "none");
        QTEST(boxes.join(' '), "expected");
    }

    void selectsWholeHours()
    {
        const Page page(WEEK_VIEW, at("12"));
        const HourGrid grid{page, 700, 10};
        // Dragging upwards works too: 105 lies in the hour from 10 and 75 in the hour from 7, and
        // both hours are included, giving 07:00-11:00.
        QCOMPARE(grid.selection({150, 105}, {150, 75}, true), span("11 07:00-11:00"));
        QCOMPARE(grid.selection({150, 225}, {250, 15}, true), span("11 22:00-12 02:00"));
        // Without the flag the selection stays on the day of the press: moving to a later day
        // extends it to midnight, moving to an earlier one back to the day's start.
        QCOMPARE(grid.selection({150, 225}, {250, 15}, false), span("11 22:00-12"));
        QCOMPARE(grid.selection({150, 235}, {50, 205}, false), span("11-12"));
        QCOMPARE(grid.cellsOf(span("11 22:00-12 03:00"), 0),
                 (std::vector{QRectF(100, 220, 100, 20), QRectF(200, 0, 100, 30)}));

        const Page spring(DAY_VIEW, at("30"));
        // 25 lies in the hour from 2, which is skipped on 30 March, so the selection is the hour
        // after it.
        QCOMPARE((HourGrid{spring, 700, 10}.selection({1, 25}, {1, 25}, true)), span("30 03:00-04:00"));
    }

    void nowLineLiesWithinTheHours()
    {
        const Page page(WEEK_VIEW, at("12"));
        const HourGrid grid{page, 700, 10, 8, 18};
        // 18:00 is (18 - 8) * 10 = 100, the lower edge, which still gets a line; 08:00 at the
        // upper edge does not.
        QCOMPARE(grid.nowLine(at("12 18:00")), QLineF(200, 100, 300, 100));
        for (const char *time : {"12 08:00", "12 18:01", "17 12:00"})
            QVERIFY2(!grid.nowLine(at(time)), time);
    }

    void draggedStartIsSnappedAndLimited()
    {
        const Page page(WEEK_VIEW, at("12"));
        // At 60 pixels an hour one pixel is one minute, so 637 is 10:37; a step of 15 makes it
        // 10:30 and a step of 0 leaves it alone.
        const HourGrid wholeDay{page, 700, 60};
        const auto item = span("11 09:00-10:30");
        QCOMPARE(wholeDay.dragStart(item, {250, 637}, 15, false), at("12 10:30"));
        QCOMPARE(wholeDay.dragStart(item, {250, 637}, 0, false), at("12 10:37"));
        // The item lasts 90 minutes, so the latest start that still ends by midnight is 22:30,
        // although the pointer is at 23:50.
        QCOMPARE(wholeDay.dragStart(item, {150, 1430}, 30, false), at("11 22:30"));
        QCOMPARE(wholeDay.dragStart(item, {150, -90}, 30, false), at("11"));
        // With the flag the item may leave its day: 90 minutes above midnight is 22:30 on the day
        // before.
        QCOMPARE(wholeDay.dragStart(item, {150, -90}, 30, true), at("10 22:30"));

        const HourGrid officeHours{page, 700, 60, 8, 18};
        // The limits are the shown hours: 590 would be 17:50, but an end by 18:00 allows 16:30 at
        // the latest.
        QCOMPARE(officeHours.dragStart(item, {150, 590}, 30, false), at("11 16:30"));
        QCOMPARE(officeHours.dragStart(item, {150, -50}, 30, false), at("11 08:00"));
    }

    void grabBesideABarKeepsTheCopyOnThePage()
    {
        Fixture calendar(MONTH_VIEW);
        const DayGrid grid{calendar.page, QRectF(0, 0, 700, 600), 20, 10};
        // A copy by value, so the drag changes neither the manager's item nor the entry.
        CalendarItemMobile copy = *calendar.layOut("12 09:00-10:00").at(0);
        // The pointer is left of and above the grid, so the copy stops at the page's first day, 24
        // February, and keeps its clock time. Its bar is 700 / 7 = 100 wide and lies 20 below the
        // top.
        grid.drag(copy, {copy, 0, {105, 5}}, {-40, -40});
        QCOMPARE(copy.dateRange(), span("24.2. 09:00-10:00"));
        QCOMPARE(grid.barsOf(copy), Boxes{QRectF(0, 20, 100, 10)});
    }
};

QTEST_GUILESS_MAIN(TestCalendarLayout)
#include "tst_CalendarLayout.moc"
