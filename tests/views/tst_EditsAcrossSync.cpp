#include "amf/Reader.h"
#include "support/SyncFixture.h"
#include "utils/Items.h"
#include "views/cash/CashView.h"
#include "views/customer/CustomerEditDialog.h"
#include "views/customer/CustomerView.h"
#include "views/patient/PatientEditDialog.h"
#include "views/patient/PatientView.h"
#include "views/schedule/ScheduleDialog.h"
#include "views/treatment/TreatmentActions.h"
#include "views/treatment/TreatmentEditDialog.h"
#include "views/treatment/position/TreatmentPositionDialog.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// The records of a visit, one of each kind, in the order in which each refers to the one before.
enum Kind { Customer, Patient, Treatment, Position, Appointment };

/// A logged-in device with a customer, its animal, a treatment with one line, and an appointment. Those
/// before `firstNew` in the chain are known to the practice already; the rest are still unsent.
struct Visit : SyncFixture
{
    explicit Visit(Kind firstNew)
    {
        logIn();
        model->office = model->configuration->office;
        for (const Kind kind : {Customer, Patient, Treatment, Position, Appointment}) {
            if (kind == firstNew)
                QVERIFY(synchronize());
            make(kind);
        }
        model->setCurrentCustomer(customer);
        model->setCurrentPatient(patient);
        model->setCurrentTreatment(treatment);
        QVERIFY(takeAlerts().isEmpty());
    }

    void make(Kind kind)
    {
        switch (kind) {
        case Customer:
            customer = makeOnDevice(model->customers, [](CustomerVO &made) {
                made.name = made.searchName = "Hof Berg";
                made.street = "Am Berg 1";
                made.postCode = "12345";
                made.city = "Berg";
                made.customerIdentifier = "HOFBERG1";
            });
            break;
        case Patient:
            patient = makeOnDevice(model->patients, [&](PatientVO &made) {
                made.customerId = customer->customerId;
                made.name = "Berta";
            });
            break;
        case Treatment:
            treatment = makeOnDevice(model->treatments, [&](TreatmentVO &made) {
                made.customerId = customer->customerId;
                made.patientId = patient->patientId;
                made.aabDiagnosis = "Husten";
                made.treatmentDate = device.clock.now();
            });
            break;
        case Position:
            position = makeOnDevice(model->treatmentPositions, [&](TreatmentPositionVO &made) {
                made.treatmentId = treatment->treatmentId;
                made.lineNo = 1;
                made.type = "A";
                made.name = "Saft";
                made.quantity = 1;
                made.basePrice = 5;
                made.tax = 19;
                made.applicationDose = "5 ml";
            });
            break;
        case Appointment:
            appointment = makeOnDevice(model->schedules, [&](ScheduleVO &made) {
                made.name = "Nachschau";
                made.medicId = model->medic ? model->medic->medicId : 1;
                made.setStartTime(device.clock.now());
                made.setEndTime(device.clock.now());
            });
            break;
        }
        model->saveAllLocalData();
    }

    /// Each record's key, its references and the text that the dialogs change; without those deleted.
    template <class Lists, class Unwrap>
    static QString outline(const Lists &lists, Unwrap all)
    {
        const auto records = [&](const auto &list) {
            auto kept = all(list);
            std::erase_if(kept, [](const auto &record) { return record->deleted; });
            return kept;
        };
        QStringList parts;
        for (const auto &each : records(lists.customers))
            parts << u"customer %1 %2"_s.arg(each->customerId).arg(each->name);
        for (const auto &each : records(lists.patients))
            parts << u"patient %1 of %2 %3"_s.arg(each->patientId).arg(each->customerId).arg(each->name);
        for (const auto &each : records(lists.treatments)) {
            parts << u"treatment %1 of %2/%3 %4"_s.arg(each->treatmentId)
                         .arg(each->customerId)
                         .arg(each->patientId)
                         .arg(each->aabDiagnosis);
        }
        for (const auto &each : records(lists.treatmentPositions)) {
            parts << u"line %1 in %2 %3"_s.arg(each->positionId)
                         .arg(each->treatmentId)
                         .arg(each->applicationDose);
        }
        for (const auto &each : records(lists.schedules))
            parts << u"appointment %1 %2"_s.arg(each->scheduleId).arg(each->name);
        return parts.join(", ");
    }

