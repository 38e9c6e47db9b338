/*
 * Plays whole treatment journeys on the app: taps and typed text go in through an AppDriver, and
 * the outcome is read from the screen, the device's model, its photo files and the practice data
 * on the test's server. Each journey builds its own AppDriver, so none relies on what another left
 * behind. The helpers at the top pick one farm customer out of the data, open that customer's
 * treatments and type in three lines, which gives several journeys the same starting point.
 */
#include "support/AppDriver.h"
#include "utils/Formats.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"

#include <QTest>

#include <sys/stat.h>

namespace {

/// The newest billed treatment of a farm animal in this country.
std::shared_ptr<TreatmentVO> billedFarmTreatment(const Model &model)
{
    // The search runs from the back, so the match nearest the end of the list counts as the
    // newest. The result is dereferenced as it is: the data must hold a billed treatment with
    // aabMail set whose customer is on record and not abroad.
    const auto &treatments = model.treatments.source();
    return *std::find_if(treatments.rbegin(), treatments.rend(), [&](const auto &treatment) {
        return treatment->isBilled() && treatment->aabMail
            && !model.customers.find(treatment->customerId)->entrepreneurAbroad;
    });
}

// Picks the customer by way of billedFarmTreatment, so a journey that calls that helper itself
// finds the same treatment in the list opened here.
void openTreatmentsOfFarm(AppDriver &app)
{
    app.tapRow("liCustomers", app.model().customers.find(billedFarmTreatment(app.model())->customerId)->name);
    app.navigate("btnTreatment");
}

// Needs the treatmentEditDialog open and leaves it open, with three lines of types V, L and T
// added. Journeys count on exactly three fast entry positions afterwards.
void enterArticleManualLineAndText(AppDriver &app)
{
    app.tap("treatmentEditDialog/btnAddPosition");
    app.tap("treatmentMedicineDialog/btnFilterTypeV");
    app.tapRow("treatmentMedicineDialog/liMedicine", "Demicillin");
    app.tap("treatmentPositionsDialog/btnComplete");

    app.tap("treatmentEditDialog/btnAddPosition");
    app.tap("treatmentMedicineDialog/btnFilterTypeL");
    // Closing the list without picking a row leads on to the positions dialog, where description,
    // price and tax are typed by hand.
    app.tap("btnCloseList");
    app.enter("treatmentPositionsDialog/tiDescription", "Nachtzuschlag");
    app.enter("tiPrice", "17,35");
    app.enter("tiTax", "19");
    app.tap("treatmentPositionsDialog/btnComplete");

    app.tap("treatmentEditDialog/btnAddPosition");
    app.tap("btnFreeText");
    app.enter("tiFreeText", "Morgen anrufen");
    app.tap("treatmentMemoDialog/btnComplete");
}

/// The lines of a treatment as on its bill, by running number.
QStringList bill(Records<TreatmentPositionVO> positions, double treatmentId)
{
    // The list is passed by value, so dropping and sorting lines here leaves the caller's list as
    // it was.
    std::erase_if(positions, [=](const auto &line) { return line->treatmentId != treatmentId; });
    // Sorting by number makes the server's and the device's lists comparable, whatever order they
    // hold the lines in.
    std::sort(positions.begin(), positions.end(),
              [](const auto &a, const auto &b) { return a->lineNo < b->lineNo; });
    QStringList lines;
    for (const auto &line : positions) {
        lines << QString("%1 %2 %3 %4")
                     .arg(line->lineNo)
                     .arg(line->type, line->name.isEmpty() ? line->description : line->name,
                          WendrixUtils::formatDecimalNumber(line->basePrice));
    }
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests; one with a twin ending in _data runs once for each row
// that the twin adds.
class TestTreatmentJourneys : public QObject
{
    Q_OBJECT

private slots:
    void treatmentRecordedOfflineReachesTheServer_data() { AppSetup::addDevices(); }
    // Everything is recorded without a connection and has to survive a restart before it is sent,
    // so the journey covers local storage, the upload and the change of keys in one go.
    void treatmentRecordedOfflineReachesTheServer()
    {
        AppDriver app(AppSetup::ofThisRow());
        // A reference, so the checks after the synchronization see what has arrived since. The
        // count is taken now, before anything is sent.
        const Practice &practice = app.server().practice();
        const auto treatmentsBefore = practice.treatments.size();
        app.setOnline(false);
        openTreatmentsOfFarm(app);
        app.tap("btnAddTreatment");
        app.enter("treatmentEditDialog/tiType", "Festliegen");
        enterArticleManualLineAndText(app);
        app.screenshot("treatment-fast-entry");
        app.tap("treatmentEditDialog/btnComplete");
        app.tap("btnAddScale");
        app.tapRow("liScales", "Milchfieber");
        // The scale asks for a quantity, and the question is confirmed without typing one.
        app.answer("Staffel Menge", "btnContinue");
        app.screenshot("treatment-recorded");
        app.takePhoto("Vor der Infusion");
        app.tap("cameraView/btnSave");

        // The restart comes before the connection is back, so what is sent has to come from the
        // device's files and not from memory.
        app.restart();
        app.setOnline(true);
        app.synchronize();

        // Exactly one more: a treatment sent twice would fail here as well as one not sent.
        QCOMPARE(practice.treatments.size(), treatmentsBefore + 1);
        const TreatmentVO &treatment = *practice.treatments.back();
        QCOMPARE(treatment.treatmentType, "Festliegen");
        // A new record that has not been sent has a negative key, so a key from zero up shows that
        // the treatment got another one on its way to the practice.
        QVERIFY(treatment.treatmentId >= 0);
        const QStringList expected{
            "10 V Demicillin 300 28,90", "20 L Nachtzuschlag 17,35",
            "30 T Morgen anrufen 0,00",  "40 L Untersuchung 23,62",
            "50 L Infusion 35,00",       "60 V Calcivital 38 12,80",
            "70 K Einmalmaterial 2,90",  "9999 K angewandte Medikamente / Material 49,62",
        };
        QCOMPARE(bill(practice.treatmentPositions, treatment.treatmentId), expected);
        // The device's lines are looked up by the server's key. Had they kept the key from before
        // the upload, bill would find none and return an empty list.
        QCOMPARE(bill(app.model().treatmentPositions.source(), treatment.treatmentId), expected);

        const TreatmentImageVO &photo = *practice.treatmentImages.back();
        QCOMPARE(photo.treatmentId, treatment.treatmentId);
        // If the server has no file of that name, value returns empty bytes, the image is null and
        // the size does not match.
        QCOMPARE(QImage::fromData(practice.photoFiles.value(photo.fileName())).size(), QSize(1066, 800));
        QVERIFY(app.model().treatmentImages.find(photo.imageId));
        // Called for its effect on synchronizeData, which has to be empty once nothing is left to
        // send.
        WendrixUtils::getSynchronizeData();
        QVERIFY(app.model().synchronizeData.source().empty());
    }

    // The second tap of a double tap lands on the cancel button of the dialog beneath, which would
    // drop the three lines already entered.
    void doubleTapOnCancelKeepsTheFastEntry()
    {
        AppDriver app;
        openTreatmentsOfFarm(app);
        app.tap("btnAddTreatment");
        enterArticleManualLineAndText(app);
        app.tap("treatmentEditDialog/btnAddPosition");
        // The qualified name picks WindowDriver's tap instead of AppDriver's own; the time until
        // the second tap is then given by pass.
        app.WindowDriver::tap("treatmentMedicineDialog/btnAbort");
        app.pass(std::chrono::milliseconds(200));
        app.tap("treatmentEditDialog/btnAbort");
        QVERIFY(app.isShown("treatmentEditDialog"));
        QCOMPARE(app.model().fastEntryPositions.source().size(), 3U);
    }

    void headerIsFilledInByTouch_data() { AppSetup::addDevices(); }
    void headerIsFilledInByTouch()
    {
        AppDriver app(AppSetup::ofThisRow());
        // Kept for the whole journey: its date finds the row, and its customer and patient supply
        // the holding and the animal for the new treatment.
        const auto billed = billedFarmTreatment(app.model());
        openTreatmentsOfFarm(app);
        app.tapRow("liTreatments", WendrixUtils::formatDate(billed->treatmentDate));
        app.screenshot("treatments");
        app.tap("btnEditTreatment");
        app.screenshot("treatment-billed");
        // A billed treatment can be opened but not completed again, so the dialog has to come up
        // without that button.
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
        // The order of the taps matters. After the second tap on tsChargeReceipt, tsLedger must no
        // longer be checked, and the third tap must not bring it back: the saved treatment has
        // aabMail without aabOrderMail.
        app.tap("tsChargeReceipt");
        app.tap("tsLedger");
        app.tap("tsChargeReceipt");
        QVERIFY(!app.property("tsLedger", "checked").toBool());
        app.tap("tsChargeReceipt");
        app.enter("tiAnimalWeight", "612,5");
        app.screenshot("treatment-new-end");
        app.tap("treatmentEditDialog/btnComplete");

        // Completing the dialog makes the new treatment the current one. The animal is stored by
        // its name, the holding by its key, and "612,5" typed with a comma becomes 612.5.
        const TreatmentVO &treatment = *app.model().currentTreatment();
        QCOMPARE(treatment.aabIdentity, animal->name);
        QCOMPARE(treatment.companyId, holding->companyId);
        QCOMPARE(treatment.animalWeight, 612.5);
        QVERIFY(treatment.aabMail && !treatment.aabOrderMail);
        QVERIFY(app.texts("liTreatments").contains("Klauenpflege"));
    }

    void photoIsTakenAndViewed_data() { AppSetup::addDevices(); }
    void photoIsTakenAndViewed()
    {
        AppDriver app(AppSetup::ofThisRow());
        openTreatmentsOfFarm(app);
        app.takePhoto("Lahmt hinten links");
        app.screenshot("camera-capture");
        // After the shot the focus is in the description; a tap on the picture has to take it out
        // of the text input.
        QVERIFY(app.property("cameraView/taDescription/taInput", "activeFocus").toBool());
        app.tap("cameraView/image");
        QVERIFY(app.property("cameraView/group", "activeFocus").toBool());
        app.tap("btnRotateLeft");
        app.tap("cameraView/btnSave");
        app.screenshot("camera-list");
        app.tapRow("liImages", "Lahmt hinten links");
        app.tap("thumbnailDialog/btnZoomIn");
        app.screenshot("camera-viewer");
        // Higher than wide, so the turn to the left was saved. A 4:3 picture 800 high is 1066 wide
        // lying down, and 800 * 3 / 4 = 600 wide when upright.
        QCOMPARE(app.property("thumb", "picture").value<QImage>().size(), QSize(600, 800));
        app.tap("thumbnailDialog/btnClose");

        app.navigate("btnTreatment");
        QVERIFY(app.isShown("liTreatments/row0/cameraIcon"));
    }

    /// A photo whose file a pipe has replaced shows the placeholder. Nothing waits for the pipe.
    void photoReplacedByAPipeShowsThePlaceholder()
    {
        AppDriver app;
        openTreatmentsOfFarm(app);
        app.takePhoto("Lahmt hinten links");
        app.tap("cameraView/btnSave");
        app.navigate("btnTreatment");
        // The journey leaves the camera view before the file is swapped and enters it again
        // afterwards, so that the list is built with the pipe in place.
        const auto photo = app.model().treatmentImages.source().back();
        const QString file = app.files().absolutePath(*WendrixUtils::photoPath(*photo));
        // The file has to go first, as mkfifo fails on a path that exists. Opening a pipe for
        // reading normally blocks until someone writes, and nobody does here, so code that simply
        // opened it would hang.
        QVERIFY(QFile::remove(file));
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

        app.navigate("cameraButton");
        QVERIFY(app.isShown("liImages/row0/noImage"));
        app.tapRow("liImages", "Lahmt hinten links");
        QVERIFY(app.property("thumb", "picture").value<QImage>().isNull());
        app.tap("thumbnailDialog/btnClose");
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
        // The null check comes first, as a camera without a viewfinder has nothing to ask for its
        // class.
        QVERIFY(camera.viewfinder && camera.viewfinder->inherits("QQuickVideoOutput"));
        app.tap("btnShutter");
        QCOMPARE(camera.shutterReleases, 1);
        app.tap("cameraView/btnAbort");
        QVERIFY(!camera.running && app.isShown("liImages"));
    }

    /// A photo waits for a run with photos while the practice deletes its treatment, its patient or its
    /// customer. A run without photos takes the records, but the picture stays on the device, also after a
    /// restart, and an alert names it.
    void unsentPhotoOutlivesADeletionInThePractice_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::newRow("treatment") << "treatment";
        QTest::newRow("patient") << "patient";
        QTest::newRow("customer") << "customer";
    }
    void unsentPhotoOutlivesADeletionInThePractice()
    {
        QFETCH(QString, deleted);
        AppDriver app;
        const auto &treatments = app.model().treatments.source();
        // Takes the first treatment that is not deleted and whose patient is on record and not
        // deleted either, so that the deletion made later is the one under test.
        const auto withPatient = *std::find_if(treatments.begin(), treatments.end(), [&](const auto &each) {
            const auto patient = app.model().patients.find(each->patientId);
            return patient && !patient->deleted && !each->deleted;
        });
        const auto patient = app.model().patients.find(withPatient->patientId);
        const auto customer = app.model().customers.find(patient->customerId);
        app.tapRow("liCustomers", customer->name);
        app.navigate("btnPatient");
        app.tapRow("patientView/liPatients", patient->name);
        app.navigate("btnTreatment");
        // The search above only led to a patient. The photo goes to the treatment that the view
        // has made current, which may be another one of that patient, so keys and names are taken
        // from this one.
        const auto treatment = app.model().currentTreatment();
        QCOMPARE(treatment->patientId, patient->patientId);
        app.takePhoto("Wunde am Huf");
        app.tap("cameraView/btnSave");
        const auto photo = app.model().treatmentImages.source().back();
        // Path, key and alert text are noted now, because the synchronization takes the records
        // out of the model.
        const QString file = *WendrixUtils::photoPath(*photo);
        const double photoId = photo->imageId;
        const QString named = "Bild \"Wunde am Huf\" der Behandlung \"" + treatment->treatmentType + "\" vom "
            + WendrixUtils::formatDate(treatment->treatmentDate);
        const double keys[] = {treatment->treatmentId, patient->patientId, customer->customerId};

        app.restart([&] {
            Practice &practice = app.server().practice();
            const auto deleteOnServer = [&](auto &list, double key) {
                const auto record = *std::find_if(list.begin(), list.end(),
                                                  [&](const auto &each) { return each->pkId() == key; });
                // The record stays in the practice's list and is only marked; the mark is set
                // before touch is called on it.
                record->deleted = true;
                app.server().touch(*record);
            };
            if (deleted == "treatment")
                deleteOnServer(practice.treatments, keys[0]);
            else if (deleted == "patient")
                deleteOnServer(practice.patients, keys[1]);
            else
                deleteOnServer(practice.customers, keys[2]);
        });
        app.setOnline(true);
        // The login has seen the deletion waiting on the server.
        app.answer("Synchronisation");
        app.navigate("btnSynchronize");
        app.tap("synchronizeView/btnSynchronize");
        // Declining the photos makes this the run in which the treatment goes while its picture is
        // still unsent.
        app.answer("Bilder synchronisieren?", "btnCancel");
        QCOMPARE(app.alertTitle(), "Nicht gesendete Daten");
        QVERIFY2(app.alertText().contains(named), qPrintable(app.alertText()));
        QVERIFY(app.alertText().contains("weil ihre Behandlung in der Praxis gelöscht wurde"));
        app.answer("Nicht gesendete Daten");
        QVERIFY(!app.model().treatmentImages.find(photoId) && !app.model().treatments.find(keys[0]));
        QVERIFY(app.files().exists(file));

        app.restart();
        // A second start must neither clear away the file that no record refers to any longer nor
        // repeat the alert.
        QVERIFY(!app.model().treatmentImages.find(photoId));
        QVERIFY(app.files().exists(file));
        QCOMPARE(app.alertTitle(), "");
    }

    /// An alert's answer that changes the view closes the header dialog as its cancel button does: the fast
    /// entry is dropped, and no dialog is left over the new view.
    void viewChangedByAnAlertClosesTheHeaderDialog()
    {
        AppDriver app;
        openTreatmentsOfFarm(app);
        app.tap("btnAddTreatment");
        enterArticleManualLineAndText(app);
        // Makes sure that there is something to drop, or the check for an empty list further down
        // would prove nothing.
        QCOMPARE(app.model().fastEntryPositions.source().size(), 3U);
        app.model().alert.addSyncReminder("Synchronisierung", "Bitte synchronisieren Sie.");
        app.wait();
        app.tap("alert/btnSync");
        QVERIFY(!app.isShown("treatmentEditDialog"));
        QVERIFY(app.isShown("synchronizeView"));
        QVERIFY(app.model().fastEntryPositions.source().empty());
        app.navigate("btnTreatment");
        QVERIFY(!app.isShown("treatmentEditDialog"));
        // Back in the view a treatment is current again, so giving up the new one has not left the
        // selection empty.
        QVERIFY(app.model().currentTreatment());
    }
};

// The journeys drive windows, so they need the main function with a GUI application.
QTEST_MAIN(TestTreatmentJourneys)
#include "tst_TreatmentJourneys.moc"
