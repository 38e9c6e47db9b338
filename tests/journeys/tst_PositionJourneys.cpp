/*
 * Two journeys through the editor of treatment positions work the visible controls through an
 * AppDriver and check the model behind them. Both start with a new treatment and pick the same
 * medicine. The first works on one treatment from entry to closing, so its steps need the lines
 * that earlier steps left and cannot be reordered freely. The second runs synchronisations while
 * the editor is open and compares the app's line with the test server's record. Pointers to lines
 * are taken early and kept, so that later checks see what the editor did to those very objects.
 */
#include "services/ServiceManager.h"
#include "support/AppDriver.h"
#include "utils/TreatmentLines.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

void openTreatmentsOfCustomerAtHome(AppDriver &app)
{
    const auto &customers = app.model().customers.view();
    // The result is dereferenced unchecked, so the data must hold at least one customer who is
    // neither abroad nor deleted.
    const auto customer = *std::find_if(customers.begin(), customers.end(), [](const auto &each) {
        return !each->entrepreneurAbroad && !each->deleted;
    });
    app.tapRow("liCustomers", customer->name);
    app.navigate("btnTreatment");
}

void pickArticle(AppDriver &app, const QString &type, const QString &name)
{
    // Only a filter that is not yet selected is tapped, so the helper works from either state.
    if (!app.property("btnFilterType" + type, "selected").toBool())
        app.tap("btnFilterType" + type);
    app.tapRow("liMedicine", name);
    // The list of waiting times is optional: if it comes up its first row is taken, otherwise the
    // pick is already finished.
    if (app.isShown("liWaitingTimes"))
        app.tap("liWaitingTimes/row0");
}

} // namespace

