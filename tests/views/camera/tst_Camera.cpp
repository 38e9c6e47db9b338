/*
 * Drives the camera screen against the fixture's simulated device, from opening the camera to the
 * stored JPEG and its record, and on to the photo viewer. The tests emit the camera's signals
 * themselves, so they decide when a picture, a refusal or a failure arrives. Loading and saving
 * finish later, so a test waits with QTRY_VERIFY or settle() before it looks at results. Test
 * pictures have one red corner, which shows how a picture was turned.
 */
#include "support/CoreFixture.h"
#include "utils/PhotoFiles.h"
#include "views/camera/CameraView.h"
#include "views/camera/ThumbnailDialog.h"

#include <QTest>

namespace {

/// White, with a red top-left quarter.
QImage marked(QSize size)
{
    // Format_RGB32 keeps each pixel in one QRgb, which the cast in the loop relies on.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < size.height() / 2; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(picture.scanLine(y)), size.width() / 2, qRgb(255, 0, 0));
    return picture;
}

// JPEG is lossy, so colours are not compared exactly. White has green near 255 and red near 0, so
// 60 leaves room for artefacts.
bool isRed(const QImage &picture, QPoint point)
{
    return picture.pixelColor(point).green() < 60;
}

struct Fixture : CoreFixture
{
    // Office 3 and treatment 10 are the keys a saved photo is expected to carry.
    Fixture()
    {
        model->office = std::make_shared<OfficeVO>();
        model->office->officeId = 3;
        model->setCurrentTreatment(addTreatment(10, 1));
    }

    // Takes one photo and runs the event loop until loading has ended, whether or not the content
    // was a picture.
    void shoot(const QByteArray &content = Pictures::encodeJpeg(marked({160, 120})))
    {
        view.activate();
        view.takePhoto();
        emit device.camera.pictureDelivered(content);
        QTRY_VERIFY(!capture.isLoading());
    }

    CameraView view;
    // Bound to the view's own capture, so it must stay declared after view: members are
    // initialised in order of declaration.
    PhotoCapture &capture = *view.capture();
};

} // namespace

class TestCamera : public QObject
{
    Q_OBJECT

private slots:
    // The cap is a box of 1200 by 800 that keeps the proportions. 1600x1200 shrinks by 2/3 to
    // 1066x800, the fraction of 1066.67 being cut off. Smaller pictures are not enlarged, and
    // 5000x2, which would come to a height of 0.48, keeps one pixel row.
    void capsPictures_data()
    {
        QTest::addColumn<QSize>("taken");
        QTest::addColumn<QSize>("capped");
        QTest::newRow("4:3") << QSize(1600, 1200) << QSize(1066, 800);
        QTest::newRow("3:4") << QSize(1500, 2000) << QSize(600, 800);
        QTest::newRow("16:9") << QSize(1920, 1080) << QSize(1200, 675);
        QTest::newRow("small") << QSize(1000, 700) << QSize(1000, 700);
        QTest::newRow("sliver") << QSize(5000, 2) << QSize(1200, 1);
    }
    void capsPictures()
    {
        QFETCH(QSize, taken);
        QTEST(Pictures::capped(marked(taken)).size(), "capped");
    }

    void appliesTheExifOrientation()
    {
        // An APP1 segment with the one tag "orientation: turn clockwise".
        const auto exif = QByteArray::fromHex(
            "ffe10022 457869660000 4d4d002a00000008 0001 011200030000000100060000 00000000");
        // Position 2 is right behind the two-byte start marker of the JPEG, where an APP1 segment
        // may stand. Turned clockwise, 40x20 becomes 20x40 and the red quarter moves to the top
        // right, where (18, 1) lies.
        const QImage upright =
            WendrixUtils::decodeCameraPicture(Pictures::encodeJpeg(marked({40, 20})).insert(2, exif));
        QCOMPARE(upright.size(), QSize(20, 40));
        QVERIFY(isRed(upright, {18, 1}));
    }

