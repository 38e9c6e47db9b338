/*
 * Drives Timer by a FakeClock that the tests move by hand, so delays pass without real waiting. A
 * test declares its clock before the timer on it, and so the timer goes first. The callbacks leave
 * their traces in local variables, which the checks read after the clock has moved.
 */
#include "platform/Timer.h"
#include "support/FakeClock.h"

#include <QTest>

using namespace std::chrono_literals;

class TestTimer : public QObject
{
    Q_OBJECT

private slots:
    void restartReplacesTheRunningDelay()
    {
        FakeClock clock;
        Timer timer(clock);
        QString log;
        timer.start(100ms, [&] { log += "first"; });
        clock.advance(60ms);
        timer.start(100ms, [&] { log += "second"; });
        // By now 159 ms have passed since the first start, so a first delay still running would
        // have written to the log at 100 ms.
        clock.advance(99ms);
        QCOMPARE(log, "");
        clock.advance(1s);
        QCOMPARE(log, "second");
        QVERIFY(!timer.isActive());
    }

    void repeatingTimerCanStopItself()
    {
        FakeClock clock;
        Timer timer(clock);
        int ticks = 0;
        timer.startRepeating(1s, [&] {
            if (++ticks == 3)
                timer.stop();
        });
        // The minute has room for 60 ticks; three show that stop() works from inside the callback,
        // within a single advance().
        clock.advance(1min);
        QCOMPARE(ticks, 3);
    }

    void nothingCallsBackIntoADestroyedOwner()
    {
        FakeClock clock;
        bool called = false;
        {
            const QObject context;
            Timer timer(clock);
            timer.start(1s, [&] { called = true; });
            // The clock's own singleShot() is tested beside the timer: its context dies in the
            // same block.
            clock.singleShot(1s, &context, [&] { called = true; });
        }
        clock.advance(2s);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TestTimer)
#include "tst_Timer.moc"
