#include "model/DataFiles.h"
#include "support/AppDriver.h"
#include "support/FullDisk.h"
#include "utils/Items.h"
#include "utils/PendingChanges.h"
#include "vo/ClassNames.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray smallPhoto()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray content;
    QBuffer buffer(&content);
    picture.save(&buffer, "JPEG");
    return content;
}

const QString wholeVisit = "Hof Berg: Bella, Klauenpflege, 12.34, photo, paid 14.68";

template <class T, class Fill>
double make(RecordList<T> &list, Fill fill)
{
    const auto record = std::make_shared<T>();
    record->setTemporaryPrimayKey(WendrixUtils::temporaryPkId());
    record->changed = true;
    fill(*record);
    list.add(record);
    return record->pkId();
}

/// Stores a new customer with a patient, a treatment, a position, a photo and a payment.
void recordVisit(AppDriver &app)
{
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
    });
    make(model.treatmentPositions, [&](TreatmentPositionVO &made) {
        made.treatmentId = treatmentId;
        made.basePrice = 12.34;
    });
    make(model.treatmentImages, [&](TreatmentImageVO &made) {
        made.treatmentId = treatmentId;
        made.uuid = "klaue";
    });
    make(model.cash, [&](CashVO &made) {
        made.customerId = customerId;
        made.amount = 14.68;
    });
    QVERIFY(app.files().write("Wendrix/klaue.jpg", smallPhoto()));
    model.saveAllLocalData();
    app.wait();
}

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
    const CustomerVO &customer = *practice.customers.back();
    QStringList parts;
    forEach(practice.patients, &PatientVO::customerId, customer.customerId,
            [&](const auto &patient) { parts << patient.name; });
    forEach(practice.treatments, &TreatmentVO::customerId, customer.customerId, [&](const auto &treatment) {
        parts << treatment.treatmentType;
        forEach(practice.treatmentPositions, &TreatmentPositionVO::treatmentId, treatment.treatmentId,
                [&](const auto &position) { parts << QString::number(position.basePrice); });
        forEach(practice.treatmentImages, &TreatmentImageVO::treatmentId, treatment.treatmentId,
                [&](const auto &photo) {
                    parts << (practice.photoFiles.contains(photo.fileName()) ? "photo" : "no file");
                });
    });
    forEach(practice.cash, &CashVO::customerId, customer.customerId,
            [&](const auto &booking) { parts << "paid " + QString::number(booking.amount); });
    return customer.name + ": " + parts.join(", ");
}

QList<std::size_t> listSizes(const Model &model)
{
    return {model.customers.source().size(), model.treatments.source().size(),
            model.treatmentPositions.source().size(), model.medics.source().size()};
}

bool synchronizes(AppDriver &app)
{
    app.synchronize();
    return app.text("synchronizeView/txtInfo").endsWith("Erfolgreich.") && !app.isShown("alert");
}

/// The next write of this data file meets a full disk.
/// From now on no data file can be written: each one's draft is a folder that cannot be replaced.
bool breakDisk(AppDriver &app)
{
    for (const DataFileRow &row : DataFiles::table()) {
        if (!QDir().mkpath(app.files().absolutePath(row.path() + ".new/blocked")))
            return false;
    }
    return true;
}

void repairDisk(AppDriver &app)
{
    for (const DataFileRow &row : DataFiles::table())
        QDir(app.files().absolutePath(row.path() + ".new")).removeRecursively();
}

void editCustomersPhone(AppDriver &app, const QString &number)
{
    app.tap("btnEditCustomer");
    app.enter("tiMobile", number);
    app.tap("btnComplete");
}

} // namespace