    void storesTheTurnedPictureAndItsRecord()
    {
        Fixture f;
        // Belongs to treatment 11, so it must not show up in the count of one photo for treatment
        // 10 at the end.
        f.addPhoto(1, 11, "foreign");
        f.shoot(Pictures::encodeJpeg(marked({1600, 1200})));
        // One left and two right turns leave a single right turn: 1600x1200 becomes 1200x1600,
        // which the cap halves to 600x800. Capping only before the turn would give 800x1066.
        f.capture.rotateLeft();
        f.capture.rotateRight();
        f.capture.rotateRight();
        f.view.zoom()->zoomIn();
        f.capture.description->edit(" Klaue hinten links ");
        f.view.save();
        // The capture ends as soon as saving starts, while the busy text shows that the writing
        // still goes on.
        QVERIFY(!f.capture.isActive());
        QCOMPARE(f.model->busy.infoText(), "Bild wird lokal gespeichert");

        // The save runs to its end whatever the user does next.
        f.view.hide();
        f.model->setCurrentTreatment(nullptr);
        f.settle();
        // Reads the records back from local storage, so what follows checks what was written. The
        // photo keeps treatment 10 although no treatment was current by the time the save ended.
        QVERIFY(!f.model->busy.isBusy() && f.model->loadLocalTreatmentImages());
        const auto photo = f.model->treatmentImages.source().back();
        QVERIFY(photo->imageId < NO_KEY && photo->changed && photo->treatmentId == 10
                && photo->officeId == 3);
        QCOMPARE(photo->description, "Klaue hinten links");
        const QImage stored =
            WendrixUtils::decodePhoto(f.device.files.files.value("Wendrix/" + photo->uuid + ".jpg"));
        QCOMPARE(stored.size(), QSize(600, 800));
        // After the right turn red covers x from 300 and y below 400, so the top right is red and
        // the top left white.
        QVERIFY(isRed(stored, {590, 10}) && !isRed(stored, {10, 10}));

        f.model->setCurrentTreatment(f.model->treatments.find(10));
        f.view.activate();
        QCOMPARE(f.view.photos->count(), 1);
        // The zoom used during the capture is reset when the screen opens again.
        QCOMPARE(f.view.zoom()->scale(), 1);
    }

    /// A phone camera's picture is taken whole also after the synchronisation has checked a photo of its own.
    void takesALargePictureAfterAPhotoWasChecked()
    {
        Fixture f;
        const QByteArray small = Pictures::encodeJpeg(marked({16, 12}));
        // Must come before the shot: a decoding limit left in force by this check would then make
        // the large picture fail.
        QVERIFY(!WendrixUtils::decodePhoto(small).isNull());
        // 96 MB once decoded, more than a photo of the practice may take.
        f.shoot(Pictures::encodeJpeg(marked({6000, 4000})));
        f.view.save();
        f.settle();
        QCOMPARE(f.model->treatmentImages.source().size(), 1U);
        const auto photo = f.model->treatmentImages.source().back();
        QCOMPARE(
            WendrixUtils::decodePhoto(f.device.files.files.value("Wendrix/" + photo->uuid + ".jpg")).size(),
            QSize(1200, 800));
    }

    void fullDiskMakesNoRecord()
    {
        Fixture f;
        f.shoot();
        // Set after the shot, so that it is the save which meets the full disk.
        f.device.files.diskFull = true;
        f.view.save();
        f.settle();
        QCOMPARE(f.alertTitle(), "Fehler beim Speichern");
        QVERIFY(f.model->treatmentImages.source().empty() && !f.model->busy.isBusy());
    }

    void writesWhatIsOutstandingBeforeTheCameraOpens()
    {
        Fixture f;
        f.view.activate();
        // No settle() follows, so the file can exist below only if takePhoto() had the pending
        // write done before it started the camera.
        f.model->saveLocalTreatments();
        f.view.takePhoto();
        QVERIFY(f.device.camera.running && f.device.files.exists("Wendrix/treatments.ewk"));
        // Without a picture save() does nothing and the capture stays open.
        f.view.save();
        QVERIFY(f.capture.isActive());
        emit f.device.camera.cancelled();
        QVERIFY(!f.capture.isActive());

        f.view.takePhoto();
        // Hiding stops the camera, and a picture delivered afterwards is dropped.
        f.view.hide();
        emit f.device.camera.pictureDelivered(Pictures::encodeJpeg(marked({8, 8})));
        QVERIFY(!f.device.camera.running && !f.capture.hasPicture());
    }

