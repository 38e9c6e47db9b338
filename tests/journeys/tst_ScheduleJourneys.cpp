/*
 * Drives the schedule through its on-screen controls and checks what reaches the calendar, the
 * device's notifications and the server. One journey carries a single appointment from a tap in
 * the week grid through the dialog, the day and month views and a synchronisation to the alert of
 * its reminder, so its steps build on one another. The others test how the mouse wheel is shared
 * between a form and its date wheels, and how picking a colleague adds to the day.
 */
#include "calendarmobile/GVCalendarMobile.h"
#include "support/AppDriver.h"
#include "support/Named.h"
#include "views/controls/FieldDate.h"

#include <QTest>

namespace {

// Typed into the dialog and then used as the key to find the appointment again in the view, on the
// server and in the model.
const QString title = QStringLiteral("Klauenpflege bei Huber");

/// The box or bar of an appointment in the view on screen.
QQuickItem *boxOf(AppDriver &app, const QString &label)
{
    // Hidden renderers and those without data are passed over, so null means that the current view
    // does not show the appointment.
    for (auto *box : app.find("calendar")->findChildren<Calendar::ICalendarMobileDataRenderer *>()) {
        if (box->isVisible() && box->data() && box->data()->label == label)
            return box;
    }
    return nullptr;
}

} // namespace

class TestScheduleJourneys : public QObject
{
    Q_OBJECT

private slots:
    void appointmentFromTapToServer_data() { AppSetup::addDevices(); }
    void appointmentFromTapToServer()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.navigate("btnSchedule");
        QCOMPARE(app.text("dateLabel"), "10-16 März 2025");
        app.screenshot("schedule-week");

        // Sunday at seven.
        const QQuickItem *grid = app.find("dayCells");
        // The middle of the seventh of seven columns and of the eighth of 24 hours, 07:00 to
        // 08:00. In the week of 10 to 16 March that is Sunday the 16th, and the start expected
        // further down is 07:00.
        app.WindowDriver::tap(
            grid->mapToScene({grid->width() * 6.5 / 7, grid->height() * 7.5 / 24}).toPoint());
        app.wait();
        app.enter("tiLabel", title);
        app.screenshot("schedule-dialog");
        app.choose("cmbTypes", app.model().scheduleTypes.view().front()->name);
        app.tap("scheduleDialog/btnComplete");
        QVERIFY(boxOf(app, title));

        app.tap("dayLabel6");
        QCOMPARE(app.text("dateLabel"), "Sonntag 16 März 2025");
        QVERIFY(boxOf(app, title));
        app.tap("upArrow");
        app.tap("upArrow");
        QCOMPARE(app.text("dateLabel"), "März 2025");
        QVERIFY(boxOf(app, title));
        app.screenshot("schedule-month");

        const QString reminderText = title + "\n16.03.2025 07:00 Uhr";
        // Reads the scheduled notifications afresh at each call, so the count after synchronising
        // can be held against the count before.
        const auto reminders = [&] {
            QList<qint32> ids;
            for (const LocalNotification &reminder : std::as_const(app.device().notifications.scheduled)) {
                if (reminder.body == reminderText)
                    ids << reminder.id;
            }
            return ids;
        };
        QCOMPARE(reminders().size(), 1);

        app.synchronize();
        const auto onServer = named(app.server().practice().schedules, title);
        QVERIFY(onServer);
        QCOMPARE(onServer->startTime().toLocalTime(), QDateTime({2025, 3, 16}, {7, 0}));
        // After the upload both sides must know the appointment by the same id.
        QCOMPARE(named(app.model().schedules.source(), title)->scheduleId, onServer->scheduleId);
        // Synchronising must neither drop the reminder nor schedule a second one beside it.
        QCOMPARE(reminders().size(), 1);

        app.device().notifications.deliver(reminders().first());
        app.wait();
        QCOMPARE(app.alertText(), reminderText);
    }

    /// A mouse wheel over the form scrolls it, even where a date wheel comes to lie under the pointer. Only a
    /// wheel that the user has touched turns, a row a notch, until the user scrolls elsewhere.
    void mouseWheelTurnsOnlyATouchedDateWheel_data() { AppSetup::addDevices(); }
    void mouseWheelTurnsOnlyATouchedDateWheel()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.navigate("btnSchedule");
        app.tap("btnAddSchedule");
        QQuickItem *form = app.find("scheduleForm");
        const FieldDate *start = app.find("dateSpinnerStart")->property("field").value<FieldDate *>();
        const FieldDate *end = app.find("dateSpinnerEnd")->property("field").value<FieldDate *>();
        const QDateTime startBefore = start->selectedDate();
        const QDateTime endBefore = end->selectedDate();
        const auto scrolled = [&] { return form->property("contentY").toReal(); };
        // A wheel notch can leave the form or a year wheel moving for a while, so values are
        // compared once all three have stopped.
        const auto resting = [&] {
            for (const char *path : {"scheduleForm", "dateSpinnerStart/liYears", "dateSpinnerEnd/liYears"}) {
                if (app.property(path, "moving").toBool())
                    return false;
            }
            return true;
        };

        QPoint year = app.reach("dateSpinnerStart/liYears");
        // Read after reach(), so that scrolling done to bring the wheel into view does not count
        // as an effect of the notches.
        const qreal top = scrolled();
        app.turnMouseWheel(year, -2);
        QTRY_VERIFY(resting());
        QCOMPARE_GT(scrolled(), top);
        QCOMPARE(start->selectedDate(), startBefore);
        QCOMPARE(end->selectedDate(), endBefore);

        // The form has scrolled since, so the old point no longer lies on the year wheel.
        year = app.reach("dateSpinnerStart/liYears");
        app.WindowDriver::tap(year);
        const qreal touchedAt = scrolled();
        // One notch of -1 now moves the year forward by one, while the form and the end date stay
        // where they are.
        app.turnMouseWheel(year, -1);
        QTRY_VERIFY(resting());
        QCOMPARE(start->selectedDate(), startBefore.addYears(1));
        QCOMPARE(scrolled(), touchedAt);
        QCOMPARE(end->selectedDate(), endBefore);

        // Scrolling elsewhere ends it.
        const QDateTime turned = start->selectedDate();
        app.turnMouseWheel(app.reach("tiLabel"), 1);
        QTRY_VERIFY(resting());
        const qreal before = scrolled();
        app.turnMouseWheel(app.reach("dateSpinnerStart/liYears"), -1);
        QTRY_VERIFY(resting());
        QCOMPARE_GT(scrolled(), before);
        QCOMPARE(start->selectedDate(), turned);
    }

    void colleaguesAppointments_data() { AppSetup::addDevices(); }
    void colleaguesAppointments()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.navigate("btnSchedule");
        app.tap("btnDayView");
        const auto *calendar = qobject_cast<Calendar::GVCalendarMobile *>(app.find("calendar"));
        // Both counts are taken in the day view, so the difference comes from the colleague ticked
        // in between.
        const std::size_t ownCount = calendar->visibleItems().size();

        app.tap("btnFilterMedics");
        app.tap("liMedics/row1");
        app.screenshot("schedule-medics");
        app.tap("scheduleMedicsDialog/btnContinue");
        app.screenshot("schedule-day");
        app.settle();
        QVERIFY(calendar->visibleItems().size() > ownCount);
    }
};

QTEST_MAIN(TestScheduleJourneys)
#include "tst_ScheduleJourneys.moc"