    std::shared_ptr<CustomerVO> customer;
    std::shared_ptr<PatientVO> patient;
    std::shared_ptr<TreatmentVO> treatment;
    std::shared_ptr<TreatmentPositionVO> position;
    std::shared_ptr<ScheduleVO> appointment;
};

/// The dialogs that store an edit, and the cash booking, whose question may stay open across a run.
enum Dialog { EditCustomer, EditPatient, EditTreatment, NewTreatment, EditPosition, EditAppointment, Book };

/// Opens the dialog on its stored record, lets `meanwhile` run under it, then changes the dialog's one text
/// and saves.
void editAcross(Visit &visit, Dialog kind, const std::function<void()> &meanwhile)
{
    const QString changed = "geändert";
    // Shows the dialog, lets the run happen under it, writes the changed text into its field and saves.
    const auto edit = [&](auto &dialog, const auto &field) {
        dialog.show();
        meanwhile();
        field()->edit(changed);
        dialog.save();
    };
    switch (kind) {
    case EditCustomer: {
        CustomerEditDialog dialog;
        dialog.setRequest({visit.customer});
        edit(dialog, [&] { return dialog.tiName; });
        QVERIFY(!dialog.isShown());
        break;
    }
    case EditPatient: {
        PatientEditDialog dialog;
        dialog.setRequest({visit.patient});
        edit(dialog, [&] { return dialog.tiName; });
        QVERIFY(!dialog.isShown());
        break;
    }
    case EditTreatment:
    case NewTreatment: {
        auto treatment = visit.treatment;
        if (kind == NewTreatment) {
            // As the treatment screen's new button asks for it.
            treatment = std::make_shared<TreatmentVO>();
            treatment->customerId = visit.customer->customerId;
        }
        TreatmentEditDialog dialog;
        dialog.setRequest({treatment});
        edit(dialog, [&] { return dialog.header()->diagnosis; });
        QVERIFY(!dialog.isShown());
        break;
    }
    case EditPosition: {
        TreatmentPositionDialog dialog;
        dialog.setRequest({.position = visit.position});
        edit(dialog, [&] { return dialog.editor()->applicationDose; });
        visit.run();
        QVERIFY(!dialog.isShown());
        break;
    }
    case EditAppointment: {
        ScheduleDialog dialog;
        dialog.setRequest({visit.appointment});
        edit(dialog, [&] { return dialog.name; });
        QVERIFY(!dialog.isShown());
        break;
    }
    case Book: {
        // The cash book is closed for today, so the booking asks for its day first.
        visit.model->office->abschlBES = WendrixUtils::getToday();
        CashView view;
        view.activate();
        view.liCashItems->act(0);
        view.continueToPayment();
        view.book();
        QCOMPARE(visit.alertTitle(), "Kassenbuch abgeschlossen");
        meanwhile();
        visit.model->alert.accept();
        visit.run();
        if (visit.alertTitle() == "Barzahlung buchen")
            visit.model->alert.accept();
        QCOMPARE(visit.takeAlertTitles(), QStringList{"Barzahlung erfaßt"});
        break;
    }
    }
}

/// The ways in which the user changes a stored record: by opening a dialog on it, or in place.
enum Way { CustomerDialog, PatientDialog, TreatmentDialog, PositionDialog, NewLine, MoveAmount, Payment };

/// The practice gives the record of the visit a text that the device has no room for, in the field that
/// outline() shows; the download leaves the change out and the device keeps its older copy.
QString holdBackAChangeOf(Visit &visit, Kind kind)
{
    const QString text = u"Praxis: "_s + QString(amf::largestText, u'p');
    switch (kind) {
    case Customer:
        visit.practice.customers.front()->name = text;
        visit.server.touch(*visit.practice.customers.front());
        break;
    case Patient:
        visit.practice.patients.front()->name = text;
        visit.server.touch(*visit.practice.patients.front());
        break;
    case Treatment:
        visit.practice.treatments.front()->aabDiagnosis = text;
        visit.server.touch(*visit.practice.treatments.front());
        break;
    case Position:
    case Appointment:
        visit.practice.treatmentPositions.front()->applicationDose = text;
        visit.server.touch(*visit.practice.treatmentPositions.front());
        break;
    }
    return text;
}

