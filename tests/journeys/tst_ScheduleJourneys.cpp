#include "calendarmobile/GVCalendarMobile.h"
#include "support/AppDriver.h"
#include "support/Named.h"

#include <QTest>

namespace {

const QString title = QStringLiteral("Klauenpflege bei Huber");

/// The box or bar of an appointment in the view on screen.
QQuickItem *boxOf(AppDriver &app, const QString &label)
{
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
        QCOMPARE(named(app.model().schedules.source(), title)->scheduleId, onServer->scheduleId);
        QCOMPARE(reminders().size(), 1);

        app.device().notifications.deliver(reminders().first());
        app.wait();
        QCOMPARE(app.alertText(), reminderText);
    }

    void colleaguesAppointments_data() { AppSetup::addDevices(); }
    void colleaguesAppointments()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.navigate("btnSchedule");
        app.tap("btnDayView");
        const auto *calendar = qobject_cast<Calendar::GVCalendarMobile *>(app.find("calendar"));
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
