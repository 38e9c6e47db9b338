/*
 * Drives the treatment screen as a user would, by tapping rows, editing the search text and
 * calling the strip's actions, then compares the lists, the title, the alerts and the dialog
 * requests with fixed values. Each test builds its own Fixture, so no state passes from one to the
 * next and their order is free. A slot ending in `_data` fills the table for the test of the same
 * name, which Qt Test runs once per row. Most tests call activate() first, directly or through
 * showOldest(), since the taps refer to rows of the list that it fills.
 */
#include "views/treatment/TreatmentScreenFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using enum StripAction;

namespace {

/// Three treatments of the customer, newest first: 12, 11 of the patient 5, and 10 with two lines.
struct Fixture : TreatmentScreenFixture
{
    Fixture()
    {
        addPatient(5, 1, "Bella");
        addTreatment(9, 2);
        treat(10, NO_KEY, "Impfung (Grippe)", "DE 0815");
        treat(11, 5, "Klauenpflege", "Bella");
        treat(12, NO_KEY, "Geburtshilfe", "");
        addLine(20, 10, "V", 10);
        addLine(30, 10, "L", 25);
    }

    void treat(double key, double patientId, const QString &type, const QString &identity)
    {
        // Puts an hour between treatments, so a later call stands higher in the list. The
        // constructor's order of calls thereby fixes the rows that the tests tap: 12 is row 0, 11
        // row 1 and 10 row 2.
        device.clock.advance(1h);
        const auto treatment = addTreatment(key, 1, patientId);
        treatment->set(&TreatmentVO::treatmentType, type);
        treatment->set(&TreatmentVO::aabIdentity, identity);
    }

    // Row 2 is treatment 10 only while the list holds just the fixture's three; a test that adds a
    // newer treatment or narrows the list first would get another one.
    std::shared_ptr<TreatmentVO> showOldest()
    {
        view.activate();
        view.treatments->tap(2);
        return model->currentTreatment();
    }
};

} // namespace

class TestTreatmentView : public QObject
{
    Q_OBJECT

private slots:
    void showsTheNewestTreatmentOfTheCustomerOrPatient()
    {
        Fixture f;
        f.addPhoto(41, 10, "first");
        f.addPhoto(42, 10, "second");
        f.addPhoto(43, 9, "foreign");
        f.view.activate();
        QCOMPARE(f.listedTreatments(), "12 11 10");
        QCOMPARE(f.title(), "Huber (Geburtshilfe)");
        QCOMPARE(f.view.treatments->currentIndex(), 0);
        // The current treatment is 12, yet the photo is one of 10, so the collection isn't bound
        // to the selection. The second photo of 10 and the one of treatment 9, which isn't listed,
        // must stay out.
        QCOMPARE(f.describe(f.model->rendererImageCollection.source()), "41");

        f.view.treatments->tap(2);
        QCOMPARE(f.describe(f.listedPositions()), "20 30");
        // Activating again keeps the tapped treatment instead of going back to the newest.
        f.view.activate();
        QCOMPARE(f.title(), "Huber (Impfung (Grippe))");

        // This text matches 10 but not 11. That 11 is listed below shows that text left in the
        // field doesn't filter the list when the screen comes back.
        f.view.searchText->edit("impf");
        f.view.hide();
        f.model->setCurrentPatient(f.model->patients.find(5));
        f.view.activate();
        QCOMPARE(f.listedTreatments(), "11");
        QCOMPARE(f.title(), "Bella (Klauenpflege)");
        // Treatment 11 has no lines, so those of 10, shown before, must be gone.
        QVERIFY(f.listedPositions().empty());
    }

    void treatmentsOfOneDateFollowTheirTypeCaseSensitively()
    {
        Fixture f;
        // A day ahead of the fixture's treatments, so the four stand above 12 and only their types
        // decide the order among them.
        const Instant day = f.device.clock.now() + 24h;
        for (const auto &[key, type] :
             {std::pair{21, "Zecken"}, {22, "impfung"}, {23, "Ödem"}, {24, "Abszess"}}) {
            const auto treatment = f.addTreatment(key, 1);
            treatment->set(&TreatmentVO::treatmentType, QString::fromUtf8(type));
            treatment->set(&TreatmentVO::treatmentDate, day);
        }
        f.view.activate();
        // The order is by character code: "Abszess" (A, 0x41), "Zecken" (Z, 0x5A), "impfung" (i,
        // 0x69), "Ödem" (Ö, 0xD6). Ignoring case or sorting by German rules would move "impfung"
        // ahead of "Zecken".
        QCOMPARE(f.listedTreatments(), "24 21 22 23 12 11 10");
    }