class TestMishapJourneys : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFileAndTheChange()
    {
        const QString file = "Wendrix/customers.ewk";
        AppDriver app;
        recordVisit(app);
        const auto sizes = listSizes(app.model());
        const auto stored = app.files().read(file);
        app.tapRow("liCustomers", "Brinkhoff");
        const double key = app.model().currentCustomer()->customerId;

        {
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
        QCOMPARE(app.alertTitle(), QString());

        // A later failure is a new one.
        app.navigate("btnCustomer");
        app.tapRow("liCustomers", "Brinkhoff");
        editCustomersPhone(app, "0171 2345");
        app.answer("Zugriffsfehler");
        QCOMPARE(app.alertTitle(), QString());

        repairDisk(app);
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
        row("customers", {}, "Unbekannter Kunde: Bella, Klauenpflege, 12.34, photo, paid 14.68");
        row("patients", {}, "Hof Berg: Unbekannter Patient, Klauenpflege, 12.34, photo, paid 14.68");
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
        const QByteArray damaged = whole.first(whole.size() / 2) + secondHalf;

        app.restart([&] { QVERIFY(app.files().write(file, damaged)); });
        app.screenshot("damaged-" + name);
        QVERIFY2(app.alertText().contains("beschädigt"), qPrintable(app.alertText()));
        app.answer("Zugriffsfehler");
        QCOMPARE(app.files().read(file + ".damaged-1"), damaged);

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
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()), visit);

        app.restart();
        QVERIFY(app.alertTitle() != "Zugriffsfehler");
        QCOMPARE(app.model().customers.source().size(), customers);
        QCOMPARE(app.model().treatments.source().size(), treatments - (name == "treatments"));
    }

    /// A pipe in a data file's place is set aside like a damaged file, and the start does not wait for it.
    void pipeInADataFilesPlaceIsSetAside()
    {
        const QString file = "Wendrix/patients.ewk";
        AppDriver app;
        recordVisit(app);
        app.restart([&] {
            QVERIFY(app.files().remove(file));
            QCOMPARE(::mkfifo(QFile::encodeName(app.files().absolutePath(file)).constData(), 0600), 0);
        });
        QVERIFY2(app.alertText().contains("beschädigt"), qPrintable(app.alertText()));
        app.answer("Zugriffsfehler");
        QVERIFY2(synchronizes(app), qPrintable(app.alertText()));
        QCOMPARE(visitOnServer(app.server().practice()),
                 "Hof Berg: Unbekannter Patient, Klauenpflege, 12.34, photo, paid 14.68");
        const QFileInfo aside(app.files().absolutePath(file + ".damaged-1"));
        QVERIFY(aside.exists() && !aside.isFile());

        app.restart();
        QVERIFY(app.alertTitle() != "Zugriffsfehler");
        QVERIFY(QFileInfo(app.files().absolutePath(file)).isFile());
    }

    void rubbishFromTheServerChangesNothing()
    {
        const Reaction noise = Reaction::page(200, QByteArray("\x00\x03\x00\x00\x00\x01\xFF\xFF", 8));
        const Reaction portal = Reaction::page(200, "<html>Willkommen im Gästenetz</html>");
        const Reaction text = Reaction::result(QString("Wartung"));
        const Reaction numbers = Reaction::result(amf::Array{1, 2});
        const Reaction otherClass = Reaction::result(Records<CashVO>{std::make_shared<CashVO>()});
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
        const Instant lastSynchronization = app.model().configuration->synchronizeDate;
        for (const auto &[operation, reaction, title] : mishaps) {
            app.server().script().once(operation, reaction);
            QVERIFY2(!synchronizes(app), qPrintable(operation));
            app.answer(title);
            QCOMPARE(listSizes(app.model()), sizes);
            QCOMPARE(app.model().configuration->synchronizeDate, lastSynchronization);
        }

        QVERIFY(synchronizes(app));
        QCOMPARE(visitOnServer(app.server().practice()), wholeVisit);
        app.restart();
        QCOMPARE(listSizes(app.model()), sizes);
        WendrixUtils::getSynchronizeData();
        QVERIFY(app.model().synchronizeData.source().empty());
    }
};

QTEST_MAIN(TestMishapJourneys)
#include "tst_MishapJourneys.moc"
