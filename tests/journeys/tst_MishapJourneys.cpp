/*
 * Drives a whole app through damaged files, full disks, power cuts, bad server answers and odd
 * things at file names, and checks that the user is told and that stored work reaches the
 * practice. Most tests build an AppDriver, record a visit in the model, bring on a mishap, then
 * restart or synchronise and compare both the device's files and the server's practice with what
 * is expected. The server's side is folded into a single line of text, so that a lost, doubled or
 * fileless record shows as a difference. Alerts have to be answered in the order in which they
 * appear before the journey can go on.
 */
#include "amf/Reader.h"
#include "model/DataFiles.h"
#include "platform/SettingsStore.h"
#include "server/SmallPhoto.h"
#include "support/AppDriver.h"
#include "support/FullDisk.h"
#include "support/MemoryLimit.h"
#include "support/Named.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// What visitOnServer() gives once the visit of recordVisit() has arrived complete and once. The
// names, the price 12.34 and the payment 14.68 are repeated there, so a change in one place needs
// the same change in the other and in the variants that the tests spell out.
const QString wholeVisit = "Hof Berg: Bella, Klauenpflege, 12.34, photo, paid 14.68";

// Makes a record as if the user had entered it: it gets a temporary key, is marked as changed,
// which is what waiting() counts, and is filled before the list receives it. The key is returned
// so that the caller can write it into the records that depend on this one.
template <class T, class Fill>
double make(RecordList<T> &list, Fill fill)
{
    const auto record = std::make_shared<T>();
    record->setTemporaryPrimaryKey(WendrixUtils::temporaryPkId());
    record->changed = true;
    fill(*record);
    list.add(record);
    return record->pkId();
}

/// Stores a new customer with a patient, a treatment, a position, a photo and a payment.
void recordVisit(AppDriver &app)
{
    // The keys link the records downwards: the patient refers to the customer, the treatment to
    // both, the position and the photo to the treatment, and the payment to the customer. They
    // must therefore be made in this order, as a key is known only after make() has returned.
    Model &model = app.model();
    const double customerId =
        make(model.customers, [](CustomerVO &made) { made.name = made.searchName = "Hof Berg"; });
    const double patientId = make(model.patients, [&](PatientVO &made) {
        made.customerId = customerId;
        made.name = "Bella";
    });
    const double treatmentId = make(model.treatments, [&](TreatmentVO &made) {
        made.customerId = customerId;
        made.patientId = patientId;
        made.treatmentType = "Klauenpflege";
        // Taken from the device's clock, which the tests can move, and not from the system's. The
        // test of unsent photos formats the same clock to find this date in an alert.
        made.treatmentDate = app.device().clock.now();
    });
    make(model.treatmentPositions, [&](TreatmentPositionVO &made) {
        made.treatmentId = treatmentId;
        made.basePrice = 12.34;
    });
    make(model.treatmentImages, [&](TreatmentImageVO &made) {
        made.treatmentId = treatmentId;
        // The photo's file name follows from this: "klaue" belongs to klaue.jpg, which is written
        // below. With a different name in one of the two places the record would have no file to
        // send.
        made.uuid = "klaue";
        made.description = "Klaue hinten links";
    });
    make(model.cash, [&](CashVO &made) {
        made.customerId = customerId;
        made.amount = 14.68;
    });
    QVERIFY(app.files().write("Wendrix/klaue.jpg", smallPhoto()));
    // Stored and waited for before the return, so that a test may read, damage or replace the
    // files at once without a pending write coming after it.
    model.saveAllLocalData();
    app.wait();
}

// Visits the records whose reference, given as a pointer to member such as &PatientVO::customerId,
// equals the key. The keys are compared exactly, and the visits follow the order of the list,
// which fixes the order of the parts in visitOnServer().
template <class T, class Visit>
void forEach(const Records<T> &records, double T::*reference, double key, Visit visit)
{
    for (const auto &record : records) {
        if ((*record).*reference == key)
            visit(*record);
    }
}

/// All that the server holds of its newest customer.
QString visitOnServer(const Practice &practice)
{
    // Takes the last customer of the list, which must not be empty. In these tests that is the
    // recorded one as long as no other customer is added after it.
    const CustomerVO &customer = *practice.customers.back();
    QStringList parts;
    forEach(practice.patients, &PatientVO::customerId, customer.customerId,
            [&](const auto &patient) { parts << patient.name; });
    // Positions and photos are looked up under their treatment, so a treatment that is missing
    // takes them out of the text too, while patients and payments hang on the customer and stay. A
    // record that arrived twice appears twice, for example as "photo, photo".
    forEach(practice.treatments, &TreatmentVO::customerId, customer.customerId, [&](const auto &treatment) {
        parts << treatment.treatmentType;
        forEach(practice.treatmentPositions, &TreatmentPositionVO::treatmentId, treatment.treatmentId,
                [&](const auto &position) { parts << QString::number(position.basePrice); });
        forEach(practice.treatmentImages, &TreatmentImageVO::treatmentId, treatment.treatmentId,
                [&](const auto &photo) {
                    // A deleted photo still has its record here, so it is told apart before its
                    // file is looked for. "no file" stands for a record whose upload was not
                    // followed by that of the picture.
                    if (photo.deleted)
                        parts << "photo deleted";
                    else
                        parts << (practice.photoFiles.contains(photo.fileName()) ? "photo" : "no file");
                });
    });
    forEach(practice.cash, &CashVO::customerId, customer.customerId,
            [&](const auto &booking) { parts << "paid " + QString::number(booking.amount); });
    return customer.name + ": " + parts.join(", ");
}

// A quick fingerprint of the model, compared before and after a restart or a failed run. Patients
// are not counted in it; the test that damages their file compares their number separately.
QList<std::size_t> listSizes(const Model &model)
{
    return {model.customers.source().size(), model.treatments.source().size(),
            model.treatmentPositions.source().size(), model.medics.source().size()};
}

// Runs one synchronisation and tells whether it ended well, which takes both the closing word on
// the screen and the absence of an alert. On false the alert is left open, so the caller can put
// its text into the failure message or answer it.
bool synchronizes(AppDriver &app)
{
    app.synchronize();
    return app.text("synchronizeView/txtInfo").endsWith("Erfolgreich.") && !app.isShown("alert");
}

/// The next write of this data file meets a full disk.
/// From now on no data file can be written: each one's draft is a folder that cannot be replaced.
bool breakDisk(AppDriver &app)
{
    // The inner folder "blocked" keeps the draft's folder from being empty, since an empty one
    // could be replaced or removed more easily. mkpath() makes the missing parents as well. A
    // false result lets the caller's QVERIFY end the test, which a QVERIFY in here could not do.
    for (const DataFileRow &row : DataFiles::table()) {
        if (!QDir().mkpath(app.files().absolutePath(FileStorage::draftOf(row.path()) + "/blocked")))
            return false;
    }
    return true;
}

