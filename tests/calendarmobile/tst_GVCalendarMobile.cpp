/*
 * Drives the mobile calendar in a QML scene with simulated touches and checks what it reports,
 * shows and scrolls to. A fixture loads the calendar, gives it a fake clock and a list of entries,
 * and writes the signals it listens to into a list of strings, so that a whole gesture can be
 * compared with one line of text. The usual path is to add entries, touch points computed from
 * days and hours, move the clock on, and then read the events, the title, the scroll position or
 * the item renderers. Holds, swipes and page transitions depend on time, so the tests advance the
 * clock themselves. A slot ending in _data fills the table for the slot of the same name, which
 * then runs once for each row.
 */
#include "calendarmobile/Entries.h"
#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/renderers/CalendarItemRendererMobile.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/utils/CalendarDateUtilsMobile.h"
#include "calendarmobile/views/ControllableScollGroup.h"
#include "calendarmobile/views/DayCellsMobile.h"
#include "calendarmobile/views/DayWeekViewMobile.h"
#include "calendarmobile/views/MonthViewMobile.h"
#include "support/QmlScene.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using namespace Calendar;
using namespace std::chrono_literals;

namespace {

/// The week of 10 March 2025, with days 100 pixels wide and ten hours of 40 pixels in sight.
struct Fixture : QmlScene
{
    // The first day starts 80 pixels from the left, so seven days of 100 end at 780 of the 781
    // pixels. Clock and entries are set before the mode, and the scene settles last, so a test
    // starts from a finished layout.
    explicit Fixture(DisplayMode mode = WEEK_VIEW)
        : QmlScene(160, {781, 550})
    {
        load("import Wendrix.Calendar\nGVCalendarMobile { anchors.fill: parent }");
        calendar = qobject_cast<GVCalendarMobile *>(&root());
        calendar->setClock(fakes.clock);
        calendar->setDataProvider(&entries);
        calendar->setDisplayMode(mode);
        record(&GVCalendarMobile::cellClick, "cell");
        record(&GVCalendarMobile::itemClick, "item");
        record(&GVCalendarMobile::itemLongPress, "hold");
        record(&GVCalendarMobile::itemDragStart, "drag");
        // The signal is overloaded, so the overload that carries the event has to be picked by its
        // argument type.
        record(qOverload<CalendarEventMobile *>(&GVCalendarMobile::itemChange), "drop");
        record(&GVCalendarMobile::itemDragEnd, "end");
        record(&GVCalendarMobile::dayClick, "day");
        record(&GVCalendarMobile::weekClick, "week");
        record(&GVCalendarMobile::upClick, "up");
        ui.settle();
    }

    // Turns each emission into text such as "cell 12 03:00-12 04:00": the name, then day and time
    // of start and end in local time. The handler captures the fixture's address, so the fixture
    // must stay where it was built.
    void record(void (GVCalendarMobile::*signal)(CalendarEventMobile *), const QString &name)
    {
        QObject::connect(calendar, signal, calendar, [this, name](CalendarEventMobile *event) {
            events << name + event->startTime.toLocalTime().toString(" d HH:mm")
                    + event->endTime.toLocalTime().toString("-d HH:mm");
            // The copy lets a test read the column and the item after the signal has returned. It
            // is taken before a possible preventDefault().
            last = *event;
            if (prevents)
                event->preventDefault();
        });
    }

    // Empties the list as it reads it, so the next comparison sees just what came after this one.
    // No events give an empty string.
    QString takeEvents() { return std::exchange(events, {}).join(", "); }

    // The text gives days and times in March, as in "12 02:00-03:00", or days alone, as in
    // "12-13". The end is not part of the item: "10-12" covers the 10th and the 11th.
    Entries::Entry add(const QString &text, const QString &label = "Impfung")
    {
        const auto entry = entries.add(text, label);
        ui.settle();
        return entry;
    }

    // Moves the clock on and lets the scene settle, so that what fell due has taken effect before
    // the test looks. A span of zero moves no time but still goes through both steps, as the swipe
    // tests do before reading the title.
    void wait(Clock::Duration span)
    {
        fakes.clock.advance(span);
        ui.settle();
    }

    // Leaves the finger down, so the caller must release it or cancel the touch. The 400 ms are
    // ample for a hold: a range selection is already under way 250 ms after the press.
    void holdAndMove(QPoint from, QPoint to)
    {
        ui.press(from);
        wait(400ms);
        ui.moveTo(to);
    }

    void holdAndDrag(QPoint from, QPoint to)
    {
        holdAndMove(from, to);
        ui.release();
    }

    QString title() { return ui.text("dateLabel"); }
    ControllableScollGroup &scroller() { return calendar->dayWeekView()->contentsGroup(); }

    // The point in the window for a day counted from Monday as 0 and an hour with fractions:
    // hour(2, 3.5) is the middle of Wednesday's column, 140 pixels down the grid. It is mapped
    // through the day cells, so it follows the scroll position of the moment and must be computed
    // anew after scrolling.
    QPoint hour(int day, double hour)
    {
        return calendar->dayWeekView()->dayCells().mapToScene({day * 100.0 + 50, hour * 40}).toPoint();
    }