/// Takes the way on the visit's stored records, as the screens' buttons do.
void change(Visit &visit, Way way, const std::shared_ptr<TreatmentPositionVO> &position)
{
    Model &model = *visit.model;
    switch (way) {
    case CustomerDialog:
        CustomerView().customerEditHandler(StripAction::EDIT_CUSTOMER);
        break;
    case PatientDialog:
        PatientView().patientEditHandler(StripAction::EDIT_PATIENT);
        break;
    case TreatmentDialog:
        TreatmentActions(model).editTreatment();
        break;
    case PositionDialog:
        TreatmentActions(model).openPosition(position);
        break;
    case NewLine:
        TreatmentActions(model).addPosition();
        break;
    case MoveAmount:
        TreatmentActions(model).transferAmount(position);
        break;
    case Payment: {
        CashView view;
        view.activate();
        view.liCashItems->act(0);
        view.continueToPayment();
        view.book();
        while (visit.alertTitle() == "Barzahlung buchen")
            model.alert.accept();
        break;
    }
    }
}

} // namespace

class TestEditsAcrossSync : public QObject
{
    Q_OBJECT

private slots:
    /// A synchronisation under an open dialog gives its record, or one that it refers to, the server's key.
    /// The save then writes only what the form shows onto the record as it stands: the keys that the run gave
    /// stay, and the edit reaches the practice with them, also after a restart.
    void saveKeepsTheKeysThatARunGave_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<Kind>("firstNew");
        QTest::addColumn<QString>("expected");

