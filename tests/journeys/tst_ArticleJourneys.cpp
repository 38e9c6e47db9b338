/*
 * Books a package of positions on a cattle treatment, then looks for one article in the position
 * picker, where the search finds nothing, and in the catalogue, which lists it. The treatment's
 * key is taken once at the start and serves to count its positions before, after and across a
 * restart.
 */
#include "support/AppDriver.h"
#include "utils/TreatmentLines.h"

#include <QTest>

namespace {

/// Opens the treatment screen on a treatment of cattle that still takes positions, and gives its key.
double openCattleTreatment(AppDriver &app)
{
    Model &model = app.model();
    for (const auto &treatment : model.treatments.source()) {
        // Passes over treatments of other species, those with a number range and those already
        // settled; the first that remains decides the customer and patient.
        if (treatment->animalSpecies != "Rind" || !treatment->aabNoRange.isEmpty()
            || treatment->settlementDate.isValid())
            continue;
        model.setCurrentCustomer(model.customers.find(treatment->customerId));
        model.setCurrentPatient(model.patients.find(treatment->patientId));
        break;
    }
    app.navigate("btnTreatment");
    // Opens whichever treatment is listed first, so the key is read back from the model and not
    // taken from the loop.
    app.tap("liTreatments/row0");
    return model.currentTreatment() ? model.currentTreatment()->treatmentId : NO_KEY;
}

} // namespace

class TestArticleJourneys : public QObject
{
    Q_OBJECT

private slots:
    void addsAPackageAndLooksUpWhatThePickerHides_data() { AppSetup::addDevices(); }
    void addsAPackageAndLooksUpWhatThePickerHides()
    {
        AppDriver app(AppSetup::ofThisRow());
        const double treatmentId = openCattleTreatment(app);
        // Holds only the key and counts afresh on each call, so it still works after the restart.
        const auto lineCount = [&] { return WendrixUtils::positionsOfTreatment(treatmentId).size(); };
        const auto linesBefore = lineCount();

        app.tap("btnAddScale");
        app.screenshot("packages");
        app.tapRow("liScales", "Milchfieber");
        app.answer("Staffel Menge", "btnContinue");
        QVERIFY(!app.isShown("treatmentScaleDialog"));
        QCOMPARE(lineCount(), linesBefore + 4);

        app.tap("btnAddPosition");
        app.tap("btnFilterTypeA");
        app.screenshot("article-picker");
        app.enter("treatmentMedicineDialog/tiSearch", "Ohrklar");
        QCOMPARE(app.property("liMedicine", "count"), 0);
        app.tap("btnAbort");

        app.navigate("btnMedicine");
        app.screenshot("catalogue");
        app.enter("tiSearch", "Ohrklar");
        app.tapRow("liMedicine", "Ohrklar");
        app.screenshot("article-details");
        QCOMPARE(app.text("grossPrice1"), "19,87 €");
        QVERIFY(app.isShown("txtFoodProviderProhibited"));

        app.restart();
        QCOMPARE(lineCount(), linesBefore + 4);
    }
};

QTEST_MAIN(TestArticleJourneys)
#include "tst_ArticleJourneys.moc"
