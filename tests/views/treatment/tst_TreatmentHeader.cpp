/*
 * Qt tests that drive the treatment dialog's header through the view, much as a user would, and
 * then check the model records, the dialog state and the visible text. Each run builds its own
 * Fixture, prepares customers, patients, treatments or lines in the model, opens the dialog to add
 * or edit, changes header fields and ends with save or abort. What was stored is then read back
 * through the record handles or the lists of the view. No state passes from one test to the next,
 * but within a test the order matters, because the dialog takes over the model's current records
 * when it opens.
 */
#include "utils/Items.h"
#include "views/treatment/TreatmentScreenFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using enum StripAction;

namespace {

struct Fixture : TreatmentScreenFixture
{
    void open(StripAction action)
    {
        view.activate();
        view.treatmentEditHandler(action);
    }

    /// As the position editor would.
    void enterFast(int lineNo, const QString &type, double amount)
    {
        // Keys are derived from the device clock, so the step of one second gives each entry its
        // own time. The test of the reserved key relies on this to tell keys made on saving from
        // any made at entry.
        device.clock.advance(1s);
        dialog.addPosition();
        // The position to fill in arrives with the event that addPosition() raises. No treatmentId
        // is set here: tests that read one from a listed line see the key that the code under test
        // assigned.
        const auto position = requested<SystemEvent::PickMedicine>()->position;
        position->lineNo = lineNo;
        position->type = type;
        position->basePrice = amount;
        position->changed = true;
        model->fastEntryPositions.add(position);
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows for the slot of
// the same name without that ending, which then runs once per row and fetches its values by column
// name, so the names in addColumn, QFETCH and QTEST must agree.
class TestTreatmentHeader : public QObject
{
    Q_OBJECT

private slots:
    void newTreatmentIsFilledInFromCustomerAndPatient()
    {
        Fixture f;
        const auto customer = f.model->currentCustomer();
        customer->set(&CustomerVO::street, "Am Hang 3");
        customer->set(&CustomerVO::postCode, "83646");
        customer->set(&CustomerVO::city, "Tölz");
        f.model->setCurrentPatient(f.addPatient(5, 1, "Bella"));
        f.model->currentPatient()->set(&PatientVO::foodProvider, true);
        f.open(ADD_TREATMENT);
        QCOMPARE(f.header.patientLabel(), "Patient: Bella");
        // The blanks around the word must be gone after saving; the title below expects "Bella
        // (Impfung)".
        f.header.type->edit(" Impfung ");
        f.dialog.save();
        // The second save must not add another record, which the count of one checks.
        f.dialog.save();

        QCOMPARE(f.model->treatments.source().size(), 1U);
        const TreatmentVO &treatment = *f.model->currentTreatment();
        // A treatment not yet known to the server has a key below NO_KEY and is identified by its
        // appUUID.
        QVERIFY(treatment.treatmentId < NO_KEY && treatment.changed && !treatment.appUUID.isEmpty());
        QCOMPARE(treatment.aabLocation, "Am Hang 3, 83646 Tölz");
        QCOMPARE(treatment.aabIdentity + treatment.patient + treatment.medicCode + treatment.creator,
                 "BellaBellaABanna");
        QVERIFY(treatment.patientId == 5 && treatment.customerId == 1 && treatment.medicId == 7);
        QVERIFY(treatment.aabMail && treatment.aabOrderMail);
        QCOMPARE(f.title(), "Bella (Impfung)");
        QCOMPARE(f.view.treatments->currentIndex(), 0);
    }

    void switchesDependOnEachOther()
    {
        Fixture f;
        f.model->setCurrentPatient(f.addPatient(5, 1, "Bella"));
        f.open(ADD_TREATMENT);
        // Without a charge receipt the ledger switch refuses to turn on.
        f.header.setLedger(true);
        QVERIFY(!f.header.chargeReceipt() && !f.header.ledger());
        f.header.setChargeReceipt(true);
        f.header.setLedger(true);
        f.dialog.infoMode->toggle();
        // Taking the receipt away must also clear what was switched on while it was set, the
        // ledger and the info mode.
        f.header.setChargeReceipt(false);
        QVERIFY(!f.header.ledger() && !f.dialog.infoMode->isActive());

        f.header.setPatientBound(false);
        QCOMPARE(f.header.identity->text(), "");
        f.header.setPatientBound(true);
        QCOMPARE(f.header.identity->text(), "Bella");
        // Saved without a patient, the treatment becomes the current one but is missing from the
        // list, which still shows Bella's treatments.
        f.header.setPatientBound(false);
        f.dialog.save();
        QCOMPARE(f.model->currentTreatment()->patientId, NO_KEY);
        QCOMPARE(f.listedTreatments(), "");
    }

    void readsAndShowsNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("animals");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("shownAgain");
        // The same text goes into both fields. The quantity drops the fraction, so 12.7 gives 12,
        // while the weight keeps it and is shown with a decimal comma and three places.
        QTest::newRow("point") << " 12.7 " << 12 << 12.7 << "12|12,700";
        QTest::newRow("comma") << "12,5" << 0 << 12.5 << "|12,500";
        // A weight of zero is stored as 0 and an empty or non-finite one as -1, yet all of them
        // are shown as an empty field.
        QTest::newRow("zero") << "0" << 0 << 0.0 << "|";
        QTest::newRow("empty") << "" << 0 << -1.0 << "|";
        QTest::newRow("not finite") << "inf" << 0 << -1.0 << "|";
    }
    void readsAndShowsNumbers()
    {
        QFETCH(QString, typed);
        Fixture f;
        const auto treatment = f.addTreatment(10, 1);
        f.open(EDIT_TREATMENT);
        f.header.qsAnimalQuantity->edit(typed);
        f.header.animalWeight->edit(typed);
        f.dialog.save();
        QTEST(treatment->qsAnimalQuantity, "animals");
        QTEST(treatment->animalWeight, "weight");
        // Opening again fills the fields from the record, so the comparison sees the stored values
        // formatted and not the typed text.
        f.open(EDIT_TREATMENT);
        QTEST(QString(f.header.qsAnimalQuantity->text() + '|' + f.header.animalWeight->text()), "shownAgain");
    }

    void editKeepsThePatientAndOffersTheCustomersHoldings()
    {
        Fixture f;
        for (const double key : {1, 2, 3}) {
            f.add(f.model->companies, key, [=](CompanyVO &company) {
                // Companies 1 and 2 belong to customer 1, with 2 deleted, and company 3 belongs to
                // customer 2. Only company 1 may be offered, after the leading entry -1.
                company.customerId = key == 3 ? 2 : 1;
                company.deleted = key == 2;
            });
        }
        f.addPatient(5, 1, "Bella");
        const auto treatment = f.addTreatment(10, 1, 5);
        treatment->set(&TreatmentVO::companyId, 2);
        f.open(EDIT_TREATMENT);
        QCOMPARE(f.describe(f.header.company->records()), "-1 1");
        // The treatment refers to the deleted company 2, which is not on offer, so nothing is
        // selected.
        QVERIFY(!f.header.company->selectedItem());
        f.header.company->tap(1);
        // A treatment that already has a patient stays bound to it; the switch is ignored.
        f.header.setPatientBound(false);
        QVERIFY(f.header.isPatientBound());

        // The search takes the treatment out of the visible list while the dialog is open. Saving
        // must still reach it.
        f.view.searchText->edit("hides it");
        f.view.search();
        f.dialog.save();
        QVERIFY(treatment->companyId == 1 && treatment->patientId == 5 && treatment->medicId == 7
                && treatment->changed);
    }

    /// A treatment that a download took away meanwhile is said to be gone, and the dialog stays open with
    /// what was entered.
    void savingTheCurrentTreatmentAnnouncesItOrSaysItHasGone_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::addColumn<int>("announced");
        QTest::newRow("stored") << false << 2;
        QTest::newRow("gone meanwhile") << true << 0;
    }
    void savingTheCurrentTreatmentAnnouncesItOrSaysItHasGone()
    {
        QFETCH(bool, gone);
        Fixture f;
        const auto treatment = f.addTreatment(10, 1);
        f.addLine(20, 10, "V", 10);
        f.model->setCurrentTreatment(treatment);
        f.open(EDIT_TREATMENT);
        f.header.type->edit("Impfung");
        if (gone)
            QVERIFY(f.model->treatments.remove(*treatment));
        // The spy starts after the removal, so it counts only what save() emits.
        QSignalSpy updates(f.model.get(), &Model::eventUpdateTreatment);
        f.dialog.save();
        QTEST(int(updates.size()), "announced");
        QCOMPARE(f.dialog.isShown(), gone);
        QCOMPARE(f.alertTitle(), gone ? "Behandlung nicht gespeichert" : "");
        // The handle still reads the removed record, which shows that the refused save wrote
        // nothing to it.
        QCOMPARE(treatment->treatmentType, gone ? "" : "Impfung");
        QCOMPARE(f.header.type->text(), "Impfung");
    }