    void searches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("listed");
        QTest::newRow("type, any case") << "KLAUEN"
                                        << "11";
        QTest::newRow("identity") << "de 08"
                                  << "10";
        // Read as a regular expression: `b.lla` finds "Bella" of 11, and `^geb` the start of
        // "Geburtshilfe" of 12.
        QTest::newRow("pattern") << "b.lla|^geb"
                                 << "12 11";
        // The unclosed bracket makes this an invalid expression, so it has to be found literally,
        // in "Impfung (Grippe)".
        QTest::newRow("no pattern") << "(gri"
                                    << "10";
        QTest::newRow("blanks count") << " bella"
                                      << "";
    }
    void searches()
    {
        QFETCH(QString, text);
        QFETCH(QString, listed);
        Fixture f;
        f.view.activate();
        // Created after activate(), so it counts only what the two searches emit; the single
        // signal expected at the end means that not both of them ask to scroll.
        const QSignalSpy cleared(&f.view, &TreatmentView::scrollToTopRequested);
        f.view.searchText->edit(text);
        f.view.search();
        QCOMPARE(f.listedTreatments(), listed);
        // A search narrows the list but leaves the selection alone, even where 12 itself is
        // filtered out.
        QCOMPARE(f.model->currentTreatment()->treatmentId, 12);

        f.view.searchText->edit({});
        f.view.search();
        QCOMPARE(f.listedTreatments(), "12 11 10");
        QCOMPARE(f.view.treatments->currentIndex(), 0);
        QCOMPARE(cleared.size(), 1);
    }

    void opensTheDialogsForAnOpenTreatment()
    {
        Fixture f;
        const auto treatment = f.showOldest();
        f.view.treatmentEditHandler(ADD_TREATMENT_POSITION);
        const auto pick = *f.requested<SystemEvent::PickMedicine>();
        QCOMPARE(pick.position->type, "L");
        // The new position carries the treatment's date but not yet its key.
        QCOMPARE(pick.position->treatmentId, NO_KEY);
        QVERIFY(pick.position->examinationDate == treatment->treatmentDate && !pick.fastEntry);

        f.view.treatmentEditHandler(ADD_SCALE);
        QVERIFY(f.requested<SystemEvent::PickScale>());
        f.view.treatmentPositions->tap(1);
        QCOMPARE(f.requested<SystemEvent::EditPosition>()->position->positionId, 30);

        f.model->setCurrentTreatment(nullptr);
        for (const auto action : {EDIT_TREATMENT, REMOVE_TREATMENT, ADD_TREATMENT_POSITION, ADD_SCALE})
            f.view.treatmentEditHandler(action);
        // Still the medicine, scale and position requests from above: without a current treatment
        // the four actions neither open anything nor raise an alert.
        QCOMPARE(f.requests.size(), 3U);
        QCOMPARE(f.alertTitle(), "");
    }

    void refusesToChangeAClosedTreatment_data()
    {
        QTest::addColumn<StripAction>("action");
        QTest::addColumn<QString>("ending");
        QTest::newRow("remove") << REMOVE_TREATMENT << "gelöscht werden.";
        QTest::newRow("position") << ADD_TREATMENT_POSITION << "geändert werden.";
        QTest::newRow("package") << ADD_SCALE << "geändert werden.";
    }
    void refusesToChangeAClosedTreatment()
    {
        QFETCH(StripAction, action);
        QFETCH(QString, ending);
        Fixture f;
        f.showOldest()->set(&TreatmentVO::aabNoRange, "A");
        f.view.treatmentEditHandler(action);
        QCOMPARE(f.alertTitle(), "Behandlung abgeschlossen");
        QVERIFY(f.model->alert.current()->text.endsWith(ending));
        QVERIFY(f.requests.empty());
    }

    void deletesAndRestoresATreatment()
    {
        Fixture f;
        const auto treatment = f.showOldest();
        f.view.treatmentEditHandler(REMOVE_TREATMENT);
        QVERIFY(f.model->alert.current()->text.contains("\"Impfung (Grippe)\""));
        f.answer(true);
        QVERIFY(treatment->deleted && !f.model->currentTreatment());
        QCOMPARE(f.view.treatments->currentIndex(), -1);
        QCOMPARE(f.title(), "");

        // The deleted treatment keeps its row, so a tap can offer to restore it.
        f.view.treatments->tap(2);
        QCOMPARE(f.alertTitle(), "Behandlung wiederherstellen?");
        f.answer(false);
        // Once declined, the question doesn't return on a mere tap, only when an action would add
        // to the treatment.
        f.view.treatments->tap(2);
        QCOMPARE(f.alertTitle(), "");

        // Its new positions would be dropped with it.
        f.view.treatmentEditHandler(ADD_SCALE);
        QCOMPARE(f.alertTitle(), "Behandlung wiederherstellen?");
        QVERIFY(f.requests.empty());
        f.answer(true);
        QVERIFY(!treatment->deleted && !f.model->treatmentPositions.find(20)->deleted);
        // The action that raised the question goes on after the restore, with no second tap.
        QVERIFY(f.requested<SystemEvent::PickScale>());
    }

    void restoredPositionCountsInTheVSumLineAgain()
    {
        Fixture f;
        f.addLine(40, 10, "V", 2.5)->setDeleted(true);
        f.showOldest();
        f.view.treatmentPositions->tap(2);
        QCOMPARE(f.alertTitle(), "Behandlungspos. wiederherstellen?");
        f.answer(true);
        QCOMPARE(f.listedPositions().back()->lineNo, Model::CONST_VSUM_LINE_NO);
        QCOMPARE(f.listedPositions().back()->basePrice, 12.5);
    }

    void restoringACustomerBringsEveryVSumLineUpToDate()
    {
        Fixture f;
        f.addLine(40, 10, "V", 2.5)->setDeleted(true);
        const auto vSumLine = f.addLine(Model::CONST_VSUM_LINE_NO, 10, "K", 10);
        const auto customer = f.model->currentCustomer();
        customer->removeItem();
        customer->restoreItem();
        QVERIFY(!f.model->treatmentPositions.find(40)->deleted);
        QCOMPARE(vSumLine->basePrice, 12.5);
    }

    void abortedEditBringsTheVSumLineUpToDate_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("vSum");
        QTest::newRow("open") << "" << 10.0;
        QTest::newRow("closed") << "closed" << -1.0;
        QTest::newRow("billed") << "billed" << -1.0;
        QTest::newRow("deleted") << "deleted" << -1.0;
    }
    void abortedEditBringsTheVSumLineUpToDate()
    {
        QFETCH(QString, state);
        QFETCH(double, vSum);
        Fixture f;
        const auto treatment = f.showOldest();
        if (state == "closed")
            treatment->set(&TreatmentVO::aabNoRange, "A");
        if (state == "billed")
            treatment->set(&TreatmentVO::settlementDate, f.device.clock.now());
        if (state == "deleted")
            treatment->set(&TreatmentVO::deleted, true);
        f.view.treatmentEditHandler(EDIT_TREATMENT);
        f.dialog.abort();

        const auto lines = f.listedPositions();
        const bool added = lines.size() == 3 && lines.back()->lineNo == Model::CONST_VSUM_LINE_NO;
        QCOMPARE(added ? lines.back()->basePrice : -1.0, vSum);
        QCOMPARE(f.model->currentTreatment(), treatment);
    }

    void moneyIconNeedsATargetAndAnUnbilledTreatment()
    {
        Fixture f;
        f.addLine(40, 10, "L", 5)->setDeleted(true);
        f.addLine(50, 10, "T", 0);
        f.addLine(Model::CONST_VSUM_LINE_NO, 10, "K", 10);
        const auto treatment = f.showOldest();
        // Closing the treatment this way doesn't stop an amount from being moved; only the
        // settlement date set further down does.
        treatment->set(&TreatmentVO::aabNoRange, "A");
        f.view.treatmentPositions->act(2);
        QVERIFY(f.requests.empty());
        f.view.treatmentPositions->act(0);
        QCOMPARE(f.describe(f.requested<SystemEvent::TransferAmount>()->positions), "30");

        treatment->set(&TreatmentVO::settlementDate, f.device.clock.now());
        f.view.treatmentPositions->act(0);
        QCOMPARE(f.alertTitle(), "Behandlung abgeschlossen");
        QCOMPARE(f.requests.size(), 1U);
    }
};

// The class is declared in a source file, so the moc output with its meta-object code has to be
// included here, after the class; without it the test doesn't link.
QTEST_MAIN(TestTreatmentView)
#include "tst_TreatmentView.moc"