    void loadsThePictureWithoutHoldingTheScreen()
    {
        Fixture f;
        // Unlike shoot() this does not wait, so the picture is still loading when it returns.
        const auto deliver = [&](QSize size) {
            f.view.activate();
            f.view.takePhoto();
            emit f.device.camera.pictureDelivered(Pictures::encodeJpeg(marked(size)));
        };
        deliver({3000, 2000});
        QVERIFY(f.capture.isLoading() && !f.capture.hasPicture());
        // Once a picture has been delivered, late camera signals and an early save() change
        // nothing and raise no alert.
        emit f.device.camera.cancelled();
        emit f.device.camera.failed();
        f.view.save();
        QVERIFY(f.capture.isLoading() && f.alertTitle().isEmpty() && !f.model->busy.isBusy());

        // Pictures still loading when the screen is hidden, or the capture given up, never arrive.
        f.view.hide();
        QVERIFY(!f.capture.isActive());
        deliver({2000, 3000});
        f.capture.abort();
        deliver({40, 20});
        QTRY_VERIFY(!f.capture.isLoading());
        // Gives results of the two abandoned loads a last chance to arrive. They would replace the
        // 40x20 picture.
        QCoreApplication::processEvents();
        QCOMPARE(f.capture.picture().value<QImage>().size(), QSize(40, 20));
        QVERIFY(f.capture.isActive() && f.alertTitle().isEmpty());
    }

    void reportsWhyThereIsNoPicture()
    {
        Fixture f;
        // Reads the title before closing, then settles so that the next alert starts from a clean
        // state.
        const auto dismissed = [&] {
            const QString title = f.alertTitle();
            f.model->alert.closeAlert();
            f.settle();
            return title;
        };
        f.shoot("no picture");
        QCOMPARE(dismissed(), "Fehler");
        // An unreadable picture leaves the capture open, so the user can try again.
        QVERIFY(f.capture.isActive());

        f.device.camera.permitted = false;
        f.view.activate();
        f.view.takePhoto();
        emit f.device.camera.permissionAnswered(false);
        QCOMPARE(dismissed(), "Zugriffsfehler");
        QVERIFY(!f.device.camera.running);
        f.view.takePhoto();
        emit f.device.camera.permissionAnswered(true);
        QVERIFY(f.device.camera.running);
        // One request for each of the two tries without permission. The earlier shoot(), which was
        // permitted, asked for none.
        QCOMPARE(f.device.camera.permissionRequests, 2);
        emit f.device.camera.failed();
        QCOMPARE(dismissed(), "Fehler");

        f.device.camera.supported = false;
        f.view.activate();
        f.view.takePhoto();
        QCOMPARE(dismissed(), "Keine Kamera");
        QVERIFY(!f.capture.isActive());
    }

    void viewerShowsAPhotoWhoseFileExists()
    {
        Fixture f;
        ThumbnailDialog viewer;
        // The viewer is the connection's context and is destroyed before the fixture, which ends
        // the connection. std::get throws if the request is of another kind.
        connect(f.model.get(), &Model::eventShowContentDialog, &viewer, [&](const auto &request) {
            viewer.setRequest(std::get<SystemEvent::ShowPhoto>(request));
            viewer.show();
        });
        f.addPhoto(1, 10, "missing");
        f.device.files.files.remove("Wendrix/missing.jpg");
        f.addPhoto(2, 10, "damaged");
        f.addPhoto(3, 10, "cow");
        f.device.files.files["Wendrix/cow.jpg"] = Pictures::encodeJpeg(marked({16, 12}));
        // More pixels than a photo of the practice has, which would hold the screen while decoded.
        f.addPhoto(4, 10, "wide");
        f.device.files.files["Wendrix/wide.jpg"] = Pictures::encodeJpeg(marked({5000, 4000}));
        f.view.activate();
        // Rows follow the order of adding: 0 missing, 1 damaged, 2 cow, 3 wide.
        f.view.photos->tap(0);
        QVERIFY(!viewer.isShown());

        f.view.photos->tap(2);
        f.settle();
        QCOMPARE(viewer.picture().value<QImage>().size(), QSize(16, 12));
        for (int tap = 0; tap < 11; ++tap)
            viewer.zoom()->zoomIn();
        // The scale stops at 2 and at 0.5, however often the buttons are tapped.
        QCOMPARE(viewer.zoom()->scale(), 2);
        for (int tap = 0; tap < 16; ++tap)
            viewer.zoom()->zoomOut();
        QCOMPARE(viewer.zoom()->scale(), 0.5);
        viewer.close();

        // The viewer opens for both but stays empty beside the alert. Scale 1 shows that the 0.5
        // left by the cow photo was reset.
        for (const int row : {1, 3}) {
            f.view.photos->tap(row);
            f.settle();
            QCOMPARE(f.alertTitle(), "Bildfehler");
            QVERIFY(viewer.isShown() && viewer.zoom()->scale() == 1 && !f.model->busy.isBusy());
            QVERIFY(viewer.picture().value<QImage>().isNull());
            f.answer(true);
            viewer.close();
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestCamera)
#include "tst_Camera.moc"
