/*
 * Exercises the model against fake devices: changes held back, selection signals, busy calls,
 * appointment reminders, the appointment view and notification permission. Most tests build a
 * fresh CoreFixture, change records through its model and then restart it, so that the checks
 * after the restart see what was really stored. That makes the order of saving, settling and
 * restarting part of what is tested. The helpers at the top put appointments and medics into the
 * model's lists, and Qt Test calls each private slot as a test, with selectionEvents run once per
 * row of its data slot.
 */
#include "model/DataFiles.h"
#include "support/CoreFixture.h"
#include "utils/Filters.h"

#include <QTest>

#include <set>

using namespace std::chrono_literals;

using Operation = void (*)(CoreFixture &);
// Lets a plain function pointer travel through a QTest data column and come back out of QFETCH.
Q_DECLARE_METATYPE(Operation)

namespace {

// The key is a double, so a test can pass one far beyond 32 bits. The start is set last, after the
// all-day flag.
std::shared_ptr<ScheduleVO> addAppointment(CoreFixture &core, double key, int medicId, Instant start,
                                           bool allDay = false)
{
    return core.add(core.model->schedules, key, [&](ScheduleVO &schedule) {
        schedule.medicId = medicId;
        schedule.name = "Hof | Stall";
        schedule.fullTime = allDay;
        schedule.setStartTime(start);
    });
}

std::shared_ptr<MedicVO> addMedic(Model &model, int key)
{
    auto medic = std::make_shared<MedicVO>();
    medic->medicId = key;
    medic->calendar = true;
    model.medics.add(medic);
    return medic;
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    // However many treatments lack lines, a change of another list left out holds only its own record.
    void treatmentsThatLackLinesLeaveRoomForTheChangesOfOtherLists()
    {
        CoreFixture core;
        HeldBackChanges &held = core.model->heldBack;
        std::vector<double> treatments;
        // Twice as many keys as the limit, so the list of treatments surely overflows it before
        // the customer is noted.
        for (int key = 1; key <= 2 * HeldBackChanges::mostNoted; ++key)
            treatments.push_back(key);
        held.noteMissingLinesOf(treatments);
        held.note(DataFile::Customers, 5);
        QVERIFY(held.holds(DataFile::Customers, 5));
        // Customer 6 was never noted. Holding it would mean that the overflow had widened the hold
        // to the whole customer list.
        QVERIFY(!held.holds(DataFile::Customers, 6));
        QVERIFY(held.lacksLinesOf(1));
        QVERIFY(held.lacksLinesOf(2 * HeldBackChanges::mostNoted));
        QVERIFY(held.store());
        QCOMPARE_LE(core.model->keyValues.value("heldBackChanges").toStringList().size(),
                    HeldBackChanges::mostLinesNoted + 2);
        core.restart();
        QVERIFY(!core.model->heldBack.holds(DataFile::Customers, 6));
        QVERIFY(core.model->heldBack.lacksLinesOf(2 * HeldBackChanges::mostNoted));
    }

    // A download has taken the practice's change of a held record, but its list is not yet on the disk: a
    // start after a power cut there finds the older record again, and must find it held.
    void changeTakenStaysHeldOnTheDiskUntilItsListIs()
    {
        CoreFixture core;
        core.addCustomer(5);
        HeldBackChanges &held = core.model->heldBack;
        held.note(DataFile::Customers, 5);
        QVERIFY(held.store());
        // The predicate agrees to every key, so the record is free in memory at once, while
        // store() must still write it as held.
        held.forget(DataFile::Customers, std::set<double>{5}, [](double) { return true; });
        QVERIFY(!held.holds(DataFile::Customers, 5));
        QVERIFY(held.store());
        core.restart();
        QVERIFY(core.model->heldBack.holds(DataFile::Customers, 5));

        HeldBackChanges &again = core.model->heldBack;
        again.forget(DataFile::Customers, std::set<double>{5}, [](double) { return true; });
        // Only settle() makes the release last. Without it the restart would find customer 5 held
        // again, as in the first half.
        again.settle();
        core.restart();
        QVERIFY(!core.model->heldBack.holds(DataFile::Customers, 5));
    }

    /// C, P and T are the customer, patient and treatment; "+" is the set event, "-" the removal, "!" the
    /// change.
    void selectionEvents_data()
    {
        // The unary plus before each lambda turns it into a function pointer, the type this column
        // needs.
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("events");

        QTest::newRow("the same customer")
            << +[](CoreFixture &c) { c.model->setCurrentCustomer(c.model->currentCustomer()); } << "";
        // Equal content in a different object counts as a new selection of the customer, but
        // patient and treatment stay untouched.
        QTest::newRow("a copy of it") << +[](CoreFixture &c) {
            c.model->setCurrentCustomer(deepCopy(c.model->currentCustomer()));
        } << "C+ C!";
        // The new customer has no patient selected, so the change runs down and back up: patient
        // and treatment are cleared inside the customer's change, and C! comes last, when all
        // three are consistent.
        QTest::newRow("another customer") << +[](CoreFixture &c) {
            c.model->setCurrentCustomer(c.addCustomer(2));
        } << "C+ P+ P- T+ T- T! T- P! P- C!";
        QTest::newRow("no customer") << +[](CoreFixture &c) { c.model->setCurrentCustomer(nullptr); }
                                     << "C+ C- P+ P- T+ T- T! T- P! P- C!";
        // Clearing the treatment gives "T+ T- T!", then the new patient gives "P+ T- P!". The
        // removal is announced again although no treatment was left.
        QTest::newRow("another patient without a treatment") << +[](CoreFixture &c) {
            c.model->setCurrentTreatment(nullptr);
            c.model->setCurrentPatient(c.addPatient(2, 1));
        } << "T+ T- T! P+ T- P!";
    }

    void selectionEvents()
    {
        QFETCH(Operation, operation);
        CoreFixture core;
        Model *model = core.model.get();
        // Customer, patient, treatment must be selected in this order, since a new customer clears
        // the two below it. It also happens before the signals are connected, so the setup leaves
        // nothing in the log.
        model->setCurrentCustomer(core.addCustomer(1));
        model->setCurrentPatient(core.addPatient(1, 1));
        model->setCurrentTreatment(core.addTreatment(1, 1, 1));

        QStringList events;
        const auto log = [&](auto signal, const char *text) {
            connect(model, signal, this, [&events, text] { events << text; });
        };
        log(&Model::eventCurrentCustomerSet, "C+");
        log(&Model::eventCurrentCustomerRemoved, "C-");
        log(&Model::currentCustomerChanged, "C!");
        log(&Model::eventCurrentPatientSet, "P+");
        log(&Model::eventCurrentPatientRemoved, "P-");
        log(&Model::currentPatientChanged, "P!");
        log(&Model::eventCurrentTreatmentSet, "T+");
        log(&Model::eventCurrentTreatmentRemoved, "T-");
        log(&Model::currentTreatmentChanged, "T!");
        operation(core);
        QTEST(events.join(' '), "events");
    }

    void busyCallIsReleasedOnce()
    {
        BusyState busy;
        // A release without a call must not push the count below zero, or the count of 1 expected
        // further down would fail.
        busy.release();
        const BusyCall other = busy.begin();
        busy.setInfoText("Arbeite");
        {
            // With the outer call the count is now 2. The copy shares this call, so both releases
            // together bring it to 1, and the dropped call raises it to 2 until the end of the
            // scope takes it back to 1.
            const BusyCall call = busy.begin();
            const BusyCall copy = call;
            call.release();
            copy.release();
            const BusyCall dropped = busy.begin();
        }
        QCOMPARE(busy.count(), 1);
        QCOMPARE(busy.infoText(), "Arbeite");
        // The text outlives the inner calls and goes only when the last call ends.
        other.release();
        QVERIFY(!busy.isBusy() && busy.infoText().isEmpty());
    }

    void remindsOfOwnComingAppointments()
    {
        CoreFixture core;
        const Instant now = core.device.clock.now();
        core.model->medic = addMedic(*core.model, 1);
        // A tap on the notice shows it in an alert, which keeps a long name readable.
        addAppointment(core, 1, 1, now + 10min)->set(&ScheduleVO::name, QString(300, 'H'));
        // All-day, so it counts from midnight of the next day and not from this time of day.
        addAppointment(core, -1700000000123, 1, now + 24h, true);
        // Midnight of today has already passed, so this one gets no reminder. The next three drop
        // out too: one has begun, one is another medic's, one is deleted.
        addAppointment(core, 3, 1, now + 1h, true);
        addAppointment(core, 4, 1, now - 1s);
        addAppointment(core, 5, 2, now + 1h);
        addAppointment(core, 6, 1, now + 1h)->setDeleted(true);
        core.model->saveAllLocalData();
        core.model->writeOutstandingSaves();
        // Clears what was scheduled while the records were added, so that only the reminders set
        // by the restart are counted.
        core.device.notifications.cancelAll();
        core.restart();

        // The low 32 bits of the long key: 1700000000123 is 395 * 2^32 + 3487918203, and negated
        // that leaves 2^32 - 3487918203 = 807049093.
        const qint32 wrappedKey = 807049093;
        auto &scheduled = core.device.notifications.scheduled;
        QCOMPARE(scheduled.keys(), QList<qint32>({1, wrappedKey}));
        QCOMPARE(scheduled[1].delay, 10min);
        // The fixture's clock stands at 10:00 on 12.03.2025, so midnight is 14 hours away, not 24.
        QCOMPARE(scheduled[wrappedKey].delay, 14h);
        // The name of 300 letters is cut to 200 and an ellipsis in the notice.
        QVERIFY2(scheduled[1].body.startsWith(QString(200, 'H') + "…\n"), qPrintable(scheduled[1].body));

        core.device.notifications.deliver(wrappedKey);
        QCOMPARE(core.alertTitle(), "Wendrix Terminerinnerung");
        QCOMPARE(core.model->alert.current()->text, "Hof | Stall\n13.03.2025 00:00 Uhr");
    }

    void showsOwnAndSelectedAppointmentsFromTheStart()
    {
        CoreFixture core;
        core.model->medic = addMedic(*core.model, 1);
        addMedic(*core.model, 2)->set(&MedicVO::selected, true);
        addMedic(*core.model, 3);
        // Each appointment takes its medic's number as key, so the views below read as lists of
        // medics.
        for (const int medicId : {1, 2, 3})
            addAppointment(core, medicId, medicId, {});
        // Belongs to the own medic, so only its deletion can keep it out of the view.
        addAppointment(core, 4, 1, {})->setDeleted(true);
        core.model->saveAllLocalData();
        core.settle();

        core.restart();
        QCOMPARE(core.describe(core.model->schedules.view()), "1 2");
        // Drops the selected medic 2 from the view, while the own medic's appointments remain.
        WendrixUtils::resetScheduleMedicFilter();
        QCOMPARE(core.describe(core.model->schedules.view()), "1");
    }

    void followsTheNotificationAuthorisation()
    {
        FakePlatform device;
        // Must be set before the model is built, because the constructor already acts on it.
        device.notifications.status = Notifications::Authorisation::NotDetermined;
        const Model model(device.platform());
        for (const auto status :
             {Notifications::Authorisation::Denied, Notifications::Authorisation::Authorised}) {
            // The signal carries no value, so the new status has to be in place before it is
            // emitted.
            device.notifications.status = status;
            emit device.notifications.authorisationChanged();
        }
        // The calls add up over the model's whole life, so this checks their order and that none
        // is repeated.
        QCOMPARE(device.notifications.calls,
                 QStringList({"wendrix_channel", "request", "settings", "register"}));
    }
};

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_Model.moc"