    /// An upload under the dialog gives the treatment the server's key, and may close it for its receipt.
    void editReachesTheTreatmentThatAnUploadReKeyed_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("re-keyed") << false;
        QTest::newRow("re-keyed and closed") << true;
    }
    void editReachesTheTreatmentThatAnUploadReKeyed()
    {
        QFETCH(bool, closed);
        Fixture f;
        const auto treatment = f.addTreatment(WendrixUtils::temporaryPkId(), 1);
        treatment->appUUID = WendrixUtils::createUID();
        f.model->setCurrentTreatment(treatment);
        f.open(EDIT_TREATMENT);
        f.header.type->edit("Impfung");
        // The key changes after the dialog has opened, so a save that looked for the temporary key
        // would miss the record or add a second one.
        treatment->updatePkId(55);
        if (closed)
            treatment->set(&TreatmentVO::aabNoRange, QString("ABCD2025"));
        f.dialog.save();
        QCOMPARE(f.dialog.isShown(), closed);
        QCOMPARE(f.alertTitle(), closed ? "Behandlung nicht gespeichert" : "");
        QCOMPARE(f.model->treatments.source().size(), 1U);
        QCOMPARE(treatment->treatmentId, 55);
        QCOMPARE(treatment->treatmentType, closed ? "" : "Impfung");
        QCOMPARE(treatment->aabNoRange, closed ? "ABCD2025" : "");
    }