class TestPositionJourneys : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the function of the same name and runs that function once for each
    // row added here.
    void positionsAreEnteredByTouch_data() { AppSetup::addDevices(); }
    void positionsAreEnteredByTouch()
    {
        AppDriver app(AppSetup::ofThisRow());
        const QString editor = "treatmentPositionsDialog/";
        openTreatmentsOfCustomerAtHome(app);
        app.tap("btnAddTreatment");
        app.tap("treatmentEditDialog/btnComplete");
        // Asks the model anew on each call, so lines added or deleted since the last one are seen.
        const auto lines = [&] {
            return WendrixUtils::positionsOfTreatment(app.model().currentTreatment()->treatmentId);
        };

        // The switch leads to the quantity, and saving leaves that field first.
        app.tap("btnAddPosition");
        pickArticle(app, "A", "Euterfit forte");
        app.screenshot("position");
        app.tap(editor + "btnInfo");
        app.screenshot("position-info");
        app.tap(editor + "btnInfo");
        app.reach("dateSpinner");
        app.screenshot("position-application");
        app.reach("taThvInfo");
        app.screenshot("position-end");
        app.tap("tsSingleQuantity");
        app.type("3");
        // Held for 1.5 s instead of tapped, the button saves the line and leaves the editor open
        // for the next one. That is why the following entries need no tap on btnAddPosition.
        app.longPress(editor + "btnComplete", [&] { app.pass(1500ms); });
        app.wait();
        const auto medicine = lines().at(0);
        QCOMPARE(medicine->individualBatch, "E");
        QCOMPARE(medicine->quantity, 3);
        QCOMPARE(medicine->basePrice, 14.85);

        app.screenshot("position-blank");
        app.enter(editor + "tiDescription", "Anfahrt");
        app.enter(editor + "tiType", "l");
        app.enter("tiTax", WendrixUtils::getNumberString(medicine->tax));
        // At a tax rate of 19 % the gross 11,90 becomes 11.90 / 1.19 = 10.00 net, so the expected
        // price depends on the medicine's rate, which was entered just before.
        app.enter("tiGrossPrice", "11,90");
        app.key(Qt::Key_Return);
        QCOMPARE(app.text("tiPrice"), "10,00");
        app.tap(editor + "tiQuantity");
        app.type("2");
        app.tap(editor + "btnComplete");
        // New lines go to the end: the medicine stays at index 0 and the travel line is now last.
        const auto travel = lines().back();
        QCOMPARE(travel->quantity, 2);
        QCOMPARE(travel->basePrice, 10);

        // The field that had the focus last must not recompute anything when the dialog comes back.
        medicine->set(&TreatmentPositionVO::basePrice, 15);
        app.tapRow("liPositions", "Euterinjektoren");
        // The editor has to show the 15 set in the model, neither the 14.85 of the first save nor
        // a value worked out from the travel line's gross price.
        QCOMPARE(app.text("tiPrice"), "15,00");
        QVERIFY(app.property("tsSingleQuantity", "checked").toBool());
        app.screenshot("position-stored");
        app.tap(editor + "btnOpenMedicine");
        app.tap("btnFreeText");
        // Sixty characters go in and fifty are expected in the stored description, which pins the
        // limit.
        app.enter("tiFreeText", QString(60, 'x'));
        app.screenshot("free-text");
        app.tap("treatmentMemoDialog/btnComplete");
        QCOMPARE(lines().back()->description, QString(50, 'x'));

        app.tap("liPositions/row0/moneyIcon");
        // Checked before a row is tapped, because the button must stay disabled until a receiving
        // line is chosen.
        QVERIFY(!app.property("btnContinue", "enabled").toBool());
        app.tap("treatmentPositionsRowDialog/liPositions/row0");
        app.screenshot("transfer");
        app.tap("treatmentPositionsRowDialog/btnContinue");
        // The 25 is the travel line's own 10 plus the medicine's 15.
        QCOMPARE(travel->basePrice, 25);

        app.tapRow("liPositions", "Euterinjektoren");
        app.tap(editor + "btnDelete");
        app.answer("Position löschen", "btnConfirmRed");
        // Compares pointers: the medicine stood first, so another object in front shows that it
        // has gone. The travel and free text lines remain, so front() has something to return.
        QVERIFY(lines().front() != medicine);

        // With a value in aabNoRange the treatment counts as closed: a tap still opens its
        // position, but the editor no longer offers to save.
        app.model().currentTreatment()->set(&TreatmentVO::aabNoRange, "1");
        app.tapRow("liPositions", "Anfahrt");
        app.screenshot("position-closed");
        QVERIFY(!app.isShown(editor + "btnComplete"));
    }

    /// A synchronisation can run under the position editor, as when an alert's answer starts one. The edit
    /// reaches the line that the upload gave its server key, and one that the practice deleted meanwhile is
    /// said to be gone, with the editor still open. A view that an alert changes takes the editor along.
    void editStoredAcrossASynchronizationReachesItsLine()
    {
        AppDriver app;
        const QString editor = "treatmentPositionsDialog/";
        // Started directly and not through a control, so the editor stays open above the running
        // synchronisation.
        const auto synchronizeUnderneath = [&] {
            ServiceManager::getInstance()->uploadRun().synchronizeInitialData(false);
            app.wait();
        };
        openTreatmentsOfCustomerAtHome(app);
        app.tap("btnAddTreatment");
        app.tap("treatmentEditDialog/btnComplete");
        app.tap("btnAddPosition");
        pickArticle(app, "A", "Euterfit forte");
        app.tap(editor + "btnComplete");
        const auto treatment = app.model().currentTreatment();
        const auto line = WendrixUtils::positionsOfTreatment(treatment->treatmentId).at(0);
        // A line that has not been uploaded carries a negative id; the upload replaces it with the
        // server key in the same object, as the check after the first synchronisation shows.
        QVERIFY(line->positionId < 0);

        app.tapRow("liPositions", "Euterinjektoren");
        app.enter(editor + "tiQuantity", "3");
        synchronizeUnderneath();
        QVERIFY(line->positionId >= 0 && treatment->treatmentId >= 0);
        app.tap(editor + "btnComplete");
        QVERIFY(!app.isShown("treatmentPositionsDialog"));
        const auto lines = WendrixUtils::positionsOfTreatment(treatment->treatmentId);
        // Counts by pointer: 0 would mean that saving had put another object in the line's place,
        // 2 that it had listed the line twice.
        QCOMPARE(std::count(lines.begin(), lines.end(), line), 1);
        QCOMPARE(line->quantity, 3);
        QVERIFY(line->changed);
        synchronizeUnderneath();
        // Finding the record by id works only now that the line carries its server key.
        const auto &onServer = app.server().practice().treatmentPositions;
        const auto served = *std::find_if(onServer.begin(), onServer.end(), [&](const auto &each) {
            return each->positionId == line->positionId;
        });
        QCOMPARE(served->quantity, 3);

        // A download leaves the lists to be filtered anew by their screens.
        app.navigate("btnTreatment");
        app.tapRow("liPositions", "Euterinjektoren");
        app.enter(editor + "tiQuantity", "4");
        // Deleted on the server alone while the editor holds an unsaved 4; the app learns of it in
        // the synchronisation that follows.
        served->deleted = true;
        app.server().touch(*served);
        synchronizeUnderneath();
        app.tap(editor + "btnComplete");
        QCOMPARE(app.alertTitle(), "Position nicht gespeichert");
        QVERIFY(app.alertText().contains("in der Praxis gelöscht"));
        app.answer("Position nicht gespeichert");
        QVERIFY(app.isShown("treatmentPositionsDialog"));
        QVERIFY(!app.model().treatmentPositions.find(served->positionId));

        app.model().alert.addSyncReminder("Synchronisierung", "Bitte synchronisieren Sie.");
        app.wait();
        app.tap("alert/btnSync");
        QVERIFY(!app.isShown("treatmentPositionsDialog"));
        QVERIFY(app.isShown("synchronizeView"));
    }
};

QTEST_MAIN(TestPositionJourneys)
#include "tst_PositionJourneys.moc"