    // A fixed point in the all-day strip above the hour grid. It needs no mapping, because the
    // strip does not scroll with the hours.
    static QPoint allDay(int day, int y = 10) { return {130 + day * 100, 95 + y}; }

    /// The page of March starts on 24 February.
    QPoint cell(int dayOfMarch, int y = 45)
    {
        // The cells are numbered from 0, and 1 March is a Saturday, the sixth cell: 1 + 4 = 5. The
        // default height of 45 pixels is the middle of the first lane of items, while a small y
        // such as 10 hits the header strip of the cell.
        return ui.find(QString("dayCell%1").arg(dayOfMarch + 4))->mapToScene({20, qreal(y)}).toPoint();
    }

    Entries entries;
    // Belongs to the loaded scene; the fixture just points to it.
    GVCalendarMobile *calendar = nullptr;
    QStringList events;
    CalendarEventMobile last;
    // While set, the handlers prevent the calendar's default action for each event they record.
    bool prevents = false;
};

} // namespace

// Each test builds a fixture or scene of its own, so entries, scroll position and time do not
// carry over from one test to the next. Just the application font is shared.
class TestGVCalendarMobile : public QObject
{
    Q_OBJECT

private slots:
    // The calendar's own styles take the application's font, which the app sets; the system's default
    // differs from machine to machine.
    void initTestCase() { QGuiApplication::setFont(QFont("Open Sans")); }

    // Each row gives a text, the box it must fit and the lines expected in it. A box 60 pixels
    // high takes two lines of 27, one of 90 or 100 takes three. The first line is shown even in a
    // box lower than itself, but a box narrower than a letter gets no line at all.
    void cutLabelsEndInAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QStringList>("lines");
        // Font size 20: a line is about 27 pixels high.
        const QString duty = "Notdienst Hof Berg";
        QTest::newRow("fits") << duty << QSizeF(400, 30) << QStringList{"Notdienst Hof Berg"};
        QTest::newRow("one line") << duty << QSizeF(120, 30) << QStringList{"Notdienst…"};
        QTest::newRow("lower than a line") << duty << QSizeF(120, 20) << QStringList{"Notdienst…"};
        QTest::newRow("a few letters wide") << duty << QSizeF(40, 30) << QStringList{"N…"};
        QTest::newRow("two lines") << duty << QSizeF(100, 60) << QStringList{"Notdienst", "Hof Berg"};
        QTest::newRow("last of two") << duty << QSizeF(80, 60) << QStringList{"Notdie-", "nst Ho…"};
        QTest::newRow("narrower than a letter") << duty << QSizeF(10, 100) << QStringList();
        QTest::newRow("narrow and tall") << duty << QSizeF(30, 100) << QStringList{"N-", "ot-", "d…"};

