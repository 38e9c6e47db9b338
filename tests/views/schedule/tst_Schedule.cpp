/*
 * Checks how appointments are created, edited, filtered and deleted through the schedule screen
 * and its dialogs. Each test builds its own fixture, acts through the view, the calendar's tap
 * signal or a dialog's fields, and then reads the result from the stored appointment, the model or
 * the alert. A request that the model emits is caught by the fixture, which hands its appointment
 * to the dialog and shows it. Where an answer or the filter takes effect later, the test calls
 * settle() before it looks.
 */
#include "calendarmobile/Entries.h"
#include "support/CoreFixture.h"
#include "utils/Items.h"
#include "views/schedule/ScheduleDialog.h"
#include "views/schedule/ScheduleMedicsDialog.h"
#include "views/schedule/ScheduleView.h"

#include <QTest>

namespace {

/// The screen and the appointment dialog without their forms. Anna is logged in; Cleo keeps no calendar.
struct Fixture : CoreFixture
{
    Fixture()
    {
        model->medic = addMedic(1, "anna", true);
        addMedic(2, "ben", true);
        addMedic(3, "cleo", false);
        view.attach(&calendar);
        // The handler expects an EditSchedule request; std::get throws for any other kind, so a
        // test that makes the model ask for another dialog needs more here. With the view as
        // context object, the connection ends with the view.
        QObject::connect(model.get(), &Model::eventShowContentDialog, &view, [this](const auto &request) {
            requested = std::get<SystemEvent::EditSchedule>(request).schedule;
            dialog.setRequest({requested});
            dialog.show();
        });
    }

    std::shared_ptr<MedicVO> addMedic(int key, const QString &user, bool keepsCalendar)
    {
        const auto medic = std::make_shared<MedicVO>();
        medic->medicId = key;
        medic->user = user;
        medic->calendar = keepsCalendar;
        model->medics.add(medic);
        return medic;
    }

    std::shared_ptr<ScheduleVO> addSchedule(double key, int medicId, bool isPrivate = false)
    {
        return add(model->schedules, key, [&](ScheduleVO &schedule) {
            schedule.medicId = medicId;
            schedule.name = "Impfung";
            schedule.privateDate = isPrivate;
            // No end is set here, so a test that depends on one must set it itself.
            schedule.setStartTime(at("29 14:30"));
        });
    }

    void tap(const std::shared_ptr<ScheduleVO> &schedule)
    {
        // The event lives in this stack frame, so the slots have to run during the emit and must
        // not keep the pointer. Tests rely on that too: they look at the dialog straight after a
        // tap.
        Calendar::CalendarEventMobile event{.item = schedule};
        emit calendar.itemClick(&event);
    }

    // Tries to save and gives what names the refusal, such as "Datumsfehler", or an empty text
    // when the save went through. The alert is answered on the way, so the next attempt starts
    // afresh.
    QString refusal()
    {
        dialog.save();
        return answer(true);
    }

    ScheduleView view;
    Calendar::GVCalendarMobile calendar;
    ScheduleDialog dialog;
    std::shared_ptr<ScheduleVO> requested;
};

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void newAppointmentTakesTheNextHourAndTheCustomer()
    {
        Fixture f;
        const auto customer = f.addCustomer(1, "Huber");
        customer->street = " Dorfstraße 1 ";
        customer->city = "Au";
        f.model->setCurrentCustomer(customer);
        // Half past eleven at night makes the next full hour cross midnight, so the date has to
        // move along: 23:30 on the 12th gives 00:00 to 01:00 on the 13th.
        f.device.clock.setNow(at("12 23:30"));
        f.view.scheduleEditHandler(StripAction::ADD_SCHEDULE);
        f.dialog.save();

        const ScheduleVO &stored = *f.model->schedules.source().at(0);
        // The name is the customer's; the location joins street and city after the blanks around
        // the street are cut off.
        QCOMPARE(stored.name + '|' + stored.location, "Huber|Dorfstraße 1, Au");
        QCOMPARE(stored.startTime(), at("13"));
        QCOMPARE(stored.endTime(), at("13 01:00"));
        QCOMPARE(stored.medicId, 1);
        // Until an upload brings the server's key, the appointment has a key below NO_KEY and is
        // recognised by its appUUID.
        QVERIFY(stored.changed && stored.scheduleId < NO_KEY && !stored.appUUID.isEmpty());
    }