    /// The date wheels show local minutes; a date left alone keeps what they cannot show.
    void editKeepsAnUntouchedDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("second pass of the doubled hour")
            << QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC);
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(9, 0), Qt::UTC);
        QTest::newRow("seconds") << QDateTime(QDate(2025, 5, 2), QTime(8, 15, 42, 250), Qt::UTC);
    }
    void editKeepsAnUntouchedDate()
    {
        QFETCH(QDateTime, date);
        Fixture f;
        const auto treatment = f.addTreatment(10, 1);
        treatment->set(&TreatmentVO::treatmentDate, Instant(date));
        f.model->setCurrentTreatment(treatment);
        f.open(EDIT_TREATMENT);
        f.header.type->edit("Impfung");
        f.dialog.save();
        QCOMPARE(treatment->treatmentType, "Impfung");
        QCOMPARE(treatment->treatmentDate.toLocalTime().toUTC(), date);
    }

    void viewingChangesNoRecord_data()
    {
        QTest::addColumn<bool>("billed");
        QTest::newRow("open") << false;
        QTest::newRow("billed") << true;
    }
    void viewingChangesNoRecord()
    {
        QFETCH(bool, billed);
        Fixture f;
        const auto treatment = f.addTreatment(10, 1);
        // An empty Instant stands for a treatment that has not been settled.
        treatment->set(&TreatmentVO::settlementDate, billed ? f.device.clock.now() : Instant());
        f.addLine(20, 10, "V", 10);
        f.addLine(Model::CONST_VSUM_LINE_NO, 10, "K", 10);
        f.open(EDIT_TREATMENT);
        f.header.type->edit("Impfung");
        f.header.setRepetition(true);
        if (billed) {
            // A billed treatment ignores edits, does not open the identities and is not saved. An
            // open one accepts the edits, and abort() has to discard them.
            QVERIFY(f.header.type->text().isEmpty() && !f.header.repetition());
            f.dialog.chooseIdentities();
            f.dialog.save();
            QVERIFY(f.dialog.isShown() && !f.identities.isShown());
        }
        f.dialog.abort();
        QCOMPARE(f.listedTreatments() + ' ' + f.describe(f.listedPositions()), "10 20 9999");
        QCOMPARE(treatment->treatmentType, "");
    }

    void fastEntryStoresItsPositionsUnderTheReservedKey()
    {
        Fixture f;
        f.addTreatment(10, 1);
        // Here the dialog is opened by the pending request that activate() picks up, not by the
        // edit handler.
        f.view.setRequest({.view = Model::TREATMENT_VIEW, .newItem = true});
        f.view.activate();
        f.enterFast(10, "L", 30);
        f.enterFast(20, "V", 4.2);
        QVERIFY(!f.model->currentTreatment());
        QCOMPARE(f.dialog.status(), "2 Positionen erfasst");
        const double reserved = f.listedPositions().front()->treatmentId;
        const double now = double(f.device.clock.now().toMSecsSinceEpoch());
        f.dialog.save();

        QCOMPARE(f.model->currentTreatment()->treatmentId, reserved);
        QVERIFY(f.model->fastEntryPositions.source().empty());
        const auto lines = f.listedPositions();
        QCOMPARE(lines.size(), 3U);
        // The expected keys count down from the time of saving. The first line was entered a
        // second earlier, so a key kept from its entry would differ by 1000.
        QCOMPARE(QList({lines[0]->positionId, lines[1]->positionId}), QList({-now - 1, -now - 2}));
        // Two entered positions become three stored lines, with the one priced 4.2 last.
        QCOMPARE(lines[2]->basePrice, 4.2);

        f.settle();
        // Loading again from local storage must yield the same treatment key and the same lines in
        // the same order.
        QVERIFY(f.model->loadLocalTreatments() && f.model->loadLocalTreatmentPositions());
        QVERIFY(f.model->treatments.find(reserved));
        QCOMPARE(f.describe(f.model->treatmentPositions.source()), f.describe(lines));
    }

    void abortedFastEntryLeavesNothing()
    {
        Fixture f;
        f.open(ADD_TREATMENT);
        f.enterFast(10, "L", 30);
        const double reserved = f.listedPositions().front()->treatmentId;
        f.dialog.abort();
        QVERIFY(f.listedPositions().empty() && f.model->treatments.source().empty());

        f.view.treatmentEditHandler(ADD_TREATMENT);
        f.dialog.save();
        // The key reserved for the aborted entry is not used again, so the next treatment cannot
        // pick up its positions.
        QVERIFY(f.model->currentTreatment()->treatmentId != reserved);
        QVERIFY(f.model->treatmentPositions.source().empty());
    }

    void identitiesAreTickedFromTheFieldAndHandedBack()
    {
        Fixture f;
        f.addPatient(1, 1, "Max");
        f.addPatient(2, 1, "Bella");
        f.addPatient(3, 1, "Luna (alt)");
        f.addPatient(4, 1, "");
        f.addPatient(5, 2, "Fremd");
        f.open(ADD_TREATMENT);
        f.header.identity->edit(" bella,, Fremd ,MAX");
        f.dialog.chooseIdentities();
        // This tick is dropped because close() leaves the field exactly as typed; only accept()
        // writes back.
        f.identities.rows->tap(0);
        f.identities.close();
        QCOMPARE(f.header.identity->text(), " bella,, Fremd ,MAX");

        f.dialog.chooseIdentities();
        // The search ignores case and takes the bracket literally, so "A (" matches only "Luna
        // (alt)".
        f.identities.searchText->edit("A (");
        f.identities.search();
        QCOMPARE(f.identities.rows->count(), 1);
        f.identities.rows->tap(0);
        f.identities.accept();
        // Max and Bella stay ticked although the search hid them. The result takes names and order
        // from the patient records, and drops the empty parts as well as Fremd, who belongs to
        // customer 2.
        QCOMPARE(f.header.identity->text(), "Max, Bella, Luna (alt)");
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TestTreatmentHeader)
#include "tst_TreatmentHeader.moc"