// Undoes breakDisk() by removing the folders with their contents, after which drafts can be
// written again. What the app could not store meanwhile is still in its memory and is written by a
// later save.
void repairDisk(AppDriver &app)
{
    for (const DataFileRow &row : DataFiles::table())
        QDir(app.files().absolutePath(FileStorage::draftOf(row.path()))).removeRecursively();
}

// Needs a chosen customer with the customer screen open, as tapRow("liCustomers", ...) leaves it.
// The closing tap stores the change, so on a broken disk this is where the alert arises; answering
// it is left to the caller.
void editCustomersPhone(AppDriver &app, const QString &number)
{
    app.tap("btnEditCustomer");
    app.enter("tiMobile", number);
    app.tap("btnComplete");
}

/// The first customer at home, current, with the customer screen open.
std::shared_ptr<CustomerVO> chooseCustomerAtHome(AppDriver &app)
{
    const auto &customers = app.model().customers.view();
    // Needs at least one such customer among those in view. The shared pointer is copied, so the
    // record outlives a change of the list.
    const auto customer = *std::find_if(customers.begin(), customers.end(), [](const auto &each) {
        return !each->entrepreneurAbroad && !each->deleted;
    });
    app.tapRow("liCustomers", customer->name);
    return customer;
}

/// How many records of each kind wait for the upload.
QString waiting(const Model &model)
{
    // Counts over source() and not over the view that the screens show. The result is read as four
    // numbers: "0 0 1 2" means one treatment and two positions waiting, and neither customers nor
    // appointments.
    const auto count = [](const auto &list) {
        return std::ranges::count_if(list.source(), [](const auto &record) { return record->changed; });
    };
    return QString("%1 %2 %3 %4")
        .arg(count(model.customers))
        .arg(count(model.schedules))
        .arg(count(model.treatments))
        .arg(count(model.treatmentPositions));
}