    /// An upload under the dialog gives the appointment the server's key and its GUID, and a download may
    /// take it away. Neither makes a second appointment.
    void savingReachesTheAppointmentThatAnUploadReKeyed_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("re-keyed") << false;
        QTest::newRow("gone meanwhile") << true;
    }
    void savingReachesTheAppointmentThatAnUploadReKeyed()
    {
        QFETCH(bool, gone);
        Fixture f;
        const auto schedule = f.addSchedule(WendrixUtils::temporaryPkId(), 1);
        schedule->appUUID = WendrixUtils::createUID();
        f.tap(schedule);
        QVERIFY(f.dialog.isShown());
        f.dialog.name->edit("Nachkontrolle");
        // From here to the save the dialog is open with a typed name, while the record below it
        // changes its GUID and its key.
        schedule->set(&ScheduleVO::scheduleGUID, QString("GUID-1"));
        schedule->updatePkId(77);
        if (gone)
            QVERIFY(f.model->schedules.remove(*schedule));
        f.dialog.save();
        // When the record is gone, the dialog stays open, so the typed text is not lost with the
        // refusal.
        QCOMPARE(f.dialog.isShown(), gone);
        QCOMPARE(f.alertTitle(), gone ? "Termin nicht gespeichert" : "");
        QCOMPARE(f.model->schedules.source().size(), gone ? 0U : 1U);
        // A save that wrote back the key or the empty GUID from the time of opening would fail on
        // these two checks.
        QCOMPARE(schedule->scheduleId, 77);
        QCOMPARE(schedule->scheduleGUID, "GUID-1");
        QCOMPARE(schedule->name, gone ? "Impfung" : "Nachkontrolle");
    }

    /// The wheels show local minutes. A date the user leaves alone is stored as it came, whatever they cannot
    /// show; a time turned to in the doubled hour of autumn is its first pass, one in the gap of spring an
    /// hour on.
    void datesAreStoredAsTheyCameOrAsTurned_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("turnedHour"); ///< Of the start; -1 for none.
        QTest::addColumn<QDateTime>("storedStart");
        // Builds instants in UTC, which are unambiguous even in the doubled hour. The expected
        // results take local time to be one hour ahead in winter and two in summer, with the
        // changes on 30 March and 26 October 2025.
        const auto utc = [](int year, int month, int day, int hour, int minute, int second = 0,
                            int msecs = 0) {
            return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msecs), Qt::UTC);
        };
        const QDateTime firstPass = utc(2025, 10, 26, 0, 30);  // 02:30 summer time
        const QDateTime secondPass = utc(2025, 10, 26, 1, 30); // 02:30 winter time
        // Both wheels show 02:30 although the dates are an hour apart, so an untouched pair must
        // pass the check and keep both instants.
        QTest::newRow("doubled hour, both passes") << firstPass << secondPass << -1 << firstPass;
        QTest::newRow("second pass of the doubled hour")
            << secondPass << utc(2025, 10, 26, 2, 0) << -1 << secondPass;
        // Locally this runs from 01:30 to 03:30 but lasts one hour, because the hour from 02:00 is
        // skipped.
        QTest::newRow("around the spring gap")
            << utc(2025, 3, 30, 0, 30) << utc(2025, 3, 30, 1, 30) << -1 << utc(2025, 3, 30, 0, 30);
        QTest::newRow("seconds") << utc(2025, 5, 2, 8, 15, 42, 250) << utc(2025, 5, 2, 9, 0, 1) << -1
                                 << utc(2025, 5, 2, 8, 15, 42, 250);
        QTest::newRow("year 1") << utc(1, 1, 1, 9, 0) << utc(1, 1, 1, 10, 0) << -1 << utc(1, 1, 1, 9, 0);
        // The end is 23:59:59.999 in local winter time, the last millisecond of the year 9999;
        // rounding it up would leave the four-digit years.
        QTest::newRow("year 9999") << utc(9999, 12, 31, 21, 0) << utc(9999, 12, 31, 22, 59, 59, 999) << -1
                                   << utc(9999, 12, 31, 21, 0);
        // The start is 01:30 local summer time. Turned to 2 it reads 02:30, which exists twice,
        // and the first pass is 00:30 UTC.
        QTest::newRow("turned into the doubled hour")
            << utc(2025, 10, 25, 23, 30) << secondPass << 2 << utc(2025, 10, 26, 0, 30);
        // The start is 00:30 local time. Turned to 2 it reads 02:30, which does not exist that
        // night, so it becomes 03:30 summer time, 01:30 UTC.
        QTest::newRow("turned into the spring gap")
            << utc(2025, 3, 29, 23, 30) << utc(2025, 3, 30, 3, 0) << 2 << utc(2025, 3, 30, 1, 30);
    }
    void datesAreStoredAsTheyCameOrAsTurned()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, turnedHour);
        Fixture f;
        const auto schedule = f.addSchedule(5, 1);
        schedule->setStartTime(start);
        schedule->setEndTime(end);
        f.tap(schedule);
        // Every row changes the name, so that the check on it proves a real save; otherwise
        // unchanged dates could also mean that nothing was written.
        f.dialog.name->edit("Nachkontrolle");
        if (turnedHour >= 0)
            f.dialog.start->turn(FieldDate::Hour, turnedHour);
        f.dialog.save();
        QVERIFY(!f.dialog.isShown());
        QCOMPARE(schedule->name, "Nachkontrolle");
        // Both sides are compared in UTC, since the two passes of the doubled hour look the same
        // as local times.
        QTEST(schedule->startTime().toLocalTime().toUTC(), "storedStart");
        QCOMPARE(schedule->endTime().toLocalTime().toUTC(), end);
    }

    /// Start and end are compared as the wheels show them. An end turned to the start's minute or into the
    /// second pass of the doubled hour is stored at or after the start, which is kept as it came.
    void datesAreCheckedAsTheWheelsShowThem_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("endHour");
        QTest::addColumn<int>("endMinute");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QDateTime>("storedEnd");
        const auto utc = [](int month, int day, int hour, int minute, int second = 0) {
            return QDateTime(QDate(2025, month, day), QTime(hour, minute, second), Qt::UTC);
        };
        const QDateTime withSeconds = utc(5, 2, 8, 0, 30); // 10:00:30 summer time
        const QDateTime secondPass = utc(10, 26, 1, 30);   // 02:30 winter time
        // The wheels show 10:00 for both dates. Taken literally, the end 10:00:00 would lie 30
        // seconds before the start, so it is stored as 10:00:30.
        QTest::newRow("end at the minute of a start with seconds")
            << withSeconds << 10 << 0 << "" << withSeconds;
        QTest::newRow("end a minute before it") << withSeconds << 9 << 59 << "Datumsfehler" << QDateTime();
        // The first 02:45 of that night would be 00:45 UTC, before the start at 01:30 UTC, so the
        // second one is taken.
        QTest::newRow("end later in the second pass") << secondPass << 2 << 45 << "" << utc(10, 26, 1, 45);
        QTest::newRow("end at the start in the second pass") << secondPass << 2 << 30 << "" << secondPass;
        QTest::newRow("end earlier in the doubled hour")
            << secondPass << 2 << 15 << "Datumsfehler" << QDateTime();
    }
    void datesAreCheckedAsTheWheelsShowThem()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, endHour);
        QFETCH(int, endMinute);
        QFETCH(QString, refusal);
        QFETCH(QDateTime, storedEnd);
        Fixture f;
        const auto schedule = f.addSchedule(5, 1);
        schedule->setStartTime(start);
        // Two hours keep the original end apart from each expected one, so a refused save can be
        // told from a stored one.
        schedule->setEndTime(start.addSecs(7200));
        f.tap(schedule);
        f.dialog.end->turn(FieldDate::Hour, endHour);
        f.dialog.end->turn(FieldDate::Minute, endMinute);
        QCOMPARE(f.refusal(), refusal);
        // The dialog closes exactly when the save succeeds; after a refusal the appointment must
        // still have its old end.
        QCOMPARE(f.dialog.isShown(), !refusal.isEmpty());
        QCOMPARE(schedule->startTime().toLocalTime().toUTC(), start);
        QCOMPARE(schedule->endTime().toLocalTime().toUTC(),
                 refusal.isEmpty() ? storedEnd : start.addSecs(7200));
    }

    void privateAppointmentsOpenOnlyForTheirOwner()
    {
        Fixture f;
        // Anna is medic 1. The first appointment belongs to medic 2 and is refused with an alert,
        // the second is her own and opens.
        f.tap(f.addSchedule(1, 2, true));
        QCOMPARE(f.alertTitle(), "Privater Termin");
        QVERIFY(!f.dialog.isShown());
        f.tap(f.addSchedule(2, 1, true));
        QVERIFY(f.dialog.isShown());
    }

    // Several inputs are wrong at once and are mended one by one, which shows the order of the
    // checks: name, dates, veterinarian.
    void checksTheInputInOrder()
    {
        Fixture f;
        // Without a calendar of her own the logged-in Anna is not preset, so the new appointment
        // has no veterinarian.
        f.model->medic->calendar = false;
        f.view.scheduleEditHandler(StripAction::ADD_SCHEDULE);
        f.dialog.end->setSelectedDate(at("12 10:59"));
        QCOMPARE(f.refusal(), "Fehlende Angaben");
        // A single blank already counts as a name, so the next refusal is about the dates.
        f.dialog.name->edit(" ");
        QCOMPARE(f.refusal(), "Datumsfehler");
        // An end at the start's minute is allowed. As 10:59 is refused and 11:00 passes, the new
        // appointment starts at 11:00.
        f.dialog.end->setSelectedDate(at("12 11:00"));
        QCOMPARE(f.refusal(), "Fehlender Arzt");
        QVERIFY(f.model->schedules.source().empty());

        // Row 0 is medic 2, because only those who keep a calendar are listed and Anna's was
        // switched off above.
        f.dialog.medics->tap(0);
        f.dialog.save();
        QCOMPARE(f.model->schedules.source().at(0)->medicId, 2);
    }

    void onlySavingChangesTheStoredAppointment()
    {
        Fixture f;
        const auto schedule = f.addSchedule(5, 1);
        f.tap(schedule);
        f.dialog.name->edit("Verworfen");
        f.dialog.close();
        QCOMPARE(schedule->name, "Impfung");

        // The filter hides it while it is being edited.
        f.tap(schedule);
        // Medic 3 keeps no calendar, so the appointment drops out of the filtered view while the
        // dialog still has to find and save it.
        schedule->set(&ScheduleVO::medicId, 3);
        f.dialog.start->setSelectedDate(at("30 14:30"));
        f.dialog.setFullTime(true);
        f.dialog.save();
        QCOMPARE(f.describe(f.model->schedules.source()), "5*");
        QVERIFY(schedule->fullTime);
        // A full-time appointment loses its time of day: 14:30 on the 30th becomes midnight, and
        // the end is the midnight after it.
        QCOMPARE(schedule->startTime(), at("30"));
        QCOMPARE(schedule->endTime(), at("31"));
        QCOMPARE(schedule->typeColor, 0);
    }

    void deletingAsksAndDropsTheReminder()
    {
        Fixture f;
        const auto uploaded = f.addSchedule(5, 1);
        const auto local = f.addSchedule(-7, 1);
        f.model->setLocalNotifications();
        QCOMPARE(f.device.notifications.scheduled.size(), 2);

        f.tap(uploaded);
        f.dialog.remove();
        // Declining leaves the dialog open and the appointment in place.
        f.model->alert.cancel();
        f.settle();
        QVERIFY(f.dialog.isShown());

        for (const auto &schedule : {uploaded, local}) {
            f.tap(schedule);
            f.dialog.remove();
            f.model->alert.accept();
            f.settle();
        }
        // The uploaded appointment stays in the store with a mark, while the one with the negative
        // key, which no server knows, vanishes at once.
        QCOMPARE(f.describe(f.model->schedules.source()), "5x");
        QVERIFY(!f.dialog.isShown());
        QVERIFY(f.device.notifications.scheduled.isEmpty());
    }

    void filterShowsTheTickedVeterinarians()
    {
        Fixture f;
        for (int medicId = 1; medicId <= 3; ++medicId)
            f.addSchedule(medicId, medicId);
        ScheduleMedicsDialog filter;
        filter.setRequest({});
        filter.show();
        // Cleo keeps no calendar and is not offered, so her appointment 3 cannot be ticked into
        // the view.
        QCOMPARE(filter.medics->count(), 2);
        filter.medics->tap(1);
        QCOMPARE(filter.medics->currentIndex(), -1);

        // The filter takes effect on closing, not on each tap. The busy text is up first, and the
        // view changes once settle() has run the work.
        filter.close();
        QCOMPARE(f.model->busy.infoText(), "Termine werden gefiltert");
        f.settle();
        QCOMPARE(f.describe(f.model->schedules.view()), "1 2");
        QVERIFY(!f.model->busy.isBusy());
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included here,
// after the class.
QTEST_MAIN(TestSchedule)
#include "tst_Schedule.moc"
