#include "support/AppDriver.h"
#include "utils/PendingChanges.h"
#include "utils/TreatmentLines.h"
#include "views/camera/Pictures.h"

#include <QFile>
#include <QTest>

namespace {

void addDevices()
{
    QTest::addColumn<bool>("phone");
    QTest::newRow("tablet") << false;
    QTest::newRow("phone") << true;
}

AppSetup deviceOfThisRow()
{
    QFETCH(bool, phone);
    return phone ? AppSetup::phone() : AppSetup();
}

/// The newest billed treatment of a farm animal in this country.
std::shared_ptr<TreatmentVO> billedFarmTreatment(const Model &model)
{
    const auto &treatments = model.treatments.source();
    return *std::find_if(treatments.rbegin(), treatments.rend(), [&](const auto &treatment) {
        return treatment->isBilled() && treatment->aabMail
            && !model.customers.find(treatment->customerId)->entrepreneurAbroad;
    });
}

void openTreatmentsOfFarm(AppDriver &app)
{
    app.tapRow("liCustomers", app.model().customers.find(billedFarmTreatment(app.model())->customerId)->name);
    app.navigate("btnTreatment");
}

void takePhoto(AppDriver &app, const QString &description)
{
    QFile picture(QFINDTESTDATA("../../resources/demo-photo.jpg"));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    app.navigate("cameraButton");
    app.tap("btnSnapShot");
    emit app.device().camera.pictureDelivered(picture.readAll());
    app.enter("cameraView/taDescription", description);
}

} // namespace

class TestTreatmentJourneys : public QObject
{
    Q_OBJECT

private slots:
    void headerIsFilledInByTouch_data() { addDevices(); }
    void headerIsFilledInByTouch()
    {
        AppDriver app(deviceOfThisRow());
        const auto billed = billedFarmTreatment(app.model());
        openTreatmentsOfFarm(app);
        app.tapRow("liTreatments", WendrixUtils::formatDate(billed->treatmentDate));
        app.screenshot("treatments");
        app.tap("btnEditTreatment");
        app.screenshot("treatment-billed");
        QVERIFY(!app.isShown("treatmentEditDialog/btnComplete"));
        app.tap("treatmentEditDialog/btnAbort");

        const auto animal = app.model().patients.find(billed->patientId);
        const auto holding = app.model().companies.where(&CompanyVO::customerId, billed->customerId).front();
        app.tap("btnAddTreatment");
        app.screenshot("treatment-new");
        app.enter("treatmentEditDialog/tiType", "Klauenpflege");
        app.choose("cmbCompany", holding->name);
        app.tap("btnIdentities");
        app.tapRow("liIdentities", animal->name);
        app.screenshot("identities");
        app.tap("treatmentIdentitiesDialog/btnContinue");
        app.tap("tsChargeReceipt");
        app.tap("tsLedger");
        app.tap("tsChargeReceipt");
        QVERIFY(!app.property("tsLedger", "checked").toBool());
        app.tap("tsChargeReceipt");
        app.enter("tiAnimalWeight", "612,5");
        app.screenshot("treatment-new-end");
        app.tap("treatmentEditDialog/btnComplete");

        const TreatmentVO &treatment = *app.model().currentTreatment();
        QCOMPARE(treatment.aabIdentity, animal->name);
        QCOMPARE(treatment.companyId, holding->companyId);
        QCOMPARE(treatment.animalWeight, 612.5);
        QVERIFY(treatment.aabMail && !treatment.aabOrderMail);
        QVERIFY(app.texts("liTreatments").contains("Klauenpflege"));
    }

    void photoIsTakenAndViewed_data() { addDevices(); }
    void photoIsTakenAndViewed()
    {
        AppDriver app(deviceOfThisRow());
        openTreatmentsOfFarm(app);
        takePhoto(app, "Lahmt hinten links");
        app.screenshot("camera-capture");
        app.tap("btnRotateLeft");
        app.tap("cameraView/btnSave");
        app.screenshot("camera-list");
        app.tapRow("liImages", "Lahmt hinten links");
        app.tap("thumbnailDialog/btnZoomIn");
        app.screenshot("camera-viewer");
        QCOMPARE(app.property("thumb", "picture").value<QImage>().size(), QSize(600, 800));
        app.tap("thumbnailDialog/btnClose");

        app.navigate("btnTreatment");
        QVERIFY(app.isShown("liTreatments/row0/cameraIcon"));
    }

    void builtInCameraGetsAViewfinderAndAShutter()
    {
        AppDriver app;
        FakeCamera &camera = app.device().camera;
        camera.showsVideo = true;
        openTreatmentsOfFarm(app);
        app.navigate("cameraButton");
        app.tap("btnSnapShot");
        app.screenshot("camera-viewfinder");
        QVERIFY(camera.viewfinder && camera.viewfinder->inherits("QQuickVideoOutput"));
        app.tap("btnShutter");
        QCOMPARE(camera.shutterReleases, 1);
        app.tap("cameraView/btnAbort");
        QVERIFY(!camera.running && app.isShown("liImages"));
    }
};

QTEST_MAIN(TestTreatmentJourneys)
#include "tst_TreatmentJourneys.moc"