        const QString visit = "customer 1 Hof Berg, patient 1 of 1 Berta, treatment 1 of 1/1 Husten, "
                              "line 1 in 1 5 ml, appointment 1 Nachschau";
        const auto edited = [&](const QString &text) { return QString(visit).replace(text, "geändert"); };
        const auto row = [&](const char *name, Dialog dialog, Kind firstNew, const QString &expected) {
            QTest::newRow(name) << dialog << firstNew << expected;
        };
        row("customer, re-keyed", EditCustomer, Customer, edited("Hof Berg"));
        row("patient, re-keyed", EditPatient, Patient, edited("Berta"));
        row("patient, with its customer", EditPatient, Customer, edited("Berta"));
        row("treatment, re-keyed", EditTreatment, Treatment, edited("Husten"));
        row("treatment, with its patient", EditTreatment, Patient, edited("Husten"));
        row("treatment, with its customer and patient", EditTreatment, Customer, edited("Husten"));
        const QString added = QString(visit).replace("Husten,", "Husten, treatment 2 of 1/1 geändert,");
        row("new treatment, its customer and patient", NewTreatment, Customer, added);
        row("position, re-keyed", EditPosition, Position, edited("5 ml"));
        row("position, with its treatment", EditPosition, Treatment, edited("5 ml"));
        row("position, with all before it", EditPosition, Customer, edited("5 ml"));
        row("appointment, re-keyed", EditAppointment, Appointment, edited("Nachschau"));
        row("booking, its customer and lines", Book, Customer, visit);
    }
    void saveKeepsTheKeysThatARunGave()
    {
        QFETCH(Dialog, dialog);
        QFETCH(Kind, firstNew);
        QFETCH(QString, expected);
        Visit visit(firstNew);
        if (QTest::currentTestFailed())
            return;
        editAcross(visit, dialog, [&] { QVERIFY(visit.synchronize()); });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(visit.takeAlerts(), QStringList());
        visit.run();

        visit.restart();
        QVERIFY(visit.synchronize());
        QCOMPARE(visit.takeAlerts(), QStringList());
        visit.restart();

        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), expected);
        QCOMPARE(Visit::outline(visit.practice, Visit::serverRecords), expected);
        QCOMPARE(visit.pendingEntries(), 0);
        if (dialog == Book) {
            // The device gives a booking away once the practice has it.
            QCOMPARE(visit.practice.cash.size(), 1);
            const auto &booking = *visit.practice.cash.front();
            QCOMPARE(booking.customerId, 1);
            QCOMPARE(booking.amount, 5.95);
            QVERIFY(!booking.cashGUID.isEmpty());
            QCOMPARE(visit.practice.treatmentPositions.front()->cashGUID, booking.cashGUID);
            QCOMPARE(visit.model->treatmentPositions.source().front()->cashGUID, booking.cashGUID);
        }
    }

    /// A run under the dialog brings the deletion of its customer in the practice: the save says so, for a
    /// new patient or treatment, which would belong to no one, as for an edited one, which has gone with the
    /// customer.
    void saveSaysThatTheCustomerIsGone_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("title");
        QTest::newRow("new patient") << EditPatient << true << "Patient nicht gespeichert";
        QTest::newRow("edited patient") << EditPatient << false << "Patient nicht gespeichert";
        QTest::newRow("new treatment") << NewTreatment << true << "Behandlung nicht gespeichert";
        QTest::newRow("edited treatment") << EditTreatment << false << "Behandlung nicht gespeichert";
    }
    void saveSaysThatTheCustomerIsGone()
    {
        QFETCH(Dialog, dialog);
        QFETCH(bool, isNew);
        QFETCH(QString, title);
        Visit visit(Appointment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.synchronize());
        visit.model->setCurrentCustomer(visit.customer);
        visit.model->setCurrentPatient(visit.patient);
        CustomerVO &customer = *visit.practice.customers.front();
        customer.deleted = true;
        visit.server.touch(customer);

        const auto meanwhile = [&] {
            QVERIFY(visit.synchronize());
            QVERIFY(!visit.model->currentCustomer());
            QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), "appointment 1 Nachschau");
            QCOMPARE(visit.takeAlerts(), QStringList());
        };
        if (dialog == EditPatient) {
            PatientEditDialog patientDialog;
            patientDialog.setRequest({isNew ? std::make_shared<PatientVO>() : visit.patient});
            patientDialog.show();
            meanwhile();
            patientDialog.tiName->edit("Carla");
            patientDialog.save();
            QVERIFY(patientDialog.isShown());
        } else {
            auto treatment = visit.treatment;
            if (isNew) {
                treatment = std::make_shared<TreatmentVO>();
                treatment->customerId = visit.customer->customerId;
            }
            TreatmentEditDialog treatmentDialog;
            treatmentDialog.setRequest({treatment});
            treatmentDialog.show();
            meanwhile();
            treatmentDialog.header()->diagnosis->edit("Lahm");
            treatmentDialog.save();
        }
        QCOMPARE(visit.takeAlertTitles(), QStringList{title});
        visit.run();
        visit.restart();
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), "appointment 1 Nachschau");
        QCOMPARE(visit.pendingEntries(), 0);
    }

    /// A run under the position editor brings the deletion of its position in the practice: the save says so,
    /// as every dialog's does, whether the run came before the tap or while the payment question was open.
    void positionSaysThatItIsGone_data()
    {
        QTest::addColumn<bool>("whileAsked");
        QTest::newRow("before the save") << false;
        QTest::newRow("while the payment question is open") << true;
    }
    void positionSaysThatItIsGone()
    {
        QFETCH(bool, whileAsked);
        Visit visit(Position);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.synchronize());
        visit.model->setCurrentCustomer(visit.customer);
        visit.model->setCurrentPatient(visit.patient);
        visit.model->setCurrentTreatment(visit.treatment);
        TreatmentPositionVO &line = *visit.practice.treatmentPositions.front();
        line.deleted = true;
        visit.server.touch(line);

        TreatmentPositionDialog dialog;
        dialog.setRequest({.position = visit.position});
        dialog.show();
        // A payment that bears VAT is asked about before it is stored.
        dialog.editor()->price->edit(whileAsked ? "-2,00" : "2,00");
        dialog.editor()->tax->edit("19");
        if (!whileAsked)
            QVERIFY(visit.synchronize());
        dialog.save();
        if (whileAsked) {
            QCOMPARE(visit.model->alert.current()->title, "Handelt es sich hier um eine Zahlung?");
            QVERIFY(visit.synchronize());
            QCOMPARE(visit.answer(false), "Handelt es sich hier um eine Zahlung?");
        }
        QCOMPARE(visit.takeAlerts(),
                 QStringList{"Position nicht gespeichert: Die Position ist nicht mehr auf dem "
                             "Gerät: Sie wurde inzwischen in der Praxis gelöscht."});
        QVERIFY(dialog.isShown());
        visit.run();
        QVERIFY(visit.model->treatmentPositions.source().empty());
        QCOMPARE(visit.pendingEntries(), 0);
    }

    // The practice has deleted the patient, whom the new treatment was bound to, and a run brings it.
    void newTreatmentSaysThatItsPatientIsGone()
    {
        Visit visit(Appointment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.synchronize());
        visit.model->setCurrentCustomer(visit.customer);
        visit.model->setCurrentPatient(visit.patient);
        PatientVO &patient = *visit.practice.patients.front();
        patient.deleted = true;
        visit.server.touch(patient);

        auto treatment = std::make_shared<TreatmentVO>();
        treatment->customerId = visit.customer->customerId;
        TreatmentEditDialog dialog;
        dialog.setRequest({treatment});
        dialog.show();
        QVERIFY(dialog.header()->isPatientBound());
        QVERIFY(visit.synchronize());
        QCOMPARE(visit.takeAlerts(), QStringList());
        dialog.header()->diagnosis->edit("Lahm");
        dialog.save();
        QCOMPARE(visit.takeAlertTitles(), QStringList{"Behandlung nicht gespeichert"});
        dialog.header()->setPatientBound(false);
        dialog.save();
        QCOMPARE(visit.takeAlerts(), QStringList());
        visit.run();
        visit.restart();
        QVERIFY(visit.synchronize());
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords),
                 "customer 1 Hof Berg, treatment 2 of 1/-1 Lahm, appointment 1 Nachschau");
        QCOMPARE(visit.pendingEntries(), 0);
    }

    // A cash booking whose question stays open across a run that brings the deletion of its customer: the
    // money has been taken, so the user must learn that it is not booked.
    void bookingSaysThatItsCustomerIsGone()
    {
        Visit visit(Appointment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.synchronize());
        visit.model->setCurrentCustomer(visit.customer);
        CustomerVO &customer = *visit.practice.customers.front();
        customer.deleted = true;
        visit.server.touch(customer);

        visit.model->office->abschlBES = WendrixUtils::getToday();
        CashView view;
        view.activate();
        view.liCashItems->act(0);
        view.continueToPayment();
        view.book();
        QCOMPARE(visit.alertTitle(), "Kassenbuch abgeschlossen");
        QVERIFY(visit.synchronize());
        visit.model->alert.accept();
        visit.run();
        if (visit.alertTitle() == "Barzahlung buchen")
            visit.model->alert.accept();
        QCOMPARE(visit.takeAlertTitles(), QStringList{"Barzahlung nicht gebucht"});
        QVERIFY(visit.model->cash.source().empty());
    }

    /// A deletion from a dialog reaches the record under the key that a run under the dialog gave it.
    void deletionReachesTheRecordThatARunReKeyed_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("expected");
        QTest::newRow("position") << EditPosition
                                  << "customer 1 Hof Berg, patient 1 of 1 Berta, treatment 1 of 1/1 Husten, "
                                     "appointment 1 Nachschau";
        QTest::newRow("appointment")
            << EditAppointment
            << "customer 1 Hof Berg, patient 1 of 1 Berta, treatment 1 of 1/1 Husten, "
               "line 1 in 1 5 ml";
    }
    void deletionReachesTheRecordThatARunReKeyed()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, expected);
        Visit visit(dialog == EditPosition ? Position : Appointment);
        if (QTest::currentTestFailed())
            return;
        if (dialog == EditPosition) {
            TreatmentPositionDialog positionDialog;
            positionDialog.setRequest({.position = visit.position});
            positionDialog.show();
            QVERIFY(visit.synchronize());
            positionDialog.deletePosition();
            QCOMPARE(visit.answer(true), "Position löschen");
        } else {
            ScheduleDialog appointmentDialog;
            appointmentDialog.setRequest({visit.appointment});
            appointmentDialog.show();
            QVERIFY(visit.synchronize());
            appointmentDialog.remove();
            QCOMPARE(visit.answer(true), "Termin löschen");
        }
        visit.run();
        visit.restart();
        QVERIFY(visit.synchronize());
        QCOMPARE(visit.takeAlerts(), QStringList());
        visit.restart();
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), expected);
        QCOMPARE(Visit::outline(visit.practice, Visit::serverRecords), expected);
        QCOMPARE(visit.pendingEntries(), 0);
    }

    /// The practice has changed a record and the download left the change out: every way of changing the
    /// device's older copy says so at once and stores nothing, so that nothing sent overwrites the practice's
    /// change, neither after a restart nor at the next synchronisation.
    void heldBackChangeIsNeverOverwritten_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Kind>("held");
        QTest::addColumn<QString>("title");
        QTest::newRow("customer dialog") << CustomerDialog << Customer << "Kunde nicht bearbeitbar";
        QTest::newRow("patient dialog") << PatientDialog << Patient << "Patient nicht bearbeitbar";
        QTest::newRow("treatment dialog") << TreatmentDialog << Treatment << "Behandlung nicht bearbeitbar";
        QTest::newRow("treatment dialog, its line held")
            << TreatmentDialog << Position << "Behandlung nicht bearbeitbar";
        QTest::newRow("position dialog") << PositionDialog << Position << "Position nicht bearbeitbar";
        QTest::newRow("position dialog, its treatment held")
            << PositionDialog << Treatment << "Position nicht bearbeitbar";
        QTest::newRow("new line") << NewLine << Treatment << "Behandlung nicht bearbeitbar";
        QTest::newRow("amount moved") << MoveAmount << Position << "Position nicht bearbeitbar";
        QTest::newRow("payment marking the line") << Payment << Position << "Barzahlung nicht gebucht";
    }
    void heldBackChangeIsNeverOverwritten()
    {
        QFETCH(Way, way);
        QFETCH(Kind, held);
        QFETCH(QString, title);
        Visit visit(Appointment);
        if (QTest::currentTestFailed())
            return;
        // A second line, which an amount can move to.
        visit.addOnServer(visit.practice.treatmentPositions, 2, [](TreatmentPositionVO &line) {
            line.treatmentId = 1;
            line.lineNo = 2;
            line.type = "A";
            line.name = "Pulver";
            line.quantity = 1;
            line.basePrice = 3;
            line.tax = 19;
        });
        QVERIFY(visit.synchronize());
        QVERIFY(visit.takeAlerts().isEmpty());
        const QString practices = holdBackAChangeOf(visit, held);
        const QString before = Visit::outline(*visit.model, Visit::deviceRecords);
        visit.run(std::chrono::hours(1));
        visit.synchronize();
        // The alert that names the change left out says what it means for the vet.
        const QStringList leftOut = visit.takeAlerts();
        QCOMPARE(leftOut.size(), 1);
        QVERIFY2(leftOut[0].contains("bleiben auf dem Gerät, wie sie waren, und lassen sich erst wieder "
                                     "bearbeiten, wenn eine Synchronisation die Änderung übernommen hat"),
                 qPrintable(leftOut[0]));
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), before);

        int dialogs = 0;
        QObject::connect(visit.model.get(), &Model::eventShowContentDialog, [&] { ++dialogs; });
        visit.model->setCurrentCustomer(visit.model->customers.find(1));
        visit.model->setCurrentPatient(visit.model->patients.find(1));
        visit.model->setCurrentTreatment(visit.model->treatments.find(1));
        change(visit, way, visit.model->treatmentPositions.find(1));
        QCOMPARE(dialogs, 0);
        const QStringList alerts = visit.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts[0].startsWith(title + ": "), qPrintable(alerts[0]));
        QVERIFY2(alerts[0].contains("wurde in der Praxis geändert")
                     && alerts[0].contains("erst wieder etwas ändern, wenn eine Synchronisation die neuere "
                                           "Fassung der Praxis gebracht hat")
                     && alerts[0].contains("Exportzeitraum zu verkürzen"),
                 qPrintable(alerts[0]));
        QCOMPARE(visit.pendingEntries(), 0);

        visit.restart();
        visit.synchronize();
        visit.takeAlerts();
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), before);
        QVERIFY(Visit::outline(visit.practice, Visit::serverRecords).contains(practices));
        QVERIFY(visit.practice.cash.empty());
        QVERIFY(visit.practice.treatmentPositions.front()->cashGUID.isEmpty());
    }

    /// Beyond its bound of notes a download holds whole lists. What the device made holds no change of the
    /// practice, so the vet goes on with today's records: edits them and books their payment.
    void recordMadeOnTheDeviceIsEditedWhileItsListIsHeld_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("alert"); // Empty where a dialog opens.
        QTest::newRow("customer dialog") << CustomerDialog << "";
        QTest::newRow("patient dialog") << PatientDialog << "";
        QTest::newRow("treatment dialog") << TreatmentDialog << "";
        QTest::newRow("position dialog") << PositionDialog << "";
        QTest::newRow("new line") << NewLine << "";
        QTest::newRow("payment") << Payment << "Barzahlung erfaßt";
    }
    void recordMadeOnTheDeviceIsEditedWhileItsListIsHeld()
    {
        QFETCH(Way, way);
        QFETCH(QString, alert);
        Visit visit(Customer);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.model->keyValues.store(
            "heldBackChanges", QStringList{"customers:*", "patients:*", "positions:*", "treatments:*"}));
        visit.restart();
        visit.model->office = visit.model->configuration->office;
        visit.model->setCurrentCustomer(visit.model->customers.source().front());
        visit.model->setCurrentPatient(visit.model->patients.source().front());
        visit.model->setCurrentTreatment(visit.model->treatments.source().front());
        int dialogs = 0;
        QObject::connect(visit.model.get(), &Model::eventShowContentDialog, [&] { ++dialogs; });
        change(visit, way, visit.model->treatmentPositions.source().front());
        QCOMPARE(dialogs, alert.isEmpty() ? 1 : 0);
        QCOMPARE(visit.takeAlertTitles(), alert.isEmpty() ? QStringList() : QStringList{alert});
    }

    /// A synchronisation under an open dialog leaves out a change of the practice to its record, or to the
    /// bill that the edit sums anew: the save says so and stores nothing, and the practice keeps its change.
    void saveAfterAChangeWasLeftOutStoresNothing_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<Kind>("held");
        QTest::addColumn<QString>("title");
        QTest::newRow("customer") << EditCustomer << Customer << "Kunde nicht gespeichert";
        QTest::newRow("treatment, its line held")
            << EditTreatment << Position << "Behandlung nicht gespeichert";
        QTest::newRow("position, its treatment held")
            << EditPosition << Treatment << "Position nicht gespeichert";
        QTest::newRow("payment, while its question is open")
            << Book << Position << "Barzahlung nicht gebucht";
    }
    void saveAfterAChangeWasLeftOutStoresNothing()
    {
        QFETCH(Dialog, dialog);
        QFETCH(Kind, held);
        QFETCH(QString, title);
        Visit visit(Appointment);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(visit.synchronize());
        const QString before = Visit::outline(*visit.model, Visit::deviceRecords);
        QString practices;
        const auto meanwhile = [&] {
            practices = holdBackAChangeOf(visit, held);
            visit.run(std::chrono::hours(1));
            visit.synchronize();
            // The booking's question stays open under the alert of the change left out.
            if (dialog != Book)
                QCOMPARE(visit.takeAlerts().size(), 1);
        };
        switch (dialog) {
        case EditCustomer: {
            CustomerEditDialog customerDialog;
            customerDialog.setRequest({visit.customer});
            customerDialog.show();
            meanwhile();
            customerDialog.tiName->edit("geändert");
            customerDialog.save();
            break;
        }
        case EditTreatment: {
            TreatmentEditDialog treatmentDialog;
            treatmentDialog.setRequest({visit.treatment});
            treatmentDialog.show();
            meanwhile();
            treatmentDialog.header()->diagnosis->edit("geändert");
            treatmentDialog.save();
            break;
        }
        case EditPosition: {
            TreatmentPositionDialog positionDialog;
            positionDialog.setRequest({.position = visit.position});
            positionDialog.show();
            meanwhile();
            positionDialog.editor()->applicationDose->edit("geändert");
            positionDialog.save();
            visit.run();
            break;
        }
        default: {
            visit.model->office->abschlBES = WendrixUtils::getToday();
            CashView view;
            view.activate();
            view.liCashItems->act(0);
            view.continueToPayment();
            view.book();
            QCOMPARE(visit.alertTitle(), "Kassenbuch abgeschlossen");
            meanwhile();
            visit.model->alert.accept();
            visit.run();
            // The alert of the change left out, and the booking's summary.
            for (int asked = 0; asked < 2; ++asked) {
                visit.model->alert.accept();
                visit.run();
            }
            break;
        }
        }
        // Besides what is left of the alert of the change left out.
        const QStringList alerts = visit.takeAlerts().filter(QRegularExpression("^" + title + ": "));
        QVERIFY2(alerts.size() == 1 && alerts[0].contains("wurde in der Praxis geändert"),
                 qPrintable(alerts.join('\n')));
        QCOMPARE(visit.pendingEntries(), 0);

        visit.restart();
        visit.synchronize();
        visit.takeAlerts();
        QCOMPARE(Visit::outline(*visit.model, Visit::deviceRecords), before);
        const QString onServer = Visit::outline(visit.practice, Visit::serverRecords);
        QVERIFY(onServer.contains(practices) && !onServer.contains("geändert"));
        QVERIFY(visit.practice.cash.empty());
    }
};

QTEST_GUILESS_MAIN(TestEditsAcrossSync)
#include "tst_EditsAcrossSync.moc"