        // "Holzapfel," is 93 pixels wide.
        const QString name = "Holzapfel, Stefan";
        QTest::newRow("between words") << name << QSizeF(95, 90) << QStringList{"Holzapfel,", "Stefan"};
        // A word that is too wide is split with a hyphen, and the hyphen must fit as well:
        // "Holzapfel," needs 93 pixels, so in 85 it breaks after "Holzapf".
        QTest::newRow("word wider than a line")
            << name << QSizeF(85, 90) << QStringList{"Holzapf-", "el,", "Stefan"};
        QTest::newRow("rest of a word with the next")
            << name << QSizeF(90, 90) << QStringList{"Holzapfe-", "l, Stefan"};
        QTest::newRow("after a hyphen")
            << "Holzapfel-Bergmoser" << QSizeF(120, 90) << QStringList{"Holzapfel-", "Bergmoser"};
    }

    void cutLabelsEndInAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(QSizeF, box);
        QFETCH(QStringList, lines);
        const QmlScene scene;
        QQuickItem parent;
        Label label("label", &parent);
        const TextStyle style{"Open Sans", 20, Qt::black, false};
        label.setText(text, style);
        label.placeLines({{10, 5}, box});

        QCOMPARE(label.lines(), lines);
        // Truncated means that some text is missing: either the last line ends in an ellipsis or
        // there is no line at all. A text that was merely wrapped or hyphenated does not count.
        QCOMPARE(label.isTruncated(), lines.isEmpty() || lines.constLast().endsWith(u'…'));
        // Across the box from its top left, however narrow or tall.
        QCOMPARE(label.rotation(), 0);
        QCOMPARE(label.position(), QPointF(10, 5));
        QCOMPARE(label.size(), box);
        // The font is built here from the style, so that the widths are measured independently of
        // the label.
        QFont font(style.fontFamily);
        font.setPixelSize(style.fontSize);
        for (const QString &line : label.lines())
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(line) <= label.width(), qPrintable(line));
    }

    // A tap in the grid gives the full hour around it: 3.5 lies in 03:00-04:00. Two quick taps on
    // the same spot give two events. A tap in the all-day strip gives the whole day and is told
    // apart by column -1.
    void tapsGiveOneHourOrOneDay()
    {
        Fixture f;
        f.ui.tap(f.hour(2, 3.5));
        f.ui.tap(f.hour(2, 3.5));
        QCOMPARE(f.takeEvents(), "cell 12 03:00-12 04:00, cell 12 03:00-12 04:00");
        QCOMPARE(f.last.column, 0);
        f.ui.tap(f.allDay(2));
        QCOMPARE(f.takeEvents(), "cell 12 00:00-13 00:00");
        QCOMPARE(f.last.column, -1);
    }

    // A range takes in the units at both ends, so 2.5 to 5.5 gives 02:00-06:00. The scroll
    // position must stay at 0, because after the hold the movement belongs to the selection.
    void holdingSelectsARange()
    {
        Fixture f;
        f.holdAndDrag(f.hour(1, 2.5), f.hour(1, 5.5));
        QCOMPARE(f.takeEvents(), "cell 11 02:00-11 06:00");
        QCOMPARE(f.scroller().verticalScrollPosition(), 0);

        // Dragged backwards from the 13th to the 11th, the range is still given in order, and its
        // end is the midnight after the last day. In the all-day strip the swipe selects days and
        // does not turn the page, which the title below confirms.
        f.ui.swipe(f.allDay(3), f.allDay(1));
        QCOMPARE(f.takeEvents(), "cell 11 00:00-14 00:00");

        // A selection that starts in the hours and ends in the all-day strip, or the other way
        // round, has no sensible range and gives no event.
        f.holdAndDrag(f.hour(1, 2.5), f.allDay(1));
        f.holdAndDrag(f.allDay(1), f.hour(1, 2.5));
        QCOMPARE(f.takeEvents(), "");
        QCOMPARE(f.title(), "10-16 März 2025");
    }

    // A finger may tremble by 8 pixels while it waits for the hold; at 9 the hold is called off
    // and no selection starts.
    void strayingCallsOffTheSelection()
    {
        Fixture f;
        for (const int distance : {8, 9}) {
            f.ui.press(f.hour(1, 2.5));
            f.ui.moveTo(f.hour(1, 2.5) + QPoint(distance, 0));
            f.wait(250ms);
            QCOMPARE(f.calendar->dayWeekView()->rangeSelectionInProgress(), distance == 8);
            f.ui.release();
        }
    }

    // Swiping to the right goes back a week, swiping to the left goes forward. The first swipe
    // also drops by 60 pixels over its 200, which must not turn it into a scroll.
    void scrollsAndSwipesGiveNoTap()
    {
        Fixture f;
        f.add("12 01:00-09:00");
        f.ui.swipe(f.hour(3, 5), f.hour(5, 6.5));
        f.wait(0ms);
        QCOMPARE(f.title(), "3-9 März 2025");
        f.ui.swipe(f.hour(3, 5), f.hour(2, 5));
        f.wait(0ms);
        QCOMPARE(f.title(), "10-16 März 2025");

        // The drag starts at 08:00 on the item and goes up 160 pixels. The check asks for more
        // than 100, which leaves room for the distance the scroller needs before it starts to
        // follow.
        f.ui.drag(f.hour(2, 8), f.hour(2, 4));
        QVERIFY(f.scroller().verticalScrollPosition() > 100);
        // A tap or hold that was merely delayed would show itself within this second.
        f.wait(1s);
        QCOMPARE(f.takeEvents(), "");
    }

    // Moving 12 pixels sideways first must not decide the gesture: the 160 pixels upwards that
    // follow still scroll the grid.
    void scrollsAfterATrembleSideways()
    {
        Fixture f;
        const QPoint start = f.hour(2, 8);
        f.ui.press(start);
        f.ui.moveTo(start + QPoint(12, 0));
        f.ui.moveTo(start + QPoint(12, -160));
        f.ui.release();
        QVERIFY(f.scroller().verticalScrollPosition() > 100);
        QCOMPARE(f.takeEvents(), "");
    }

    void slantedSwipesAreNotScrolled()
    {
        Fixture f;
        // In each travel the vertical part is just under half of the horizontal one, such as 35 to
        // 72. All three must count as swipes, short or long, and take the calendar three weeks on:
        // from the 10th to the 17th, the 24th and the 31st.
        for (const QPoint travel : {QPoint(-72, -35), QPoint(-160, -78), QPoint(-360, -175)}) {
            f.ui.swipe(f.hour(5, 8), f.hour(5, 8) + travel);
            f.wait(0ms);
        }
        QCOMPARE(f.title(), "31-6 April 2025");
        QCOMPARE(f.scroller().verticalScrollPosition(), 0);
    }

    void slowOrShortMovesAreNoSwipes()
    {
        Fixture f;
        // 47 pixels are too short for a swipe, though quick enough.
        f.ui.swipe({300, 30}, {347, 30});
        f.ui.press({300, 30});
        // Here the distance of 200 pixels would do, but the finger has rested for 501 ms before it
        // moves.
        f.wait(501ms);
        f.ui.moveTo({500, 30});
        f.ui.release();
        f.wait(0ms);
        QCOMPARE(f.title(), "10-16 März 2025");
    }

    // A selection dragged to the edge of the visible hours scrolls the grid by one hour height,
    // here 150 pixels, so that hours out of sight can be reached. A sideways movement near the
    // edge does not scroll; the finger has to go further towards the edge for the next step.
    void edgeScrollsAnHourAtATime()
    {
        Fixture f;
        f.calendar->setHourHeight(150);
        f.ui.settle();
        f.holdAndMove({330, 170}, {330, 500});
        QCOMPARE(f.scroller().verticalScrollPosition(), 150);

        f.wait(250ms);
        f.ui.moveTo({340, 500});
        QCOMPARE(f.scroller().verticalScrollPosition(), 150);
        f.ui.moveTo({340, 520});
        QCOMPARE(f.scroller().verticalScrollPosition(), 300);

        f.wait(250ms);
        // Turning back towards the top scrolls up again by one hour, from 300 to 150.
        f.ui.moveTo({340, 200});
        QCOMPARE(f.scroller().verticalScrollPosition(), 150);
        f.ui.release();
    }

    void itemsTellTapsFromHolds()
    {
        Fixture f;
        // With drag and drop on, holding an item would start a drag; switched off, the hold is
        // reported as a long press.
        f.calendar->setDragAndDropEnabled(false);
        const auto entry = f.add("12 02:00-03:00");
        QCOMPARE(QAccessible::queryAccessibleInterface(f.ui.find("calendarItem"))->text(QAccessible::Name),
                 "Impfung");
        f.ui.tap("calendarItem");
        QCOMPARE(f.takeEvents(), "item 12 02:00-12 03:00");
        QVERIFY(f.last.item == entry);
        // The callback runs while the finger is down. No "item" event may follow the hold when the
        // finger lifts.
        f.ui.longPress("calendarItem", [&] { f.wait(1s); });
        QCOMPARE(f.takeEvents(), "hold 12 02:00-12 03:00");
    }

    // A timed item's label keeps its own insets in the hour grid; a bar, all-day or in the month, those of
    // all-day items. A box with no room between its insets shows no label.
    void itemLabelsKeepTheirInsets_data()
    {
        // The two rows without room add 200 pixels to the left inset, more than the width of one
        // day in either view, so nothing is left between the insets.
        QTest::addColumn<DisplayMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("isBar");
        QTest::addColumn<qreal>("extraLeft");
        QTest::newRow("timed") << WEEK_VIEW << "12 02:00-03:00" << false << 0.0;
        QTest::newRow("all-day") << WEEK_VIEW << "12-13" << true << 0.0;
        QTest::newRow("timed in the month") << MONTH_VIEW << "12 02:00-03:00" << true << 0.0;
        QTest::newRow("timed, no room") << WEEK_VIEW << "12 02:00-03:00" << false << 200.0;
        QTest::newRow("bar, no room") << MONTH_VIEW << "12-13" << true << 200.0;
    }

    void itemLabelsKeepTheirInsets()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(QString, item);
        QFETCH(bool, isBar);
        QFETCH(qreal, extraLeft);
        Fixture f(mode);
        // At the fixture's 550 pixels a month cell would be (550 - 95) / 6, about 76 high. Less
        // the 30 and 25 pixels kept free, no lane of 30 would fit and no bar would exist. At 800 a
        // cell is about 117 high and takes two lanes.
        f.ui.window().resize(781, 800);
        CalendarStyle style = f.calendar->style();
        // All the insets differ from one another, so a mix-up of two sides, or of the timed and
        // the all-day padding, shows in the comparison.
        style.item.padding = QMarginsF(7 + extraLeft, 3, 5, 2);
        style.item.paddingAllDayEvent = QMarginsF(11 + extraLeft, 1, 9, 4);
        f.calendar->setStyle(style);
        f.add(item);

        const QQuickItem *renderer = f.ui.find("calendarItem");
        const auto *label = renderer->findChild<const Label *>("label");
        const QMarginsF insets = isBar ? style.item.paddingAllDayEvent : style.item.padding;
        const QRectF box = renderer->boundingRect() - insets;
        QCOMPARE(label->isVisible(), extraLeft == 0);
        if (extraLeft > 0)
            return;
        // The label's place is rounded to whole pixels and its width rounded down, while the
        // height is compared as it is.
        QCOMPARE(label->position(), box.topLeft().toPoint());
        QCOMPARE(label->width(), std::floor(box.width()));
        QCOMPARE(label->height(), box.height());
        QCOMPARE(label->lines(), QStringList{"Impfung"});
    }

    // A finger on any part of an item, its part after midnight or a further row, presses all of it.
    void pressingAPartPressesTheWholeItem_data()
    {
        QTest::addColumn<DisplayMode>("mode");
        QTest::addColumn<QString>("item");
        QTest::newRow("past midnight") << WEEK_VIEW << "12 22:00-13 02:00";
        QTest::newRow("two rows") << MONTH_VIEW << "13-19";
    }

    // The renderers of one item know one another through allParts(). The press lands on the last
    // part, and every part must report being down, then up again.
    void pressingAPartPressesTheWholeItem()
    {
        QFETCH(DisplayMode, mode);
        QFETCH(QString, item);
        Fixture f(mode);
        f.ui.window().resize(781, 800);
        f.add(item);
        const auto parts = qobject_cast<ICalendarMobileDataRenderer *>(f.ui.find("calendarItem"))->allParts();
        QCOMPARE(parts.size(), 2);
        const auto pressed = [&] {
            QList<bool> down;
            for (ICalendarMobileDataRenderer *part : parts)
                down << qobject_cast<CalendarItemRendererMobile *>(part)->isDown();
            return down;
        };
        const QQuickItem *last = parts.last();
        f.ui.press(last->mapToScene({last->width() / 2, last->height() / 2}).toPoint());
        QCOMPARE(pressed(), QList({true, true}));
        f.ui.release();
        QCOMPARE(pressed(), QList({false, false}));
    }

    // In the first half the pressed item disappears while the finger rests on it, and another
    // takes its place at the same hour. The hold that then falls due must not be reported for
    // either of them.
    void interruptedGesturesEndWithoutAnEvent()
    {
        Fixture f;
        const auto entry = f.add("12 02:00-03:00");
        f.ui.press(f.hour(2, 2.5));
        f.entries.remove(entry);
        f.add("12 02:00-03:00", "Another one");
        f.wait(400ms);
        f.ui.release();
        QCOMPARE(f.takeEvents(), "");

        // In the second half a drag has begun when the touch is cancelled. Just the start is on
        // record, with no drop and no end, and the calendar must leave its dragging state so that
        // swipes work again.
        f.holdAndMove(f.hour(2, 2.5), f.hour(3, 4));
        f.ui.cancelTouch();
        QVERIFY(!f.calendar->isDragging());
        QVERIFY(f.calendar->isSwipeNavigationPossible());
        QCOMPARE(f.takeEvents(), "drag 12 02:00-12 03:00");
    }

    // The item is gripped at 02:30, half an hour below its start, and released at 5.1, which is
    // 05:06. Its start would be 04:36, which a step of 15 minutes turns into 04:30; the length of
    // one hour stays.
    void dragsTimedItems()
    {
        Fixture f;
        f.calendar->setEventTimeStep(15);
        f.calendar->setDragAndDropOriginalItemVisible(false);
        f.add("12 02:00-03:00");
        const QQuickItem *original = f.ui.find("calendarItem");
        f.holdAndMove(f.hour(2, 2.5), f.hour(4, 5.1));
        QCOMPARE(original->opacity(), 0);
        f.ui.release();
        QCOMPARE(f.takeEvents(), "drag 12 02:00-12 03:00, drop 14 04:30-14 05:30, end 14 04:30-14 05:30");
        // The drop is merely announced: the entry keeps its times, the same renderer shows it in
        // the old place, and the next drag grips it there.
        QCOMPARE(original->opacity(), 1);
        QCOMPARE(f.ui.find("calendarItem"), original);

        // Preventing the start of a drag ends the matter: no drop and no end follow, and the 200
        // pixels sideways do not turn into a swipe either.
        f.prevents = true;
        f.holdAndDrag(f.hour(2, 2.5), f.hour(4, 2.5));
        f.wait(0ms);
        QCOMPARE(f.takeEvents(), "drag 12 02:00-12 03:00");
        QCOMPARE(f.title(), "10-16 März 2025");
    }

    void dragsBars()
    {
        Fixture f;
        f.add("10-12");
        // Gripped on the 11th and released on the 14th, the bar moves by three days, from 10-12 to
        // 13-15. Dropped among the hours, it stays an all-day item.
        f.holdAndDrag(f.allDay(1), f.hour(4, 3));
        // The drag start is entry 0 and the drop entry 1. value() gives an empty string if there
        // was no drop, so the test fails and does not crash.
        QCOMPARE(f.events.value(1), "drop 13 00:00-15 00:00");
        f.takeEvents();

        f.add("22 10:00-25 10:00");
        f.calendar->setDisplayMode(MONTH_VIEW);
        f.ui.window().resize(781, 800);
        // The grip is on the last day, 13 days after the target: 22 - 13 = 9 and 25 - 13 = 12. The
        // time of 10:00 is kept.
        f.holdAndDrag(f.cell(25), f.cell(12));
        QCOMPARE(f.events.value(1), "drop 9 10:00-12 10:00");
    }

    // The one day shown is split into two columns, so the fixture's day numbers serve just as
    // horizontal places here: 5 lies in the right half, column 1, and 0 in the left half, column
    // 0.
    void columnsHaveHeadersAndTakeDrops()
    {
        Fixture f(DAY_VIEW);
        f.calendar->setColumnHeaderFunction([](int column) {
            return ColumnHeaderData{QString::number(column), Qt::black, Qt::white};
        });
        f.calendar->setColumnModeEnabled(true);
        f.calendar->setColumnCount(2);
        f.add("12 02:00-03:00");
        QCOMPARE(f.ui.text("columnHeader/columnLabel"), "1");
        f.ui.tap(f.hour(5, 5.5));
        QCOMPARE(f.last.column, 1);
        f.holdAndDrag(f.hour(0, 2.5), f.hour(5, 2.5));
        // Index 2, since the tap before has left a "cell" event at the front. The times stay the
        // same; the column alone has changed.
        QCOMPARE(f.events.value(2), "drop 12 02:00-12 03:00");
        QCOMPARE(f.last.column, 1);
    }

    void monthCountsWhatDoesNotFit()
    {
        // With the calendar's own styles: a header strip of 30 pixels, lanes of 30 and 25 kept at the foot.
        Fixture f(MONTH_VIEW);
        // Six rows of 85 pixels below the 95 of the bars on top: 85 - 30 - 25 leaves 30, just one
        // lane. "Messe" takes it, and "Urlaub", which overlaps it on the 13th and 14th, is left
        // out on all its days.
        f.ui.window().resize(781, 95 + 6 * 85);
        f.add("12-15", "Messe");
        f.add("13-19", "Urlaub");
        QCOMPARE(f.calendar->monthView()->itemRenderers().size(), 1);
        QCOMPARE(f.ui.text("dayCell16/notDisplayedItemLabel"), "");
        // Thursday to Tuesday, with no lane: each of its six days counts it.
        for (int day = 17; day <= 22; ++day)
            QCOMPARE(f.ui.text(QString("dayCell%1/notDisplayedItemLabel").arg(day)), "+1");
        QCOMPARE(f.ui.text("dayCell23/notDisplayedItemLabel"), "");

        // At 120 pixels a row has 65 for items, enough for two lanes, so both items are shown and
        // the counts go away.
        f.ui.window().resize(781, 95 + 6 * 120);
        QCOMPARE(f.ui.text("dayCell22/notDisplayedItemLabel"), "");
        const auto bars = f.calendar->monthView()->itemRenderers().at(1)->allParts();
        QCOMPARE(bars.size(), 2);
        // The item covers Thursday to Sunday in one row and Monday and Tuesday in the next, four
        // days against two.
        QCOMPARE(bars[0]->width(), 2 * bars[1]->width());

        f.ui.window().resize(781, 95 + 6 * 85);
        f.ui.tap("dayCell22/notDisplayedItemLabel");
        QCOMPARE(f.takeEvents(), "day 18 00:00-18 00:00");
    }

    // A cell holds the whole lanes that fit between its header strip and the room kept at its foot, the same
    // in every cell; the bars of the other lanes are counted at the foot, centred, or at the right where the
    // foot would reach into the header strip.
    void monthCellsHoldWholeLanes_data()
    {
        // The lanes are the whole part of (cell height - top - bottom) / lane height. 240 - 50 -
        // 30 is exactly two lanes of 80, while 239 gives one; likewise 115 - 30 - 25 gives two
        // lanes of 30 and 114 one. A lane height of zero and an endless padding must give no lane
        // as well.
        QTest::addColumn<QDate>("month");
        QTest::addColumn<qreal>("itemHeight");
        QTest::addColumn<qreal>("itemPaddingTop");
        QTest::addColumn<qreal>("itemPaddingBottom");
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<int>("lanes");
        QTest::addColumn<bool>("countAtRight");
        const QDate april(2025, 4, 1);
        const QDate march(2025, 3, 1);
        // A view of 1500 pixels in five rows: (300 - 50 - 30) / 80 = 2.75.
        QTest::newRow("480 dpi, rows of 300")
            << april << 80.0 << 50.0 << 30.0 << QSize(150, 300) << 2 << false;
        QTest::newRow("480 dpi, rows of 239")
            << march << 80.0 << 50.0 << 30.0 << QSize(150, 239) << 1 << false;
        QTest::newRow("480 dpi, rows of 240")
            << march << 80.0 << 50.0 << 30.0 << QSize(150, 240) << 2 << false;
        QTest::newRow("two whole lanes") << march << 30.0 << 30.0 << 25.0 << QSize(104, 115) << 2 << false;
        QTest::newRow("short of two") << march << 30.0 << 30.0 << 25.0 << QSize(104, 114) << 1 << false;
        QTest::newRow("four whole lanes") << march << 30.0 << 30.0 << 25.0 << QSize(104, 175) << 4 << false;
        // Lower than the paddings and one lane: every bar hidden, every item counted.
        QTest::newRow("short of one") << march << 30.0 << 30.0 << 25.0 << QSize(104, 84) << 0 << false;
        QTest::newRow("count in the way of the header")
            << march << 30.0 << 30.0 << 25.0 << QSize(104, 45) << 0 << true;
        QTest::newRow("no lane height") << march << 0.0 << 30.0 << 25.0 << QSize(104, 115) << 0 << false;
        QTest::newRow("no room to count") << march << 30.0 << 30.0 << qInf() << QSize(104, 115) << 0 << false;
    }

    void monthCellsHoldWholeLanes()
    {
        QFETCH(QDate, month);
        QFETCH(qreal, itemHeight);
        QFETCH(qreal, itemPaddingTop);
        QFETCH(qreal, itemPaddingBottom);
        QFETCH(QSize, cell);
        QFETCH(int, lanes);
        QFETCH(bool, countAtRight);
        Fixture f(MONTH_VIEW);
        CalendarStyle style = f.calendar->style();
        style.monthView.itemHeight = itemHeight;
        // The header strip gets the same height as the padding, so that the lanes begin right
        // below it.
        style.monthView.itemPaddingTop = style.monthDayCell.dayCellHeaderHeight = itemPaddingTop;
        style.monthView.itemPaddingBottom = itemPaddingBottom;
        f.calendar->setStyle(style);
        f.calendar->setCurrentDate(CalendarDateUtilsMobile::startOfDay(month));
        // The days of the page before the 1st, with weeks starting on Monday. March 2025 starts on
        // a Saturday: 5 before, and (5 + 31 + 6) / 7 = 6 rows. April starts on a Tuesday: (1 + 30
        // + 6) / 7 = 5.
        const int before = month.dayOfWeek() - 1;
        const int rows = (before + month.daysInMonth() + 6) / 7;
        // Adds the 50 pixels of the week numbers and the 95 above the page, so that each cell gets
        // the very size of the row.
        f.ui.window().resize(50 + 7 * cell.width(), 95 + rows * cell.height());
        // Five items on the same two days, the 12th and 13th, need five lanes; those that do not
        // fit make up the count.
        for (const QString label : {"Messe", "Urlaub", "Seminar", "Kongress", "Tagung"})
            f.add(QString("12.%1.-14.%1.").arg(month.month()), label);

        const auto *twelfth = f.ui.find(QString("dayCell%1").arg(before + 11));
        QCOMPARE(twelfth->height(), cell.height());
        const int shown = std::min(lanes, 5);
        QCOMPARE(f.calendar->monthView()->itemRenderers().size(), shown);
        for (const auto *bar : f.calendar->monthView()->itemRenderers()) {
            const QRectF box = twelfth->mapRectFromItem(bar, bar->boundingRect());
            QCOMPARE_GE(box.top(), itemPaddingTop);
            QCOMPARE_LE(box.bottom(), cell.height() - itemPaddingBottom);
            QCOMPARE(box.height(), itemHeight);
        }
        const auto *count = qobject_cast<Label *>(twelfth->findChild<QQuickItem *>("notDisplayedItemLabel"));
        QCOMPARE(count->text(), shown < 5 ? QString("+%1").arg(5 - shown) : QString());
        // The items end at the start of the 14th, so its cell counts nothing.
        QCOMPARE(f.ui.text(QString("dayCell%1/notDisplayedItemLabel").arg(before + 13)), "");

        // The letters of the count, which stand in the middle of its line.
        const QSizeF letters = count->preferredSize();
        const qreal lettersTop = count->y() + (count->height() - letters.height()) / 2;
        // At the right, the letters end 4 pixels from the right edge and 4 above the foot of the
        // cell; centred, they end 8 above the foot. One pixel of difference is allowed for
        // rounding.
        if (countAtRight) {
            QCOMPARE_LE(qAbs(count->x() + letters.width() - (twelfth->width() - 4)), 1);
            QCOMPARE_LE(qAbs(lettersTop - (cell.height() - letters.height() - 8 + 4)), 1);
        } else {
            QCOMPARE_LE(qAbs(count->x() + letters.width() / 2 - twelfth->width() / 2), 1);
            QCOMPARE_LE(qAbs(lettersTop + letters.height() - (cell.height() - 8)), 1);
        }
    }

    // A page has a row for each week that the month touches, numbered by its first day as ISO 8601 counts.
    void monthRowsCarryTheirWeekNumbers_data()
    {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QStringList>("weeks");
        // February 2021 fits four rows exactly. The week from 29 December 2025 already counts as
        // week 1 of 2026, and the year 2026 ends in a week 53.
        QTest::newRow("28 days from a Monday") << QDate(2021, 2, 1) << QStringList{"5", "6", "7", "8"};
        QTest::newRow("first week from 29 December")
            << QDate(2026, 1, 1) << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("53rd week from 28 December")
            << QDate(2026, 12, 1) << QStringList{"49", "50", "51", "52", "53"};
        QTest::newRow("six rows") << QDate(2025, 3, 1) << QStringList{"9", "10", "11", "12", "13", "14"};
    }

    void monthRowsCarryTheirWeekNumbers()
    {
        QFETCH(QDate, month);
        QFETCH(QStringList, weeks);
        Fixture f(MONTH_VIEW);
        f.calendar->setCurrentDate(CalendarDateUtilsMobile::startOfDay(month));
        f.ui.settle();
        // Goes through all six possible rows, as those a shorter month does not need must be
        // hidden together with their cells.
        for (int row = 0; row < 6; ++row) {
            const QString box = QString("weekNumber%1").arg(row);
            QCOMPARE(f.ui.isShown(box), row < weeks.size());
            if (row < weeks.size())
                QCOMPARE(f.ui.text(box + "/weekNumberLabel"), weeks[row]);
            for (int day = row * 7; day < row * 7 + 7; ++day)
                QCOMPARE(f.ui.isShown(QString("dayCell%1").arg(day)), row < weeks.size());
        }
    }

    void monthSelectsDays()
    {
        Fixture f(MONTH_VIEW);
        f.ui.tap(f.cell(12));
        // From the 18th back to the 15th gives 15 to 19, in order and with the last day included.
        f.holdAndDrag(f.cell(18), f.cell(15));
        QCOMPARE(f.takeEvents(), "cell 12 00:00-13 00:00, cell 15 00:00-19 00:00");
        // Released above the page, outside the cells, the selection is dropped.
        f.holdAndDrag(f.cell(18), {300, 30});
        QCOMPARE(f.takeEvents(), "");
    }

    void tapsMoveBetweenTheViews()
    {
        Fixture f;
        f.ui.tap("dayLabel3");
        QCOMPARE(f.title(), "Donnerstag 13 März 2025");
        QVERIFY(!f.ui.isShown("dayBar"));
        // The first tap goes from the day up to the week, the second from the week to the month.
        f.ui.tap("upArrow");
        f.ui.tap("upArrow");
        QCOMPARE(f.title(), "März 2025");
        f.takeEvents();

        f.prevents = true;
        // At height 10 the tap hits the header strip of the cell, so it asks for the day and does
        // not select it.
        f.ui.tap(f.cell(20, 10));
        f.ui.tap("weekNumber4");
        QCOMPARE(f.takeEvents(), "day 20 00:00-20 00:00, week 24 00:00-30 23:59");
        QCOMPARE(f.title(), "März 2025");

        f.prevents = false;
        // Row 4 starts 28 days after 24 February, on 24 March. This time nothing prevents the
        // default action, and the week opens.
        f.ui.tap("weekNumber4");
        QCOMPARE(f.title(), "24-30 März 2025");
    }

    void pagesSlide()
    {
        Fixture f;
        f.calendar->setTransitionEnabled(true);
        f.add("12 02:00-03:00");
        const QImage before = f.ui.window().grabWindow();
        f.ui.tap("nextArrow");
        // Called while the pages are still sliding, this second step has no effect: the title
        // moves on by one week, not two.
        f.calendar->next();
        f.wait(0ms);
        QCOMPARE(f.title(), "17-23 März 2025");
        // A point near the lower end of the item. It still shows the old page when the slide
        // begins and must look different at the end, since the new week has no item there.
        const QPoint inItem = f.hour(2, 2.9);
        QCOMPARE(f.ui.window().grabWindow().pixel(inItem), before.pixel(inItem));

        f.wait(200ms);
        QVERIFY(f.ui.find("oldPage")->x() < 0);
        QVERIFY(f.ui.find("newPage")->x() > 0);
        f.wait(320ms);
        QVERIFY(!f.ui.isShown("transitionGroup"));
        QVERIFY(f.ui.window().grabWindow().pixel(inItem) != before.pixel(inItem));
    }

    void scrollsToItems()
    {
        Fixture f;
        f.add("11 07:45-09:00");
        f.add("13 22:00-23:00");
        f.calendar->scrollToItem(true);
        f.ui.settle();
        // The first item begins at 07:45, so the grid scrolls to the full hour before it, 07:00.
        QCOMPARE(f.scroller().verticalScrollPosition(), 7 * 40);
        f.calendar->scrollToItem(false);
        f.ui.settle();
        // The last item begins at 22:00, but with ten of 24 hours in sight the grid cannot scroll
        // beyond 14:00.
        QCOMPARE(f.scroller().verticalScrollPosition(), 14 * 40);
    }

    void announcesTheSettingsItsListenersFollow()
    {
        Fixture f;
        QSignalSpy columns(f.calendar, &GVCalendarMobile::columnCountChanged);
        QSignalSpy drag(f.calendar, &GVCalendarMobile::dragAndDropEnabledChanged);
        QSignalSpy dragOver(f.calendar, &GVCalendarMobile::dragOverDayRangeEnabledChanged);
        QSignalSpy step(f.calendar, &GVCalendarMobile::eventTimeStepChanged);
        QSignalSpy mode(f.calendar, &GVCalendarMobile::displayModeChanged);
        f.calendar->setColumnCount(0);
        f.calendar->setColumnCount(-3);
        f.calendar->setColumnCount(1);
        // Setting the value that is already there still gives one notice, here and for the day
        // range below. The display mode differs: of its two calls, the first repeats the current
        // mode and one notice comes in all.
        f.calendar->setDragAndDropEnabled(f.calendar->dragAndDropEnabled());
        f.calendar->setDragOverDayRangeEnabled(f.calendar->dragOverDayRangeEnabled());
        f.calendar->setEventTimeStep(60);
        f.calendar->setEventTimeStep(7);
        f.calendar->setDisplayMode(WEEK_VIEW);
        f.calendar->setDisplayMode(MONTH_VIEW);
        QCOMPARE(f.calendar->columnCount(), 1);
        QCOMPARE(
            QList<qsizetype>({columns.count(), drag.count(), dragOver.count(), step.count(), mode.count()}),
            QList<qsizetype>({2, 1, 1, 1, 1}));
    }

    void refusesWhatIsInvalid()
    {
        Fixture f;
        QSignalSpy errors(f.calendar, &GVCalendarMobile::errorOccurred);
        f.calendar->setEndHour(8);
        // A start after the end at 8 is refused, and the old value stays. So is a step of 45
        // minutes, which does not divide an hour evenly.
        f.calendar->setStartHour(9);
        QCOMPARE(f.calendar->startHour(), 0);
        f.calendar->setEventTimeStep(45);
        QCOMPARE(f.calendar->eventTimeStep(), 60);
        f.add("12 03:00-02:00");
        QCOMPARE(errors.count(), 2);
        // An entry that ends before it starts is reported with its label, which add() sets to
        // "Impfung" by default.
        QCOMPARE(errors.last().first(), "Invalid time range detected for object:Impfung");
    }
};

// Provides the GUI application that the scene and the fonts need. The moc output is included after
// the class because its Q_OBJECT stands in a source file.
QTEST_MAIN(TestGVCalendarMobile)
#include "tst_GVCalendarMobile.moc"