/// Puts what a row names in place of the photo klaue.jpg: "empty", "text" (no JPEG), "huge" (1 GiB), "link"
/// (to a photo in `elsewhere`), "dangling link" or "folder". True when it stands there.
bool plantAtPhotosName(AppDriver &app, const QString &planted, const QTemporaryDir &elsewhere)
{
    const QString file = "Wendrix/klaue.jpg";
    const QString path = app.files().absolutePath(file);
    // The real photo must go first: neither a link nor a folder can be made where a file stands.
    // This also means that recordVisit() has to have stored klaue.jpg before the call.
    if (!app.files().remove(file))
        return false;
    // The target is a proper photo outside the app's folder. Had the app followed the link, the
    // picture would have been sent or deleted, and the callers look for both.
    if (planted == "link")
        return DiskFileStorage(elsewhere.path()).write("private.jpg", smallPhoto())
            && QFile::link(elsewhere.filePath("private.jpg"), path);
    if (planted == "dangling link")
        return QFile::link(elsewhere.filePath("gone.jpg"), path);
    // The folder inside makes this one non-empty, so it cannot vanish by a plain removal, and the
    // viewer's test can find it again under the name that was set aside.
    if (planted == "folder")
        return QDir().mkpath(path + "/DCIM");
    // Starts as a real photo and is then stretched to 1,073,741,824 bytes, so its beginning gives
    // no reason to refuse it and its size alone does.
    if (planted == "huge")
        return app.files().write(file, smallPhoto()) && QFile(path).resize(qint64(1) << 30);
    if (planted.startsWith("cut")) {
        // What a cut leaves of a photo: its headers and the first part of its picture data, which a writer
        // may have closed with an end marker.
        QImage picture(120, 80, QImage::Format_RGB32);
        // Varied colours give the JPEG enough picture data for the half-way cut to fall inside it.
        // The factors stay within a colour's range of 0 to 255: the largest x is 119, giving 238,
        // and the largest y is 79, giving 237.
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) & 0xFF));
        }
        QByteArray content;
        QBuffer buffer(&content);
        // Quality 100 keeps the picture data large beside the headers. Both variants carry the
        // same first half; the one with the end marker shows that looking at the last two bytes is
        // not enough to find a photo complete.
        return picture.save(&buffer, "JPEG", 100)
            && app.files().write(file,
                                 content.left(content.size() / 2)
                                     + (planted == "cut, end marker added" ? "\xFF\xD9" : ""));
    }
    // The text starts with the bytes that open a JPEG, so a look at the first bytes alone would
    // take it for a photo. A name that matched none of the cases above ends up here too.
    return app.files().write(file, planted == "empty" ? "" : "\xFF\xD8\xFF\xE0 Kontoauszug");
}

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests share no members: each builds its own AppDriver, so what one
// breaks is gone for the next.
class TestMishapJourneys : public QObject
{
    Q_OBJECT

private slots:
    /// Each text within the cap is read back, and so must be what the app joins from several of them or
    /// what the user types: a longer one would make its whole file count as damaged at the next start.
    void textsThatTheAppMakesAreReadBack_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("waiting"); ///< Customers, appointments, treatments and positions.
        // The columns are of type QString, and Qt Test turns a const char * that is streamed into
        // a row into a QString, so QFETCH finds the type that it asks for.
        const auto row = [](const char *name, const char *made, const char *waiting) {
            QTest::newRow(name) << made << waiting;
        };
        row("appointment's place from street and city", "appointment", "0 1 0 0");
        row("treatment's place from street, postcode and city", "treatment", "0 0 1 0");
        row("position's description from pack, unit and article", "position", "0 0 1 2");
        row("place pasted into its field", "typed", "0 1 0 0");
    }
    void textsThatTheAppMakesAreReadBack()
    {
        QFETCH(QString, made);
        AppDriver app;
        const auto customer = chooseCustomerAtHome(app);
        // Each within the cap in bytes of UTF-8, two of them together far beyond it.
        const QString longest(amf::largestText / 3, u'€');
        // '€' takes three bytes in UTF-8, so a third of the cap in characters fills it almost
        // exactly. Street and city are each storable, but joined into one place they come to about
        // twice the cap.
        customer->set(&CustomerVO::street, longest);
        customer->set(&CustomerVO::city, longest);
        // The projection &MedicineVO::name is applied through the shared pointers of the list, so
        // the records are compared by name without a lambda. The article's description is then set
        // to three bytes below the cap, which leaves no room for a pack and a unit in front of it.
        const auto article =
            std::ranges::find(app.model().medicine.source(), "Euterfit forte", &MedicineVO::name);
        QVERIFY(article != app.model().medicine.source().end());
        (*article)->set(&MedicineVO::description, QString(amf::largestText - 3, 'x'));
        app.model().saveAllLocalData();
        app.wait();
        // The base line: the long texts are stored but do not count as changes, so the numbers
        // compared later come from the dialogs alone.
        QCOMPARE(waiting(app.model()), "0 0 0 0");

        if (made == "appointment" || made == "typed") {
            app.navigate("btnSchedule");
            app.tap("btnAddSchedule");
            app.enter("tiLabel", "Klauenpflege");
            if (made == "typed") {
                // Pasted: typing a text this long key by key would take minutes.
                QGuiApplication::clipboard()->setText(longest + "€€€");
                app.tap("tiLocation");
                // Everything in the field is selected first, so the pasted text replaces it. The
                // three extra signs add nine bytes, which takes the text beyond the cap whatever
                // remainder the division by three left. Tapping another field afterwards ends the
                // input.
                app.key(Qt::Key_A, Qt::ControlModifier);
                app.key(Qt::Key_V, Qt::ControlModifier);
                app.tap("tiLabel");
            }
            app.tap("scheduleDialog/btnComplete");
        } else {
            app.navigate("btnTreatment");
            app.tap("btnAddTreatment");
            app.tap("treatmentEditDialog/btnComplete");
            if (made == "position") {
                app.tap("btnAddPosition");
                app.tap("btnFilterTypeA");
                app.tapRow("liMedicine", "Euterfit forte");
                // The list of waiting times need not appear, so it is answered only if it is
                // there. Left open, it would stand between the test and the dialog's button.
                if (app.isShown("liWaitingTimes"))
                    app.tap("liWaitingTimes/row0");
                app.tap("treatmentPositionsDialog/btnComplete");
            }
        }
        app.wait();
        QTEST(waiting(app.model()), "waiting");

        // Shows that the pasted place was shortened and not dropped: an emptied field would leave
        // the counts of waiting records just as they are.
        if (made == "typed")
            QVERIFY(named(app.model().schedules.source(), "Klauenpflege")->location.startsWith("€€€€"));

        app.restart();
        QCOMPARE(app.alertTitle(), "");
        // The same counts after the restart prove that the records were read back from their
        // files, still marked as changed. A file refused for an overlong text would have raised an
        // alert and left a *.damaged-* file behind.
        QTEST(waiting(app.model()), "waiting");
        QVERIFY(QDir(app.files().absolutePath("Wendrix")).entryList({"*.damaged-*"}).isEmpty());
    }

    void fullDiskKeepsTheOldFileAndTheChange()
    {
        // The customers' file is compared byte for byte with what it held before the failed write.
        // The edit lives on in memory, is reported as unsaved, and has to reach the disk when the
        // app ends and the server at the next synchronisation.
        const QString file = "Wendrix/customers.ewk";
        AppDriver app;
        recordVisit(app);
        const auto sizes = listSizes(app.model());
        const auto stored = app.files().read(file);
        app.tapRow("liCustomers", "Brinkhoff");
        // The key is kept and not the record, because the customer is looked up again after the
        // restart.
        const double key = app.model().currentCustomer()->customerId;

        {
            // The disk is full for as long as this object lives, so the braces decide which steps
            // meet the fault. The edit is made inside them, while the alert is answered after
            // them.
            const FullDisk full;
            editCustomersPhone(app, "0171 2345");
        }
        app.screenshot("disk-full");
        app.answer("Zugriffsfehler");
        QCOMPARE(app.files().read(file), stored);
        {
            const FullDisk full;
            app.synchronize();
            app.answer("Zugriffsfehler");
            // The run has to stop at the failed write before it uploads a record. Sending first
            // would leave the practice with a record whose new state the device cannot store.
            QVERIFY(app.server().received("synchronize").isEmpty());
        }

        // There is room again when the app ends.
        app.restart();
        QCOMPARE(app.model().customers.find(key)->mobile, "0171 2345");
        QCOMPARE(listSizes(app.model()), sizes);
        QVERIFY(synchronizes(app));
        QCOMPARE(visitOnServer(app.server().practice()), wholeVisit);
    }

    // Every step of a synchronisation writes, and each write meets the same broken disk.
    void failingDiskIsToldOncePerSynchronization_data() { AppSetup::addDevices(); }
    void failingDiskIsToldOncePerSynchronization()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.tapRow("liCustomers", "Brinkhoff");
        const double key = app.model().currentCustomer()->customerId;
        QVERIFY(breakDisk(app));

        app.synchronize();
        app.answer("Zugriffsfehler");
        app.screenshot("synchronize-disk-broken");
        // An empty title after a single answer means that no second alert was queued behind the
        // first, although several files failed to be written.
        QCOMPARE(app.alertTitle(), QString());

        // A later failure is a new one.
        app.navigate("btnCustomer");
        app.tapRow("liCustomers", "Brinkhoff");
        editCustomersPhone(app, "0171 2345");
        app.answer("Zugriffsfehler");
        QCOMPARE(app.alertTitle(), QString());

        repairDisk(app);
        // The phone number was entered while no data file could be written, so what arrives at the
        // server now comes from the model in memory and not from a file.
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        const auto &onServer = app.server().practice().customers;
        const auto customer = std::find_if(onServer.begin(), onServer.end(),
                                           [&](const auto &each) { return each->customerId == key; });
        QVERIFY(customer != onServer.end());
        QCOMPARE((*customer)->mobile, "0171 2345");
    }

    void damagedFileCostsOnlyWhatWasNewInIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("secondHalf");
        QTest::addColumn<QString>("visit");
        const auto row = [](const char *name, const QByteArray &secondHalf, const QString &visit) {
            QTest::newRow(name) << name << secondHalf << visit;
        };
        // A lost customer or patient is replaced by one of unknown name, as other records still
        // refer to its key; the rest of the visit stays attached. A lost treatment is not
        // replaced, so the position and photo under it leave the text too. The lost configuration
        // costs no record at all.
        row("customers", {}, "Unbekannter Kunde: Bella, Klauenpflege, 12.34, photo, paid 14.68");
        row("patients", {}, "Hof Berg: Unbekannter Patient, Klauenpflege, 12.34, photo, paid 14.68");
        // Here the tail is overwritten with rubbish and not cut off, so the reader meets wrong
        // bytes where the other rows let it run into the end of the file.
        row("treatments", QByteArray(100'000, '\xFF'), "Hof Berg: Bella, paid 14.68");
        row("configuration", {}, wholeVisit);
    }

    void damagedFileCostsOnlyWhatWasNewInIt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, secondHalf);
        QFETCH(QString, visit);
        const QString file = "Wendrix/" + name + ".ewk";
        AppDriver app;
        recordVisit(app);
        const auto customers = app.model().customers.source().size();
        const auto treatments = app.model().treatments.source().size();
        const QByteArray whole = *app.files().read(file);
        // Keeps the first half, rounded down: of 1,001 bytes the first 500 remain, followed by the
        // row's tail. The file thus begins well and fails in the middle.
        const QByteArray damaged = whole.first(whole.size() / 2) + secondHalf;

        // The damage is done between the end of one run and the start of the next. Done earlier,
        // it could be overwritten by what the app stores as it ends.
        app.restart([&] { QVERIFY(app.files().write(file, damaged)); });
        app.screenshot("damaged-" + name);
        QVERIFY2(app.alertText().contains("beschädigt"), qPrintable(app.alertText()));
        app.answer("Zugriffsfehler");
        QCOMPARE(app.files().read(file + ".damaged-1"), damaged);

        // The registration and the login are kept in the configuration, so without it the app
        // starts as on a new device. Both have to be repeated before a synchronisation can be
        // started.
        if (name == "configuration") {
            app.tap("cbConfirm");
            app.tap("btnAGB");
            app.enter("tiGUID", "DEMO");
            app.tap("btRegister");
            app.answer("Sicherheitsabfrage erfolgreich");
            app.enter("tiUser", "anna");
            app.enter("tiPassword", "demo");
            app.tap("btLogin");
        }
        if (name == "treatments") {
            // The photo of the lost treatment was never sent: its file stays, and the user is told.
            app.synchronize();
            // An alert is expected here, so synchronizes() would report a failure. Its two
            // conditions are checked by hand once the alert has been answered.
            QVERIFY2(app.alertText().contains("weil ihre Behandlung nicht mehr auf dem Gerät ist:\n- Bild"),
                     qPrintable(app.alertText()));
            app.answer("Nicht gesendete Daten");
            QVERIFY(app.text("synchronizeView/txtInfo").endsWith("Erfolgreich.") && !app.isShown("alert"));
            QVERIFY(app.files().exists("Wendrix/klaue.jpg"));
        } else {
            QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        }
        QCOMPARE(visitOnServer(app.server().practice()), visit);

        app.restart();
        QVERIFY(app.alertTitle() != "Zugriffsfehler");
        QCOMPARE(app.model().customers.source().size(), customers);
        // The comparison counts as 1 when true: in the row "treatments" exactly one treatment
        // fewer is expected, in the others the same number as before. The customers' number is
        // unchanged even in their own row, since the unknown customer takes the lost one's place.
        QCOMPARE(app.model().treatments.source().size(), treatments - (name == "treatments"));
        // The user was told that the photo stays, and a clean start keeps it.
        QVERIFY(app.files().exists("Wendrix/klaue.jpg"));
    }

    void powerCutAmidADayLosesNothingStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("occurrence");
        // The power goes amid the first operation of the storage on this name after the visit, or a later
        // one.
        QTest::newRow("amid the write of a photo's record") << "Wendrix/images.ewk" << 1;
        QTest::newRow("amid the writes of a synchronisation") << "Wendrix/customers.ewk.tmp" << 2;
        QTest::newRow("amid the settings at a start") << "wendrix3" << 1;
    }

    /// On the device's own disk: what the app had stored before the power went is there after it, every file
    /// loads, no photo file is left that no photo names, and the next synchronisations bring each record to
    /// the practice once.
    void powerCutAmidADayLosesNothingStored()
    {
        QFETCH(QString, name);
        QFETCH(int, occurrence);
        AppDriver app;
        recordVisit(app);
        int seen = 0;
        // Only the newest change lasts, the harshest that the disk may do.
        app.power().cutAt(1, 2, [&](const PowerCutStorage::Operation &operation) {
            // The counter moves only when the name matches, as && stops before it otherwise.
            // Source and target are both compared, so moving a draft onto the name counts as well.
            // With an occurrence of 2 the first match passes and the power goes at the second.
            return (operation.path == name || operation.to == name) && ++seen == occurrence;
        });

        // The day goes on until the power goes: a photo, a synchronisation, and the next start.
        app.tapRow("liCustomers", "Hof Berg");
        app.navigate("btnPatient");
        app.tapRow("patientView/liPatients", "Bella");
        app.navigate("btnTreatment");
        app.takePhoto("Wunde am Huf");
        app.tap("cameraView/btnSave");
        // Remembers whether the power outlasted the saving of the photo. Each step after it is
        // skipped once the power is gone, so the cut is met in whichever step the row's operation
        // occurs.
        const bool photoStored = !app.power().isCut();
        if (!app.power().isCut())
            app.synchronize();
        if (!app.power().isCut())
            app.restart();
        // Without this a row whose operation no longer occurs would pass without having tested a
        // power cut.
        QVERIFY(app.power().isCut());

        app.restart([&] { app.power().powerOn(); });
        if (app.alertTitle() == "Synchronisation")
            app.answer("Synchronisation");
        QCOMPARE(app.alertTitle(), QString());
        // A store of its own reads the settings from the files, so the values compared are those
        // on the disk and not those that the app holds in memory.
        const SettingsStore settings(app.files());
        QCOMPARE(settings.value(Model::KEY_INITIAL_LOGIN), "true");
        QCOMPARE(settings.value(Model::KEY_FONT_SIZE), "1");
        const auto &photos = app.model().treatmentImages.source();
        const auto taken = std::count_if(photos.begin(), photos.end(), [](const auto &photo) {
            return photo->description == "Wunde am Huf";
        });
        // If the photo had been saved before the cut, it must be there exactly once. If the power
        // went during the saving, it may be there or not, but not twice.
        QVERIFY(taken == 1 || (taken == 0 && !photoStored));
        QStringList photoFiles = app.files().list("Wendrix");
        photoFiles.removeIf([](const QString &file) { return !WendrixUtils::isPhotoFileName(file); });
        // As many photo files as records: a larger number would mean a file that no record names,
        // a smaller one a record whose file is lost.
        QCOMPARE(photoFiles.size(), photos.size());

        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        app.restart();
        if (app.alertTitle() == "Synchronisation")
            app.answer("Synchronisation");
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        // Two synchronisations with a restart between them have run by now, so a record that was
        // uploaded again under a new key would show up twice. The second "photo" is expected only
        // if the new one survived the cut.
        QCOMPARE(visitOnServer(app.server().practice()),
                 taken ? "Hof Berg: Bella, Klauenpflege, 12.34, photo, photo, paid 14.68" : wholeVisit);
    }

    void unnamedPhotoFilesGoAtACleanStart_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("every file loads") << false;
        QTest::newRow("a file set aside") << true;
    }

    /// An end of the app between a photo's file and its record, or within the writing of the file, leaves
    /// them behind; while a damaged file may name them, they stay.
    void unnamedPhotoFilesGoAtACleanStart()
    {
        QFETCH(bool, damaged);
        AppDriver app;
        recordVisit(app);
        // Three kinds of leftovers: a photo that no record names, the draft of a photo that has
        // its record, and the draft of one that has none. klaue.jpg itself is named by a record
        // and must survive in both rows.
        const QStringList left = {"Wendrix/E1B2C3D4-0000-4000-8000-000000000001.jpg", "Wendrix/klaue.jpg.tmp",
                                  "Wendrix/E1B2C3D4-0000-4000-8000-000000000002.jpg.tmp"};
        app.restart([&] {
            for (const QString &file : left)
                QVERIFY(app.files().write(file, smallPhoto()));
            if (damaged)
                QVERIFY(app.files().write("Wendrix/patients.ewk", "kaputt"));
        });
        if (damaged)
            app.answer("Zugriffsfehler");
        // The hourly check has found the practice's data newer than the device's.
        if (app.alertTitle() == "Synchronisation")
            app.answer("Synchronisation");
        // At this start it is all or nothing: with every file loaded the three are gone, with a
        // damaged one they all stay.
        for (const QString &file : left)
            QCOMPARE(app.files().exists(file), damaged);
        QVERIFY(app.files().exists("Wendrix/klaue.jpg"));

        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        app.restart();
        if (app.alertTitle() == "Synchronisation")
            app.answer("Synchronisation");
        // The set-aside file may still name a photo file, which therefore stays at every later start too.
        for (const QString &file : left)
            QCOMPARE(app.files().exists(file), damaged && file.endsWith(".jpg"));
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()),
                 damaged ? "Hof Berg: Unbekannter Patient, Klauenpflege, 12.34, photo, paid 14.68"
                         : wholeVisit);
        QVERIFY(app.files().exists("Wendrix/klaue.jpg"));
    }

    void strangeThingInADataFilesPlaceIsSetAside_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("pipe") << "pipe";
        // On Linux this special file of the running process has no useful size to go by, so a
        // start that followed the link would keep on reading.
        QTest::newRow("link to a file that never ends") << "/proc/self/pagemap";
        QTest::newRow("link to another data file") << "Wendrix/customers.ewk";
        QTest::newRow("dangling link") << "/gone/patients.ewk";
        QTest::newRow("sparse file of 2 GiB") << "huge";
        QTest::newRow("1 MiB of 2,000 patients who refer to one name of a million letters") << "references";
    }

    /// Whatever stands at a data file's name that is no file of its own within the cap is set aside like a
    /// damaged file, and named: the start neither waits for it, nor reads where a link leads, nor reads
    /// gigabytes.
    void strangeThingInADataFilesPlaceIsSetAside()
    {
        QFETCH(QString, planted);
        // The outer process merely starts a child and returns. In the child inChild() is true, so
        // the same test runs on from here, and the peak of its memory is checked at the end
        // without the other tests' share in it.
        if (planted == "references" && !MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        const QString file = "Wendrix/patients.ewk";
        AppDriver app;
        recordVisit(app);
        app.restart([&] {
            const QString path = app.files().absolutePath(file);
            if (planted == "references") {
                // What the search would fold 2,000 times.
                const QString name(amf::largestText, u'B');
                // The 2,000 patients share one name of exactly the permitted length. The bound on
                // the encoded size shows that the name was written once and referred to
                // afterwards; written out each time, it would take 2,000 times the cap. The file
                // is small, but what it unfolds to is not.
                Records<PatientVO> patients;
                for (int key = 1; key <= 2000; ++key) {
                    patients.push_back(std::make_shared<PatientVO>());
                    patients.back()->patientId = key;
                    patients.back()->name = name;
                }
                const QByteArray bytes = amf::encode(patients, amf::Texts::AsGiven);
                QCOMPARE_LT(bytes.size(), 2 * amf::largestText);
                QVERIFY(app.files().write(file, bytes));
                return;
            }
            if (planted == "huge") {
                // The patients themselves, then zeros that take no room on the disk.
                QVERIFY(QFile(path).resize(qint64(2) << 30));
                return;
            }
            QVERIFY(app.files().remove(file));
            if (planted == "pipe") {
                // Opening a pipe for reading normally blocks until somebody opens it for writing.
                // Nobody does here, so a start that simply opened the file would hang.
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            } else {
                // The row's value is also the link's target: with a leading slash it is taken as
                // it stands, otherwise it is a file in the app's own storage.
                const QString target = planted.startsWith('/') ? planted : app.files().absolutePath(planted);
                QVERIFY(QFile::link(target, path));
            }
        });
        QVERIFY2(app.alertText().contains("beschädigt"), qPrintable(app.alertText()));
        QCOMPARE(app.model().alert.current()->details, "Beiseitegelegt: " + file);
        app.answer("Zugriffsfehler");
        const QString visit = "Hof Berg: Unbekannter Patient, Klauenpflege, 12.34, photo, paid 14.68";
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()), visit);
        const QFileInfo aside(app.files().absolutePath(file + ".damaged-1"));
        // QFileInfo::exists() follows links and is false for a dangling one, so isSymLink() has to
        // be asked as well. A slash occurs only in the three rows that plant a link, which makes
        // it the sign for them in the next check; the link itself must have been moved, not its
        // target.
        QVERIFY(aside.exists() || aside.isSymLink());
        QCOMPARE(aside.isSymLink(), planted.contains('/'));
        const auto sizes = listSizes(app.model());
        const auto patients = app.model().patients.source().size();

        app.restart();
        QVERIFY(app.alertTitle() != "Zugriffsfehler");
        const QFileInfo stored(app.files().absolutePath(file));
        // The synchronisation has written a regular file at the name again. isFile() alone would
        // also be true for a link that leads to a file.
        QVERIFY(stored.isFile() && !stored.isSymLink());
        QCOMPARE(listSizes(app.model()), sizes);
        QCOMPARE(app.model().patients.source().size(), patients);
        // The device's own uploads, which its synchronisation brought back, are no news.
        QVERIFY(app.alertTitle() != "Synchronisation");
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()), visit);
        QCOMPARE(app.model().patients.source().size(), patients);
        // The second start found nothing to object to: a further odd file would have been set
        // aside under the next number.
        QVERIFY(!QFileInfo::exists(app.files().absolutePath(file + ".damaged-2")));
        if (planted == "references")
            MemoryLimit::checkPeak();
    }

    void photoIsSentOnlyIfItIsOne_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("why");
        // Links, folders and oversized files share one explanation, as they are refused before
        // their content is judged. The other rows are refused for what the content is.
        const QString unreadable = "klaue.jpg: keine Datei, eine Verknüpfung oder größer als 16 MiB";
        QTest::newRow("empty, as a camera that ended mid-write leaves it") << "empty"
                                                                           << "klaue.jpg: leere Datei";
        QTest::newRow("no JPEG") << "text"
                                 << "klaue.jpg: kein JPEG-Bild";
        QTest::newRow("JPEG cut off in its picture data") << "cut"
                                                          << "klaue.jpg: unvollständig, das Bild bricht ab";
        QTest::newRow("JPEG cut off, an end marker added") << "cut, end marker added"
                                                           << "klaue.jpg: unvollständig, das Bild bricht ab";
        QTest::newRow("1 GiB") << "huge" << unreadable;
        QTest::newRow("link to a photo outside") << "link" << unreadable;
        QTest::newRow("dangling link") << "dangling link" << unreadable;
        QTest::newRow("folder") << "folder" << unreadable;
    }

    /// A photo's file that a link has replaced, that is empty or has grown beyond a photo, or is none, is
    /// not sent. The run goes on past it and brings the practice's news, photos included; the photo waits on
    /// the device, is named so that the user can find it, and goes once its file is one again.
    void photoIsSentOnlyIfItIsOne()
    {
        QFETCH(QString, planted);
        QFETCH(QString, why);
        const QString file = "Wendrix/klaue.jpg";
        const QTemporaryDir elsewhere;
        AppDriver app;
        recordVisit(app);
        const QString path = app.files().absolutePath(file);
        QVERIFY(plantAtPhotosName(app, planted, elsewhere));

        const QString notSent = "Hof Berg: Bella, Klauenpflege, 12.34, paid 14.68";
        const QString named = "- Bild \"Klaue hinten links\" der Behandlung \"Klauenpflege\" vom "
            + WendrixUtils::formatDate(app.device().clock.now()) + ", Datei klaue.jpg";
        Practice &practice = app.server().practice();
        // The second round follows a restart, so it shows that the held-back photo is still known,
        // still refused and named again, and that the practice's news still gets through. The keys
        // 9000 and 9001 and the names neu-0 and neu-1 keep the rounds apart.
        for (int run = 0; run < 2; ++run) {
            // The practice has taken a photo meanwhile, which the run brings all the same.
            const QString news = QString("neu-%1").arg(run);
            // The first treatment belongs to what the practice held before the visit, so the new
            // photo does not turn up in the visit's text below.
            const auto treatment = practice.treatments.front();
            const auto photo = practice.treatmentImages.emplace_back(std::make_shared<TreatmentImageVO>());
            photo->imageId = 9000 + run;
            photo->treatmentId = treatment->treatmentId;
            photo->uuid = news;
            practice.photoFiles.insert(news + ".jpg", smallPhoto());
            app.server().touch(*photo);

            app.synchronize();
            QCOMPARE(app.alertTitle(), "Bilder nicht gesendet");
            QVERIFY2(app.alertText().contains(named), qPrintable(app.alertText()));
            QCOMPARE(app.model().alert.current()->details, why);
            app.answer("Bilder nicht gesendet");
            QCOMPARE(app.alertTitle(), QString());
            QVERIFY2(!app.text("synchronizeView/txtInfo").endsWith("Erfolgreich."),
                     qPrintable(app.text("synchronizeView/txtInfo")));
            // Neither "photo" nor "no file" may appear: the record is held back together with its
            // picture, so the practice gets no entry that lacks its file.
            QCOMPARE(visitOnServer(practice), notSent);
            QVERIFY(!practice.photoFiles.contains("klaue.jpg"));
            QCOMPARE(app.files().read("Wendrix/" + news + ".jpg"), smallPhoto());
            const auto klaue = [&] {
                const auto &photos = app.model().treatmentImages.source();
                return *std::find_if(photos.begin(), photos.end(),
                                     [](const auto &photo) { return photo->uuid == "klaue"; });
            };
            // Still marked as changed and with a key below NO_KEY, as the temporary ones are: the
            // server has given the photo no key, and a later run will try it again. The lambda
            // looks the record up each time, because the restart in between loads the lists anew.
            QVERIFY(klaue()->changed && klaue()->imageId < NO_KEY);
            app.restart();
            if (app.alertTitle() == "Synchronisation")
                app.answer("Synchronisation");
            QVERIFY(klaue()->changed && klaue()->imageId < NO_KEY);
        }

        if (planted == "folder")
            QVERIFY(QDir(path).removeRecursively());
        // A folder with contents has to be removed by the line above first. remove() then finds
        // nothing and must still report success; in the other rows it takes away the link or the
        // file, so that write() does not go through a link.
        QVERIFY(app.files().remove(file) && app.files().write(file, smallPhoto()));
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(practice), wholeVisit);
        QCOMPARE(practice.photoFiles.value("klaue.jpg"), smallPhoto());
    }

    void heldBackPhotoIsDeletedInItsViewer_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("no JPEG") << "text" << true;
        QTest::newRow("JPEG cut off") << "cut" << true;
        QTest::newRow("link to a photo outside") << "link" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("photo that the server holds") << "" << false;
    }

    /// A photo that cannot be sent is deleted in the viewer of its treatment's photos, with whatever stands
    /// at its name and without following it; then the synchronisation succeeds again. A photo that the
    /// server holds is not deleted there.
    void heldBackPhotoIsDeletedInItsViewer()
    {
        QFETCH(QString, planted);
        QFETCH(bool, deletable);
        const QString file = "Wendrix/klaue.jpg";
        const QTemporaryDir elsewhere;
        AppDriver app;
        recordVisit(app);
        const QString path = app.files().absolutePath(file);
        // The last row plants nothing, so its photo is sent by the synchronisation below and is
        // then one that the server holds.
        if (!planted.isEmpty())
            QVERIFY(plantAtPhotosName(app, planted, elsewhere));
        app.synchronize();
        if (deletable) {
            QVERIFY(
                app.alertText().contains("öffnen \"Kamera\", tippen das Bild an und dann auf \"Löschen\""));
            app.answer("Bilder nicht gesendet");
        }

        const auto photos = [&] {
            QStringList uuids;
            for (const auto &photo : app.model().treatmentImages.source())
                uuids << photo->uuid;
            return uuids;
        };
        // Takes the way that the alert describes to the user. The alert about a picture that
        // cannot be shown is answered if it comes, which depends on what stands at the photo's
        // name.
        const auto openPhoto = [&] {
            app.navigate("btnCustomer");
            app.tapRow("liCustomers", "Hof Berg");
            app.navigate("btnTreatment");
            app.navigate("cameraButton");
            app.tapRow("liImages", "Klaue hinten links");
            if (app.alertTitle() == "Bildfehler")
                app.answer("Bildfehler");
        };
        openPhoto();
        QCOMPARE(app.isShown("thumbnailDialog/btnDelete"), deletable);
        if (!deletable) {
            // Nor does the viewer delete it when asked past its button.
            auto *viewer = app.property("thumbnailDialog", "dialog").value<QObject *>();
            QVERIFY(viewer && QMetaObject::invokeMethod(viewer, "deletePhoto"));
            QCOMPARE(app.alertTitle(), QString());
            app.tap("thumbnailDialog/btnClose");
            QVERIFY(photos().contains("klaue"));
            QCOMPARE(app.files().read(file), smallPhoto());
            return;
        }

        app.tap("thumbnailDialog/btnDelete");
        QCOMPARE(app.alertTitle(), "Bild löschen?");
        QVERIFY2(app.alertText().contains("Bild \"Klaue hinten links\" der Behandlung \"Klauenpflege\""),
                 qPrintable(app.alertText()));
        // Cancelling first shows that asking alone changes nothing: the viewer is still open and
        // the file is still there. Only the second round confirms.
        app.answer("Bild löschen?", "btnCancel");
        QVERIFY(app.isShown("thumbnailDialog") && app.files().exists(file));
        app.tap("thumbnailDialog/btnDelete");
        app.answer("Bild löschen?", "btnConfirmRed");
        QVERIFY(!app.isShown("thumbnailDialog"));
        QVERIFY(!app.texts("liImages").contains("Klaue hinten links"));
        QVERIFY(!app.files().exists(file));
        // The link is gone, but the photo it led to is untouched. A folder is moved aside with its
        // contents and not deleted, since it may hold things that are not the app's.
        if (planted == "link")
            QCOMPARE(DiskFileStorage(elsewhere.path()).read("private.jpg"), smallPhoto());
        if (planted == "folder")
            QVERIFY(QDir(path + ".damaged-1/DCIM").exists());

        app.restart();
        if (app.alertTitle() == "Synchronisation")
            app.answer("Synchronisation");
        QVERIFY(!photos().contains("klaue"));
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()), "Hof Berg: Bella, Klauenpflege, 12.34, paid 14.68");
    }

    /// The network goes while a photo's file is on its way, and the practice holds the record without the
    /// file. The user deletes the photo in its viewer: it leaves the practice too, and no later download
    /// brings it back, as a photo or as a record without its file.
    void photoWhoseFileWasCutOffLeavesThePracticeWithItsDeletion()
    {
        AppDriver app;
        recordVisit(app);
        Practice &practice = app.server().practice();
        // The connection closes once, at the upload of the file. The record has gone ahead of it,
        // which is why the practice shows "no file" and the device has to remember that the photo
        // is unfinished.
        app.server().script().once(PracticeServer::photoUpload, Reaction::close());
        app.synchronize();
        app.answer("Synchronisationsfehler");
        QCOMPARE(visitOnServer(practice), "Hof Berg: Bella, Klauenpflege, 12.34, no file, paid 14.68");

        const auto restart = [&] {
            app.restart();
            if (app.alertTitle() == "Synchronisation")
                app.answer("Synchronisation");
        };
        restart();
        app.navigate("btnCustomer");
        app.tapRow("liCustomers", "Hof Berg");
        app.navigate("btnTreatment");
        app.navigate("cameraButton");
        app.tapRow("liImages", "Klaue hinten links");
        app.tap("thumbnailDialog/btnDelete");
        app.answer("Bild löschen?", "btnConfirmRed");
        QVERIFY(!app.isShown("thumbnailDialog"));

        const auto photosOnDevice = [&] {
            return std::ranges::count(app.model().treatmentImages.source(), "klaue", &TreatmentImageVO::uuid);
        };
        // The first round carries the deletion to the practice, whose record stays there marked as
        // deleted. The second, after another restart, shows that a further download does not bring
        // the photo back.
        for (int run = 0; run < 2; ++run) {
            restart();
            QVERIFY2(synchronizes(app), qPrintable(app.alertTitle() + ": " + app.alertText()));
            QCOMPARE(visitOnServer(practice),
                     "Hof Berg: Bella, Klauenpflege, 12.34, photo deleted, paid 14.68");
            QCOMPARE(photosOnDevice(), 0);
            QVERIFY(!app.files().exists("Wendrix/klaue.jpg"));
        }
        restart();
        QCOMPARE(photosOnDevice(), 0);
    }

    void oddThingAtAHeldPhotosNameIsSetAside_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a picture outside") << "link";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("file of 1 GiB") << "huge";
        QTest::newRow("empty file") << "empty";
    }

    /// Whatever stands at the name of a photo that the practice holds and is no photo file of its own is
    /// set aside as at a data file's name, and the photo is fetched anew when the practice changes it.
    void oddThingAtAHeldPhotosNameIsSetAside()
    {
        QFETCH(QString, planted);
        const QTemporaryDir elsewhere;
        AppDriver app;
        Practice &practice = app.server().practice();
        // Looks for a photo whose file lies both at the practice and on the device. Without one
        // the test would have nothing to replace, so the search must not reach the end.
        const auto held = std::find_if(practice.treatmentImages.begin(), practice.treatmentImages.end(),
                                       [&](const auto &photo) {
                                           return practice.photoFiles.contains(photo->fileName())
                                               && app.files().exists("Wendrix/" + photo->fileName());
                                       });
        QVERIFY(held != practice.treatmentImages.end());
        const QString file = "Wendrix/" + (*held)->fileName();
        const QByteArray onServer = practice.photoFiles.value((*held)->fileName());
        QCOMPARE(app.files().read(file), onServer);

        app.restart([&] {
            const QString path = app.files().absolutePath(file);
            if (planted == "huge" || planted == "empty") {
                // Resizing leaves the file in place: it grows to 1 GiB with the photo at its
                // front, or shrinks to nothing. The other rows need the name to be free, so they
                // remove the file first.
                QVERIFY(QFile(path).resize(planted == "huge" ? qint64(1) << 30 : 0));
                return;
            }
            QVERIFY(app.files().remove(file));
            if (planted == "link") {
                QVERIFY(DiskFileStorage(elsewhere.path()).write("private.jpg", smallPhoto()));
                QVERIFY(QFile::link(elsewhere.filePath("private.jpg"), path));
            } else if (planted == "dangling link") {
                QVERIFY(QFile::link(elsewhere.filePath("gone.jpg"), path));
            } else if (planted == "folder") {
                QVERIFY(QDir().mkpath(path + "/DCIM"));
            } else {
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            }
        });
        (*held)->description = "Nachschau";
        // Marks the photo as changed at the practice, so that the next synchronisation fetches it
        // again and writes to the name where the odd thing stands.
        app.server().touch(**held);
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));

        const auto isPhotoFile = [&] {
            const QFileInfo stored(app.files().absolutePath(file));
            // The link is ruled out explicitly, as isFile() and read() could both be content with
            // a link that leads to an equal picture.
            return stored.isFile() && !stored.isSymLink() && app.files().read(file) == onServer;
        };
        QVERIFY(isPhotoFile());
        const QFileInfo aside(app.files().absolutePath(file + ".damaged-1"));
        QVERIFY(aside.exists() || aside.isSymLink());
        QCOMPARE(aside.isSymLink(), planted.contains("link"));
        if (planted == "link")
            QCOMPARE(DiskFileStorage(elsewhere.path()).read("private.jpg"), smallPhoto());
        app.restart();
        QVERIFY(isPhotoFile());
        QVERIFY(!QFileInfo::exists(app.files().absolutePath(file + ".damaged-2")));
    }

    void serverThatHoldsARequestCanBeLeft_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("server time") << "getSynchronizeDate";
        QTest::newRow("a record") << "synchronize";
        QTest::newRow("a photo's file") << PracticeServer::photoUpload;
        QTest::newRow("a step of the download") << "getTreatments";
        QTest::newRow("a photo of the practice") << PracticeServer::photoDownload;
    }

    /// The network stays, but the server takes a request and never answers. The overlay offers after a
    /// while to stop waiting; that gives the run up, and the next tap on "Synchronisieren" completes it.
    void serverThatHoldsARequestCanBeLeft()
    {
        QFETCH(QString, held);
        AppDriver app;
        recordVisit(app);
        Practice &practice = app.server().practice();
        // A photo's download can be held only if there is one to fetch, so this row adds a photo
        // at the practice. It belongs to an older treatment and stays out of the visit's text.
        if (held == PracticeServer::photoDownload) {
            const auto photo = practice.treatmentImages.emplace_back(std::make_shared<TreatmentImageVO>());
            photo->imageId = 9000;
            photo->treatmentId = practice.treatments.front()->treatmentId;
            photo->uuid = "neu";
            practice.photoFiles.insert("neu.jpg", smallPhoto());
            app.server().touch(*photo);
        }
        app.server().script().once(held, Reaction::silence());
        app.navigate("btnSynchronize");
        app.tap("synchronizeView/btnSynchronize");
        // The qualified name calls the base class's tap() and bypasses any of AppDriver's own,
        // since the request that starts here gets no answer to wait for.
        app.WindowDriver::tap("alert/btnConfirm");
        // As pass() does, but without waiting for the answer that never comes.
        const auto hold = [&](std::chrono::milliseconds span) {
            // Moves the device's clock by 100 ms per step and lets the event loop run for about 2
            // ms each time. Ten seconds on the device are 100 steps and take some 0.2 s in the
            // test.
            for (; span > std::chrono::milliseconds(0); span -= std::chrono::milliseconds(100)) {
                QTest::qWait(2);
                app.device().clock.advance(std::chrono::milliseconds(100));
            }
        };
        hold(std::chrono::seconds(10));
        QVERIFY(app.model().busy.isBusy());
        QVERIFY(!app.isShown("btnGiveUp"));
        // The button must be absent after 10 s and present after 35 s on the device's clock, so
        // the limit may lie anywhere between the two without breaking this test.
        hold(std::chrono::seconds(25));
        QVERIFY(app.model().busy.isBusy());
        QVERIFY(app.isShown("btnGiveUp"));
        app.screenshot("busy-give-up");

        app.tap("btnGiveUp");
        QVERIFY(!app.model().busy.isBusy());
        QCOMPARE(app.alertTitle(), QString());
        // The silence was set for one request, so this run is answered. The comparison below also
        // shows that a record that had already arrived when the wait was given up is not entered
        // twice.
        QVERIFY2(synchronizes(app), qPrintable(app.alertTitle() + ": " + app.alertText()));
        QCOMPARE(visitOnServer(practice), wholeVisit);
        if (held == PracticeServer::photoDownload)
            QCOMPARE(app.files().read("Wendrix/neu.jpg"), smallPhoto());
    }

    void rubbishFromTheServerChangesNothing()
    {
        // The length is given because the bytes contain zeros: without it QByteArray would stop at
        // the first one and the answer would be empty.
        const Reaction noise = Reaction::page(200, QByteArray("\x00\x03\x00\x00\x00\x01\xFF\xFF", 8));
        const Reaction portal = Reaction::page(200, "<html>Willkommen im Gästenetz</html>");
        const Reaction text = Reaction::result(QString("Wartung"));
        const Reaction numbers = Reaction::result(amf::Array{1, 2});
        const Reaction otherClass = Reaction::result(Records<CashVO>{std::make_shared<CashVO>()});
        // Operation, answer and the title of the alert expected. For uploads an unreadable or
        // broken-off answer counts as a connection error and a readable one of the wrong kind as a
        // synchronisation error. For the server's time and the downloads both kinds count as
        // connection errors.
        const std::tuple<QString, Reaction, QString> mishaps[] = {
            {"getSynchronizeDate", text, "Verbindungsfehler"},
            {"synchronize", portal, "Verbindungsfehler"},
            {"synchronize", text, "Synchronisationsfehler"},
            {"synchronizeTreatmentAndPositions", numbers, "Synchronisationsfehler"},
            {"synchronizeTreatmentAndPositions", Reaction::cutAnswer(), "Verbindungsfehler"},
            {"synchronize", noise, "Verbindungsfehler"},
            {"getOffice", numbers, "Verbindungsfehler"},
            {"getMedics", otherClass, "Verbindungsfehler"},
            {"getTreatments", noise, "Verbindungsfehler"},
        };

        AppDriver app;
        recordVisit(app);
        const auto sizes = listSizes(app.model());
        // The date must stand still through the failed runs: moved on, it would claim data that
        // the device has not received.
        const Instant lastSynchronization = app.model().configuration->synchronizeDate;
        for (const auto &[operation, reaction, title] : mishaps) {
            app.server().script().once(operation, reaction);
            QVERIFY2(!synchronizes(app), qPrintable(operation));
            app.answer(title);
            QCOMPARE(listSizes(app.model()), sizes);
            QCOMPARE(app.model().configuration->synchronizeDate, lastSynchronization);
        }

        QVERIFY(synchronizes(app));
        // Nine runs have failed by now, some of them after part of the upload. The text still has
        // each part once, so repeating an upload does not double a record.
        QCOMPARE(visitOnServer(app.server().practice()), wholeVisit);
        app.restart();
        QCOMPARE(listSizes(app.model()), sizes);
        WendrixUtils::getSynchronizeData();
        QVERIFY(app.model().synchronizeData.source().empty());
    }
};

// Supplies main() with a GUI application around the test class. The .moc file has to be included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMishapJourneys)
#include "tst_MishapJourneys.moc"
