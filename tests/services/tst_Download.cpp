#include "amf/CutTexts.h"
#include "amf/Zlib.h"
#include "model/DeviceBudget.h"
#include "support/HostileAnswers.h"
#include "support/MemoryLimit.h"
#include "support/OddNumbers.h"
#include "support/SyncFixture.h"
#include "utils/Filters.h"
#include "utils/Formats.h"
#include "utils/Items.h"
#include "utils/PhotoFiles.h"
#include "utils/StoredRecords.h"
#include "vo/Keys.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <cstdio> // jpeglib.h wants FILE declared before it.

#include <jpeglib.h>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(Reaction)
Q_DECLARE_METATYPE(WendrixUtils::PhotoForm)

namespace {

/// A baseline JPEG whose components come one after the other, each in a scan of its own, as some
/// cameras and tools write it.
QByteArray jpegInSeparateScans()
{
    QImage picture(160, 120, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x * y) % 256));
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    static const jpeg_scan_info scans[] = {
        {1, {0}, 0, 63, 0, 0},
        {1, {1}, 0, 63, 0, 0},
        {1, {2}, 0, 63, 0, 0},
    };
    info.scan_info = scans;
    info.num_scans = 3;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto *line = const_cast<JSAMPLE *>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray content(reinterpret_cast<const char *>(bytes), qsizetype(size));
    std::free(bytes);
    return content;
}

/// A logged-in device, and a server with one treatment that has the photos "a" and "b".
struct PhotoPractice : SyncFixture
{
    PhotoPractice()
    {
        logIn();
        addOnServer(practice.customers, 1, [](CustomerVO &) {});
        addOnServer(practice.treatments, 1, [](TreatmentVO &treatment) { treatment.customerId = 1; });
        addServerPhoto("a");
        addServerPhoto("b");
    }

    void addServerPhoto(const QString &uuid)
    {
        addOnServer(practice.treatmentImages, double(practice.treatmentImages.size()),
                    [&](TreatmentImageVO &photo) {
                        photo.treatmentId = 1;
                        photo.uuid = uuid;
                    });
        practice.photoFiles.insert(uuid + ".jpg", jpeg());
    }

    QStringList photoFiles() const { return device.files.files.keys().filter(".jpg"); }
    bool isAtRest() const { return !model->busy.isBusy() && !device.device.keptAwake; }
};

} // namespace

/// A record that the device holds on one list, sent again by the practice with a text of the same length:
/// a change, which takes no more room than the record has.
struct Relisted
{
    const char *list;
    void (*put)(SyncFixture &app);    ///< On the server, text "Eins".
    void (*change)(SyncFixture &app); ///< On the server, to "Zwei".
    bool (*isChanged)(SyncFixture &app);
};

template <class T, Records<T> Practice::*onServer, auto onDevice, auto text>
constexpr Relisted relisted(const char *list)
{
    return {
        list,
        [](SyncFixture &app) {
            const auto &record = (app.practice.*onServer).emplace_back(std::make_shared<T>());
            if constexpr (Keys::HasOwnKey<T>)
                (*record).*Keys::ownKeyOf(std::type_identity<T>()) = 900;
            if constexpr (std::is_same_v<T, CountryVO>)
                record->code = "XY";
            // A line of no treatment would leave at the end of the run.
            if constexpr (std::is_same_v<T, TreatmentPositionVO>)
                record->treatmentId =
                    app.addOnServer(app.practice.treatments, 901, [](TreatmentVO &) {})->treatmentId;
            (*record).*text = "Eins";
            if constexpr (requires { record->lastChanged; })
                app.server.touch(*record);
        },
        [](SyncFixture &app) {
            for (const auto &record : app.practice.*onServer) {
                if ((*record).*text == "Eins") {
                    (*record).*text = "Zwei";
                    if constexpr (requires { record->lastChanged; })
                        app.server.touch(*record);
                }
            }
        },
        [](SyncFixture &app) {
            return std::ranges::any_of(((*app.model).*onDevice).source(),
                                       [](const auto &record) { return (*record).*text == "Zwei"; });
        },
    };
}

/// Puts customers of long names on the server, the last one's memo taking what they leave, so that the next
/// download fills the device's budget to its last bytes, or to the bytes that it should `leave`.
void fillBudgetOnServer(SyncFixture &app, std::size_t leave = 0)
{
    // Customers of one long name fill most of the room. The name is one text, which the device reads once for
    // all who follow one another, so that it holds far less than it is charged, and charges its block once:
    // what they take is known on the device, so they go to it first.
    const QString longName(amf::largestText, u'A');
    CustomerVO customer;
    customer.name = longName;
    const std::size_t each = DeviceBudget::chargeOf(customer);
    std::size_t room = DeviceBudget::most - DataFiles::charged(*app.model) - leave;
    int key = 1;
    for (; room >= each + each / 4; room -= each, ++key)
        app.addOnServer(app.practice.customers, key, [&](CustomerVO &onServer) { onServer.name = longName; });
    if (key > 1) {
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
    }
    // The last one's name and memo, of their own, take what they leave, to the byte.
    room = DeviceBudget::most - DataFiles::charged(*app.model) - leave;
    customer.name.resize(std::min(qsizetype(room / (DeviceBudget::perLetter + 4)), amf::largestText));
    while (DeviceBudget::chargeOf(customer) > room)
        customer.name.chop(1);
    QString memo(qsizetype((room - DeviceBudget::chargeOf(customer)) / DeviceBudget::perLetter), u'm');
    // A memo holds a block of its own besides its letters.
    for (customer.memo = memo; DeviceBudget::chargeOf(customer) > room; customer.memo = memo)
        memo.chop(1);
    app.addOnServer(app.practice.customers, key, [&](CustomerVO &onServer) {
        onServer.name = customer.name;
        onServer.memo = customer.memo;
    });
}

struct ShortRecords
{
    const char *list; ///< As the alert names it.
    /// On the server, keys from `first` on; none but what they refer to, before the list is filled.
    void (*put)(SyncFixture &app, int first, int count);
    /// What the last two records on the server are charged as the device reads them one after the other: the
    /// texts that they share are charged to the first.
    std::pair<std::size_t, std::size_t> (*chargesAsRead)(SyncFixture &app);
    std::size_t sizeOfOne; ///< Each one's object.
    std::size_t (*onDevice)(SyncFixture &app);
};

template <class T, Records<T> Practice::*onServer, auto onDevice, auto text>
constexpr ShortRecords shortRecords(const char *list)
{
    return {
        list,
        [](SyncFixture &app, int first, int count) {
            // A line of no treatment would leave at the end of the run.
            if constexpr (std::is_same_v<T, TreatmentPositionVO>) {
                if (count == 0)
                    app.addOnServer(app.practice.treatments, 1, [](TreatmentVO &) {});
            }
            for (int key = first; key < first + count; ++key) {
                app.addOnServer(app.practice.*onServer, key, [&](T &record) {
                    record.*text = QString::number(key).rightJustified(8, u'0');
                    if constexpr (std::is_same_v<T, TreatmentPositionVO>)
                        record.treatmentId = 1;
                });
            }
        },
        [](SyncFixture &app) {
            const Records<T> &served = app.practice.*onServer;
            std::vector<std::size_t> charges;
            const auto read =
                amf::decodeSifted<T>(amf::encode(Records<T>(served.end() - 2, served.end())),
                                     [&](const std::shared_ptr<T> &record, amf::BuiltTexts &built) {
                                         charges.push_back(DeviceBudget::chargeOf(*record, built));
                                         return true;
                                     });
            return read && charges.size() == 2 ? std::pair(charges[0], charges[1])
                                               : std::pair<std::size_t, std::size_t>();
        },
        sizeof(T),
        [](SyncFixture &app) { return ((*app.model).*onDevice).source().size(); },
    };
}

// clang-format off
const ShortRecords shortRecordLists[] = {
    shortRecords<CustomerVO, &Practice::customers, &Model::customers, &CustomerVO::name>("Kunden"),
    shortRecords<PatientVO, &Practice::patients, &Model::patients, &PatientVO::name>("Patienten"),
    shortRecords<TreatmentVO, &Practice::treatments, &Model::treatments, &TreatmentVO::info>("Behandlungen"),
    shortRecords<TreatmentPositionVO, &Practice::treatmentPositions, &Model::treatmentPositions,
                 &TreatmentPositionVO::description>("Behandlungspositionen"),
};

const Relisted relistedRecords[] = {
    relisted<MedicVO, &Practice::medics, &Model::medics, &MedicVO::name>("veterinarians"),
    relisted<CompanyVO, &Practice::companies, &Model::companies, &CompanyVO::name>("holdings"),
    relisted<CountryVO, &Practice::countries, &Model::countries, &CountryVO::country>("countries"),
    relisted<CustomerVO, &Practice::customers, &Model::customers, &CustomerVO::name>("customers"),
    relisted<SpeciesVO, &Practice::species, &Model::species, &SpeciesVO::species>("species"),
    relisted<PatientVO, &Practice::patients, &Model::patients, &PatientVO::name>("patients"),
    relisted<TreatmentVO, &Practice::treatments, &Model::treatments, &TreatmentVO::info>("treatments"),
    relisted<TreatmentPositionVO, &Practice::treatmentPositions, &Model::treatmentPositions,
             &TreatmentPositionVO::description>("positions"),
    relisted<ScheduleTypeVO, &Practice::scheduleTypes, &Model::scheduleTypes, &ScheduleTypeVO::name>("appointment types"),
    relisted<ScheduleVO, &Practice::schedules, &Model::schedules, &ScheduleVO::name>("appointments"),
    relisted<MedicineVO, &Practice::medicine, &Model::medicine, &MedicineVO::name>("articles"),
    relisted<ChargeVO, &Practice::chargeHistory, &Model::chargeHistory, &ChargeVO::identifier>("batches"),
    relisted<ScaleVO, &Practice::scales, &Model::scales, &ScaleVO::name>("service packages"),
    relisted<QSAmountUnitVO, &Practice::qsAmountUnits, &Model::qsAmountUnits, &QSAmountUnitVO::description>("QS amount units"),
    relisted<QSApplicationVO, &Practice::qsApplications, &Model::qsApplications, &QSApplicationVO::description>("QS applications"),
    relisted<QSIndicationVO, &Practice::qsIndications, &Model::qsIndications, &QSIndicationVO::description>("QS indications"),
    relisted<WaitingTimeVO, &Practice::waitingTimes, &Model::waitingTimes, &WaitingTimeVO::description>("withdrawal periods"),
};
// clang-format on

class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void photoDecodesToItsLastLine_data()
    {
        using enum WendrixUtils::PhotoForm;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<WendrixUtils::PhotoForm>("form");
        const QByteArray baseline = SyncFixture::detailedJpeg();
        const QByteArray progressive = SyncFixture::detailedJpeg(true);
        QVERIFY(!baseline.isEmpty() && !progressive.isEmpty());
        // A camera's thumbnail inside its own segment, with an end marker of its own.
        const QByteArray thumbnail = SyncFixture::jpeg();
        QByteArray exif = "\xFF\xE1" + QByteArray(2, 0) + QByteArray("Exif\0\0", 6) + thumbnail;
        exif[2] = char((exif.size() - 2) >> 8);
        exif[3] = char(exif.size() - 2);

        QTest::newRow("baseline") << baseline << Whole;
        QTest::newRow("progressive, in several scans") << progressive << Whole;
        QTest::newRow("optimised") << SyncFixture::detailedJpeg(false, true) << Whole;
        QTest::newRow("with bytes after its end") << baseline + QByteArray(64, 0) << Whole;
        QTest::newRow("with a thumbnail") << baseline.left(2) + exif + baseline.mid(2) << Whole;
        QTest::newRow("with fill bytes before a marker")
            << baseline.left(2) + "\xFF\xFF" + baseline.mid(2) << Whole;
        // What some encoders write: the picture is whole, only the marker after it is missing.
        QTest::newRow("without its end marker") << baseline.chopped(2) << Whole;
        QTest::newRow("progressive, without its end marker") << progressive.chopped(2) << Whole;

        QTest::newRow("cut in its picture data") << baseline.left(baseline.size() / 2) << CutShort;
        QTest::newRow("cut in its last scan") << progressive.left(progressive.size() - 40) << CutShort;
        // A cut that a writer has closed with an end marker: Qt's decoder fills the rest in grey.
        const QByteArray endMarker = "\xFF\xD9";
        QTest::newRow("cut in its picture data, end marker added")
            << baseline.left(baseline.size() / 2) + endMarker << CutShort;
        QTest::newRow("progressive, cut in its last scan, end marker added")
            << progressive.left(progressive.size() - 40) + endMarker << CutShort;
        const qsizetype laterScan = progressive.indexOf("\xFF\xDA", progressive.size() / 2);
        QVERIFY(laterScan > 0);
        QTest::newRow("progressive, its later scans missing, end marker added")
            << progressive.left(laterScan) + endMarker << CutShort;

        const QByteArray separate = jpegInSeparateScans();
        const qsizetype secondScan = separate.indexOf("\xFF\xDA", separate.indexOf("\xFF\xDA") + 2);
        QVERIFY(secondScan > 0);
        QTest::newRow("sequential, a scan for each component") << separate << Whole;
        QTest::newRow("sequential, its later scans missing") << separate.left(secondScan) << CutShort;
        QTest::newRow("sequential, its later scans missing, end marker added")
            << separate.left(secondScan) + endMarker << CutShort;

        // Ones throughout are no code of any Huffman table; the decoder loses its step and runs out of data.
        QByteArray garbled = baseline;
        for (qsizetype at = baseline.size() / 2; at < baseline.size() / 2 + 32; at += 2)
            garbled.replace(at, 2, "\xFF\x00");
        QTest::newRow("garbled picture data") << garbled << CutShort;
        QTest::newRow("progressive, with bytes between two scans")
            << progressive.left(laterScan) + QByteArray(64, 'x') + progressive.mid(laterScan) << Damaged;
        // A few bytes that claim a picture of four billion pixels: refused before anything is allocated.
        QByteArray bomb = SyncFixture::jpeg();
        const qsizetype frame = bomb.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        bomb.replace(frame + 5, 4, QByteArray::fromHex("ff00ff00"));
        QTest::newRow("more pixels than a photo") << bomb << TooManyPixels;
        QTest::newRow("empty") << QByteArray() << Empty;
        QTest::newRow("page of a portal") << QByteArray("<html>") << NoJpeg;
        QTest::newRow("cut in its headers") << baseline.left(40) << NoJpeg;
        QTest::newRow("cut after the thumbnail") << baseline.left(2) + exif + baseline.mid(2, 300) << NoJpeg;
    }

    /// A photo is whole when its picture data decode to the last line, whatever marker follows them or
    /// not: Qt's decoder takes a JPEG that stops short, fills in what is missing in grey and only warns.
    void photoDecodesToItsLastLine()
    {
        QFETCH(QByteArray, content);
        QTEST(WendrixUtils::photoFormOf(content), "form");
        QCOMPARE(WendrixUtils::decodePhoto(content).isNull(),
                 WendrixUtils::photoFormOf(content) != WendrixUtils::PhotoForm::Whole);
    }

    void firstDownloadBringsTheWholePractice()
    {
        SyncFixture app(SyncFixture::Data::Demo);
        app.practice.office->exportPeriod = 0;
        app.logIn();
        QList<bool> overlay;
        connect(&app.model->busy, &BusyState::busyChanged, this, [&](bool busy) { overlay << busy; });

        app.services->uploadRun().synchronizeInitialData(true);
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest("getCustomers");
        QVERIFY(app.device.device.keptAwake);
        QCOMPARE(app.model->busy.infoText(), "Kunden werden aktualisiert");
        const Instant start = app.model->tempSynchronizeDate;
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.successes, 1);
        QCOMPARE(overlay, QList({true, false}));
        QVERIFY(!app.device.device.keptAwake);

        QStringList operations = app.server.receivedOperations();
        QCOMPARE(operations.removeAll(PracticeServer::photoDownload), app.practice.photoFiles.size());
        QCOMPARE(operations.join(' '),
                 "getSynchronizeDate getOffice getMedics getCompanies getCountries getCustomers getSpecies "
                 "getPatients getTreatments getTreatmentPositions getScheduleTypes getSchedules getMedicine "
                 "getChargeHistory getScales getQSAmountUnits getQSApplications getQSIndications "
                 "getWaitingTimes getTreatmentImages");

        app.restart();
        const Model &model = *app.model;
        QCOMPARE(model.configuration->synchronizeDate, start);
        QCOMPARE(model.configuration->synchronizeImageDate, start);
        const auto same = [](const auto &list, const auto &onServer) {
            return !onServer.empty() && list.source().size() == onServer.size();
        };
        const Practice &practice = app.practice;
        QVERIFY(same(model.medics, practice.medics) && same(model.companies, practice.companies));
        QVERIFY(same(model.countries, practice.countries) && same(model.customers, practice.customers));
        QVERIFY(same(model.species, practice.species) && same(model.patients, practice.patients));
        QVERIFY(same(model.treatments, practice.treatments) && same(model.schedules, practice.schedules));
        QVERIFY(same(model.treatmentPositions, practice.treatmentPositions));
        QVERIFY(same(model.scheduleTypes, practice.scheduleTypes) && same(model.medicine, practice.medicine));
        QVERIFY(same(model.chargeHistory, practice.chargeHistory) && same(model.scales, practice.scales));
        QVERIFY(same(model.qsAmountUnits, practice.qsAmountUnits));
        QVERIFY(same(model.qsApplications, practice.qsApplications));
        QVERIFY(same(model.qsIndications, practice.qsIndications));
        QVERIFY(same(model.waitingTimes, practice.waitingTimes));
        for (const auto &photo : model.treatmentImages.source())
            QCOMPARE(app.device.files.files.value("Wendrix/" + photo->fileName()),
                     practice.photoFiles.value(photo->fileName()));
    }

    void photosHaveASinceDateOfTheirOwn()
    {
        PhotoPractice app;
        const auto since = [&](const QString &operation) {
            return app.server.received(operation).last().arguments[1].to<QString>("none");
        };
        app.device.clock.setNow(QDateTime({2025, 7, 1}, {9, 7, 3}));
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.server.received("getTreatmentImages").isEmpty());
        QCOMPARE(since("getCustomers"), "");

        app.model->countries.clear();
        QVERIFY(app.synchronize());
        QCOMPARE(since("getCustomers"), "2025-07-01T09:07:03");
        QCOMPARE(since("getCountries"), "");
        QCOMPARE(since("getTreatmentImages"), "");
        QCOMPARE(app.photoFiles(), QStringList({"Wendrix/a.jpg", "Wendrix/b.jpg"}));
    }

    void changeArrivesAfterAServerTimeAhead_data()
    {
        QTest::addColumn<int>("days"); // How far the server's time of the first run is off; 0 for no date.
        QTest::newRow("a day ahead") << 1;
        QTest::newRow("a year ahead") << 365;
        QTest::newRow("50 years back") << -50 * 365;
        QTest::newRow("no date") << 0;
    }

    // The server's clock was off once. A since-date from then would hide every change, customers and photos
    // alike, until the server's time caught up with it.
    void changeArrivesAfterAServerTimeAhead()
    {
        QFETCH(int, days);
        PhotoPractice app;
        const Instant now = app.device.clock.now();
        if (days != 0)
            app.server.script().once("getSynchronizeDate", Reaction::result(now + days * 24h));
        QVERIFY(app.synchronize());
        if (days == 0) {
            app.model->configuration->synchronizeDate = {};
            app.model->configuration->synchronizeImageDate = {};
            app.model->saveLocalConfiguration();
            app.settle();
        }
        app.restart();

        CustomerVO &customer = *app.practice.customers.front();
        for (const auto &[name, photo] : {std::pair("Hof Neu", "neu"), std::pair("Hof Zwei", "zwei")}) {
            customer.name = name;
            app.server.touch(customer);
            app.addServerPhoto(photo);
            app.device.clock.setNow(app.device.clock.now() + 1h);
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            app.restart();
            QCOMPARE(app.model->customers.find(customer.customerId)->name, name);
            QVERIFY(app.photoFiles().contains("Wendrix/" + QString(photo) + ".jpg"));
            QCOMPARE(app.model->treatmentImages.source().size(), app.practice.treatmentImages.size());
            QVERIFY(app.model->configuration->synchronizeDate <= app.device.clock.now() + 1s);
            QVERIFY(app.model->configuration->synchronizeImageDate <= app.device.clock.now() + 1s);
        }
    }

    void stopKeepsWhatCameAndTheOldDates_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<QString>("alert");
        const QString missing =
            "Verbindungsfehler: Beim Synchronisieren von Arzneien ist ein interner Fehler";
        const QString fault =
            "Verbindungsfehler: Beim Synchronisieren von Artikeln ist ein Fehler aufgetreten.";
        QTest::newRow("null") << Reaction::null() << missing;
        QTest::newRow("no list") << Reaction::result(5) << missing;
        QTest::newRow("fault") << Reaction::fault() << fault;
        QTest::newRow("error page") << Reaction::page(503) << fault;
        QTest::newRow("outdated") << Reaction::fault("9999") << "Veraltete App Version";
    }

    void stopKeepsWhatCameAndTheOldDates()
    {
        QFETCH(Reaction, reaction);
        QFETCH(QString, alert);
        PhotoPractice app;
        app.server.script().once("getMedicine", reaction);
        QVERIFY(!app.synchronize());
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().left(alert.size()), alert);
        QCOMPARE(app.server.receivedOperations().last(), "getMedicine");
        QVERIFY(app.isAtRest());

        app.restart();
        QVERIFY(app.model->treatments.find(1));
        QVERIFY(!app.model->configuration->synchronizeDate.isValid());
    }

    // Every call names the practice by its key, so an odd one ends the run and the practice stays as it was.
    void oddPracticeKeyEndsTheRun()
    {
        PhotoPractice app;
        QVERIFY(app.synchronize());
        const int key = app.model->office->officeId;
        app.server.script().once("getOffice",
                                 Reaction::result(withNumber(*app.practice.office, u"officeId", qQNaN())));
        QVERIFY(!app.synchronize());
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.first().startsWith("Verbindungsfehler: Beim Synchronisieren"),
                 qPrintable(alerts.first()));
        QCOMPARE(app.server.receivedOperations().last(), "getOffice");
        QCOMPARE(app.model->office->officeId, key);
        app.restart();
        QCOMPARE(app.model->office->officeId, key);
    }

    void memoryOfALongAnswerIsGivenBack_data()
    {
        QTest::addColumn<int>("longCustomers");
        QTest::addColumn<int>("givenBack");
        QTest::newRow("short answers") << 0 << 0;
        QTest::newRow("a list's answer of a mebibyte") << 1 << 1;
        QTest::newRow("two of them in one answer") << 2 << 1;
    }

    /// What the reading of a long answer and its merge have freed goes back to the system once the list has
    /// the answer, so that the device holds no heap that a step of the practice's size left behind.
    void memoryOfALongAnswerIsGivenBack()
    {
        QFETCH(int, longCustomers);
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize());
        for (int key = 1; key <= longCustomers; ++key) {
            app.addOnServer(app.practice.customers, key,
                            [](CustomerVO &customer) { customer.name = QString(amf::largestText, u'K'); });
        }
        app.device.device.freedMemoryGivenBack = 0;
        QVERIFY(app.synchronize());
        QTEST(app.device.device.freedMemoryGivenBack, "givenBack");
        QCOMPARE(app.model->customers.source().size(), std::size_t(longCustomers));
    }

    void oversizedAnswerChangesNothing_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<QString>("size");
        // An answer that the app would take but for its length.
        const Reaction tooLarge = Reaction::normal().padded(amf::largestAnswer);
        QTest::newRow("announced") << tooLarge << "Die Antwort des Servers umfasst 128 MiB (134.2";
        QTest::newRow("unannounced") << tooLarge.withoutLength()
                                     << "Die Antwort des Servers umfasst mindestens 128 MiB (134.2";
    }

    void oversizedAnswerChangesNothing()
    {
        QFETCH(Reaction, reaction);
        PhotoPractice app;
        QVERIFY(app.synchronize());
        app.settle();
        TreatmentVO &treatment = *app.practice.treatments[0];
        treatment.info = "Lahmheit hinten links";
        app.server.touch(treatment);
        const auto filesBefore = app.device.files.files;

        app.server.script().once("getTreatments", reaction);
        app.practice.office->exportPeriod = 24;
        QVERIFY(!app.synchronize());
        // It is no matter of reception: the user is told which data, how much, the limit and what the
        // practice can do.
        QFETCH(QString, size);
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        const QString expected =
            "Zu viele Daten: Beim Synchronisieren von Behandlungen ist ein Fehler aufgetreten: " + size;
        QVERIFY2(alerts[0].startsWith(expected), qPrintable(alerts[0]));
        QVERIFY2(alerts[0].contains(" Bytes); angenommen werden höchstens 128 MiB (134.217.728 Bytes). "
                                    "Sie wurde nicht angenommen.\n\nDie Daten der Praxis sind mehr, als das "
                                    "Gerät aufnehmen kann. Die Praxis hält die Behandlungen der letzten 24 "
                                    "Monate für das Gerät bereit (Exportzeitraum). Ein kürzerer "
                                    "Exportzeitraum"),
                 qPrintable(alerts[0]));
        QVERIFY(!alerts[0].contains("Internetverbindung"));
        QVERIFY(app.isAtRest());
        app.settle();
        QCOMPARE(app.device.files.files, filesBefore);

        QVERIFY(app.synchronize());
        app.restart();
        QCOMPARE(app.model->treatments.find(treatment.treatmentId)->info, treatment.info);
    }

    void answerThatHoldsAnEntryForEveryFewBytesIsTooLarge_data()
    {
        using HostileAnswers::Kind;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("what");
        const QString tables =
            "; sie besteht aus so vielen einzelnen Texten und Objekten, dass ihr Lesen mehr "
            "als 48 MiB (50.331.648 Bytes) für deren Verzeichnis bräuchte, angenommen werden "
            "höchstens 48 MiB (50.331.648 Bytes). Sie wurde nicht angenommen.";
        QTest::newRow("tiny distinct texts") << Kind::TinyTexts << tables;
        QTest::newRow("a wide list") << Kind::WideLists << tables;
        QTest::newRow("short texts referred back to")
            << Kind::ReferredTexts
            << "; mit ihren Verweisen steht sie für mehr als 128 MiB (134.217.728 Bytes) an Texten und "
               "Daten, "
               "angenommen werden höchstens 128 MiB (134.217.728 Bytes). Sie wurde nicht angenommen.";
    }

    // The device's lists are full, and the practice's server answers with sound bytes within every limit of
    // an answer that would have the reader keep an entry for every few bytes: the answer is refused for what
    // it is, never as a fault of the network, and the device keeps what it had.
    void answerThatHoldsAnEntryForEveryFewBytesIsTooLarge()
    {
        QFETCH(HostileAnswers::Kind, kind);
        QFETCH(QString, what);
        // Reading the references back again and again takes a sanitized build longer than the fixture waits.
        if (MemoryLimit::sanitized && kind == HostileAnswers::Kind::ReferredTexts)
            QSKIP("Too slow under a sanitizer");
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        fillBudgetOnServer(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        const std::size_t customers = app.model->customers.source().size();

        // The message around the value holds the first class and the first two texts.
        QByteArray answer = HostileAnswers::answer(kind, amf::className<CustomerVO>, "name", 64 << 20, 1, 2);
        app.server.script().once("getCustomers", Reaction::resultBytes(answer));
        answer = {};
        app.device.clock.advance(1h);
        QVERIFY(!app.synchronize(SyncFixture::Photos::No));
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        const QString expected =
            "Zu viele Daten: Beim Synchronisieren von Kunden ist ein Fehler aufgetreten: "
            "Die Antwort des Servers umfasst ";
        QVERIFY2(alerts[0].startsWith(expected), qPrintable(alerts[0]));
        QVERIFY2(
            alerts[0].contains(what + "\n\nDie Daten der Praxis sind mehr, als das Gerät aufnehmen kann."),
            qPrintable(alerts[0]));
        QVERIFY(!alerts[0].contains("Internetverbindung"));
        QCOMPARE(app.model->customers.source().size(), customers);
    }

    // An answer of about 1 MiB in which many customers refer back to one text of a million letters.
    void answerThatReferstoOneLongTextCostsWhatItStandsFor_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<bool>("everyText"); // Name, search name, street and city, or the name alone.
        QTest::addColumn<bool>("taken");
        const int fit = int(amf::largestReferredMemory / (2 * amf::largestText));
        QTest::newRow("50") << 50 << false << true;
        // The list's texts take no more than the reader's references: the last customer is left out.
        QTest::newRow("as many as the reader takes") << fit + 1 << false << true;
        QTest::newRow("in every text, as many as it takes") << fit / 4 << true << true;
        QTest::newRow("one more") << fit + 2 << false << false;
        QTest::newRow("2,000") << 2000 << false << false;
        QTest::newRow("2,000 in every text") << 2000 << true << false;
    }

    void answerThatReferstoOneLongTextCostsWhatItStandsFor()
    {
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        QFETCH(int, customers);
        QFETCH(bool, everyText);
        QFETCH(bool, taken);
        const int fit = int(amf::largestReferredMemory / (2 * amf::largestText));
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize());
        const QString longest(amf::largestText, u'K');
        for (int key = 1; key <= customers; ++key) {
            app.addOnServer(app.practice.customers, key, [&](CustomerVO &customer) {
                customer.name = longest;
                if (everyText)
                    customer.searchName = customer.street = customer.city = longest;
            });
        }
        // Each patient keeps a copy of its owner's address, more often than the reader would take the whole
        // text by reference: the copy is cut short, so that the patients file holds it by reference.
        for (int key = 1; key <= fit + 6; ++key)
            app.addOnServer(app.practice.patients, key, [](PatientVO &patient) { patient.customerId = 1; });

        CustomerVO sample;
        sample.name = longest;
        if (everyText)
            sample.searchName = sample.street = sample.city = longest;
        const std::size_t room = DeviceBudget::most - DataFiles::charged(*app.model);
        const int kept = std::min(customers, int(room / DeviceBudget::chargeOf(sample)));
        QCOMPARE(app.synchronize(), taken);
        if (taken) {
            QString leftOut;
            for (int key = kept + 1; key <= customers; ++key)
                leftOut += QString("%1Beim Synchronisieren von Kunden: customerId %2, neu")
                               .arg(leftOut.isEmpty() ? "" : "\n")
                               .arg(key);
            QCOMPARE(app.model->alert.current() ? app.model->alert.current()->details : QString(), leftOut);
            const QStringList alerts = app.takeAlerts();
            QCOMPARE(alerts.size(), kept < customers ? 1 : 0);
            if (kept < customers)
                QVERIFY2(
                    alerts[0].startsWith(QString("Zu viele Daten: Beim Synchronisieren von Kunden wurden %1 "
                                                 "Datensätze nicht übernommen: mit ihnen belegten die "
                                                 "Daten auf dem Gerät mindestens ")
                                             .arg(customers - kept)),
                    qPrintable(alerts[0]));
            QCOMPARE(app.model->customers.source().size(), std::size_t(kept));
            WendrixUtils::setCustomerAddress(*app.model->customers.find(1));
            for (const auto &patient : app.model->patients.source())
                QCOMPARE(patient->customerAddress, QString(1 << 10, u'K'));
            app.model->customers.setFilter(WendrixUtils::filterCustomers("kkk"));
            app.model->customers.refresh();
            QCOMPARE(app.model->customers.view().size(), std::size_t(kept));
        } else {
            const Alert::Entry *alert = app.model->alert.current();
            QVERIFY(alert);
            QVERIFY2(alert->text.contains(
                         "mit ihren Verweisen steht sie für mehr als 128 MiB (134.217.728 Bytes)"),
                     qPrintable(alert->text));
            QCOMPARE(app.takeAlertTitles(), QStringList{"Zu viele Daten"});
            QVERIFY(app.model->customers.source().empty());
        }
        app.settle();
        app.restart();
        QCOMPARE(app.model->customers.source().size(), std::size_t(taken ? kept : 0));
        QCOMPARE(app.model->patients.source().size(), std::size_t(taken ? fit + 6 : 0));
        QCOMPARE(app.model->alert.current(), nullptr);
        MemoryLimit::checkPeak();
    }

    void changeOfAStoredRecordFitsWhereItsRecordDoes_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(relistedRecords)); ++row)
            QTest::newRow(relistedRecords[row].list) << row;
    }

    // The device's lists are full to the last bytes; the practice changes a record of one list, and the
    // change takes the room of the record that it replaces, whatever kind of key the list has.
    void changeOfAStoredRecordFitsWhereItsRecordDoes()
    {
        QFETCH(int, row);
        const Relisted &relisted = relistedRecords[row];
        SyncFixture app;
        app.logIn();
        relisted.put(app);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());

        fillBudgetOnServer(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        // Less than a text of four letters takes.
        QCOMPARE_LT(DeviceBudget::most - DataFiles::charged(*app.model),
                    4 * DeviceBudget::perLetter + DeviceBudget::blockBeyondLetters(4));

        relisted.change(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(relisted.isChanged(app));
    }

    void manyShortRecordsAreChargedWhatTheyTake_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(shortRecordLists)); ++row)
            QTest::newRow(shortRecordLists[row].list) << row;
    }

    // The device's lists are full but for a megabyte, and the practice sends ten thousand records of a few
    // letters each: their texts would fit, the records do not. What passes the budget is left out and named.
    void manyShortRecordsAreChargedWhatTheyTake()
    {
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        QFETCH(int, row);
        const ShortRecords &kind = shortRecordLists[row];
        SyncFixture app;
        app.logIn();
        kind.put(app, 0, 0);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        fillBudgetOnServer(app, std::size_t(1) << 20);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        const std::size_t before = kind.onDevice(app);
        const std::size_t room = DeviceBudget::most - DataFiles::charged(*app.model);

        constexpr int sent = 10'000;
        kind.put(app, 10'000, sent);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        const std::size_t kept = kind.onDevice(app) - before;
        const auto [first, next] = kind.chargesAsRead(app);
        QVERIFY(first >= next && next > 0);
        QCOMPARE(kept, 1 + (room - first) / next);
        QCOMPARE_LE(kept * kind.sizeOfOne, room);
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(
            alerts[0].startsWith(QString("Zu viele Daten: Beim Synchronisieren von %1 wurden %2 Datensätze "
                                         "nicht übernommen")
                                     .arg(kind.list)
                                     .arg(sent - int(kept))),
            qPrintable(alerts[0].left(300)));
        QCOMPARE_LE(DataFiles::charged(*app.model), DeviceBudget::most);
        MemoryLimit::checkPeak();
    }

    // A deletion further on in the answer makes the room that a new record before it needs.
    void deletionMakesRoomForTheRecordsBeforeIt()
    {
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        fillBudgetOnServer(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());

        // The last customer of the fill holds texts of its own, whose blocks its deletion gives back.
        Records<CustomerVO> &customers = app.practice.customers;
        const auto gone = customers.back();
        gone->deleted = true;
        app.server.touch(*gone);
        const auto newcomer = std::make_shared<CustomerVO>();
        newcomer->customerId = 5000;
        newcomer->name = u'N' + gone->name.mid(1);
        newcomer->memo = gone->memo;
        app.server.touch(*newcomer);
        customers.insert(customers.begin(), newcomer);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.model->customers.find(5000));
        QVERIFY(!app.model->customers.find(gone->customerId));
    }

    // The practice's server names one deletion a thousand times, then new customers that would fill the room
    // of a thousand deletions: the deletion makes room once, and the lists stay within the budget.
    void recordNamedAgainMakesRoomOnce()
    {
        SyncFixture app;
        app.logIn();
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        fillBudgetOnServer(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());

        auto deletion = std::make_shared<CustomerVO>();
        deletion->customerId = app.practice.customers.back()->customerId;
        deletion->deleted = true;
        Records<CustomerVO> answer(1000, deletion);
        for (int key = 100'000; key < 100'200; ++key) {
            answer.push_back(std::make_shared<CustomerVO>());
            answer.back()->customerId = key;
            answer.back()->name = QString::number(key).leftJustified(50'000, u'n');
        }
        app.server.script().once("getCustomers", Reaction::result(answer));
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE_LE(DataFiles::charged(*app.model), DeviceBudget::most);
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts[0].startsWith("Zu viele Daten: Beim Synchronisieren von Kunden wurden "),
                 qPrintable(alerts[0]));
        QVERIFY(!app.model->customers.find(deletion->customerId));
    }

    // A treatment that lacks a line that had no room is one bill, which the device neither sums anew nor
    // books from the lines it has; the line comes once there is room, though the dates have moved on past it.
    void whatHadNoRoomComesOnceThereIsRoom_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("a new line of a stored treatment") << "new line";
        QTest::newRow("a change of a stored line") << "changed line";
    }
    void whatHadNoRoomComesOnceThereIsRoom()
    {
        QFETCH(QString, left);
        SyncFixture app;
        app.logIn();
        constexpr double farm = 9001, cow = 9002, treatment = 70, line = 71, newLine = 72;
        app.addOnServer(app.practice.customers, farm,
                        [](CustomerVO &customer) { customer.name = "Hof Berg"; });
        app.addOnServer(app.practice.patients, cow, [](PatientVO &patient) {
            patient.customerId = farm;
            patient.name = "Berta";
        });
        app.addOnServer(app.practice.treatments, treatment, [](TreatmentVO &bill) {
            bill.customerId = farm;
            bill.patientId = cow;
        });
        const auto stored =
            app.addOnServer(app.practice.treatmentPositions, line, [](TreatmentPositionVO &pos) {
                pos.treatmentId = treatment;
                pos.name = "Untersuchung";
            });
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        fillBudgetOnServer(app);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());

        if (left == "new line") {
            app.addOnServer(app.practice.treatmentPositions, newLine, [](TreatmentPositionVO &pos) {
                pos.treatmentId = treatment;
                pos.name = "Impfung";
            });
        } else {
            stored->description = "Nachuntersuchung in zwei Wochen";
            app.server.touch(*stored);
        }
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts[0].startsWith("Zu viele Daten: "), qPrintable(alerts[0].left(300)));
        QVERIFY2(alerts[0].contains("Behandlungen, von denen nicht alle Positionen übernommen wurden, lassen "
                                    "sich ebenso erst wieder bearbeiten oder abrechnen"),
                 qPrintable(alerts[0]));

        const auto billHeld = [&] {
            const auto onDevice = app.model->treatments.find(treatment);
            const QString ofBill = WendrixUtils::ChangedRecords().addWithDependants(*onDevice).why();
            const QString ofLine =
                WendrixUtils::ChangedRecords().add(app.model->treatmentPositions.find(line)).why();
            return !ofBill.isEmpty() && !ofLine.isEmpty();
        };
        for (int start = 0; start < 2; ++start) {
            QVERIFY(billHeld());
            app.settle();
            app.restart();
        }

        // The practice deletes a farm of long names: there is room now, and nothing was touched again.
        const auto filler = std::ranges::find_if(
            app.practice.customers, [](const auto &customer) { return customer->customerId == 1; });
        (*filler)->deleted = true;
        app.server.touch(**filler);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        if (left == "new line")
            QVERIFY(app.model->treatmentPositions.find(newLine));
        else
            QCOMPARE(app.model->treatmentPositions.find(line)->description,
                     "Nachuntersuchung in zwei Wochen");
        QVERIFY(!billHeld());
        // Once all has come, the lists are fetched from their dates again.
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.model->keyValues.value("heldBackChanges").toStringList(), QStringList());
    }

    // The practice writes a long memo on a farm while the device's lists are full: the change is left out,
    // and the device's older copy must not overwrite it, across a restart, until a download takes it.
    void changeLeftOutIsNotOverwrittenByAnEdit()
    {
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        SyncFixture app;
        app.logIn();
        constexpr double farm = 4711;
        const auto onServer = app.addOnServer(app.practice.customers, farm, [](CustomerVO &customer) {
            customer.name = "Hof Berg";
            customer.memo = "Hund bissig";
        });
        CustomerVO sample;
        sample.name = QString(amf::largestText, u'A');
        const int filling = int(DeviceBudget::most / DeviceBudget::chargeOf(sample)) - 1;
        for (int key = 1; key <= filling; ++key) {
            app.addOnServer(app.practice.customers, key,
                            [&](CustomerVO &customer) { customer.name = sample.name; });
        }
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        // Memos of a million letters fill the list up to less room than one more takes.
        const QString longMemo(amf::largestText, u'm');
        const std::size_t room = DeviceBudget::most - DataFiles::charged(*app.model);
        for (int key = filling + 1;
             key <= filling + int(room / (DeviceBudget::perLetter * amf::largestText + 4096)); ++key) {
            app.addOnServer(app.practice.customers, key, [&](CustomerVO &customer) {
                customer.name = "Hof";
                customer.memo = longMemo;
            });
        }
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());

        QString memo = "Hund bissig, Hof nur mit Begleitung betreten. ";
        memo += QString(amf::largestText - memo.size(), u'x');
        onServer->memo = memo;
        app.server.touch(*onServer);
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize());
        const QString details = app.model->alert.current() ? app.model->alert.current()->details : QString();
        QCOMPARE(details, "Beim Synchronisieren von Kunden: customerId 4711, eine Änderung");
        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(
            alerts[0].contains("Von der Praxis geänderte Datensätze, deren Änderung nicht übernommen wurde, "
                               "bleiben auf dem Gerät, wie sie waren, und lassen sich erst wieder "
                               "bearbeiten, wenn eine Synchronisation die Änderung übernommen hat."),
            qPrintable(alerts[0]));
        QCOMPARE(app.model->customers.find(farm)->memo, "Hund bissig");

        const WendrixUtils::EditTarget customers{DataFile::Customers, "Kunde nicht gespeichert", "Der Kunde",
                                                 "Er"};
        const auto edit = [&] {
            const auto copy = deepCopy(app.model->customers.find(farm));
            return WendrixUtils::editStoredRecord(app.model->customers, *copy, customers,
                                                  [](CustomerVO &edited) {
                                                      edited.phone1 = "0171 555";
                                                      edited.changed = true;
                                                  });
        };
        for (int start = 0; start < 2; ++start) {
            QVERIFY(!edit());
            QCOMPARE(
                app.takeAlerts(),
                QStringList{"Kunde nicht gespeichert: Kunde \"Hof Berg\" wurde in der Praxis geändert, doch "
                            "die Änderung fand bei der letzten Synchronisation keinen Platz auf dem Gerät. "
                            "Damit die älteren Daten des Gerätes sie nicht überschreiben, lässt sich daran "
                            "auf dem Gerät erst wieder etwas ändern, wenn eine Synchronisation die neuere "
                            "Fassung der Praxis gebracht hat. Synchronisieren Sie erneut, sobald das Gerät "
                            "Platz für sie hat: Bitten Sie dazu die Praxis, den Exportzeitraum zu verkürzen "
                            "oder überlange Texte zu kürzen."});
            QVERIFY(!app.model->customers.find(farm)->changed);
            app.settle();
            app.restart();
        }

        // The practice makes room; the next download brings the change, though it is older than the last run.
        for (int key = 1; key <= 4; ++key) {
            const auto &gone = *std::ranges::find_if(
                app.practice.customers, [&](const auto &customer) { return customer->customerId == key; });
            gone->deleted = true;
            app.server.touch(*gone);
        }
        app.device.clock.advance(1h);
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.model->customers.find(farm)->memo, memo);
        QVERIFY(edit());
        QVERIFY(app.synchronize());
        const auto &sent = *std::ranges::find_if(
            app.practice.customers, [&](const auto &customer) { return customer->customerId == farm; });
        QCOMPARE(sent->memo, memo);
        QCOMPARE(sent->phone1, "0171 555");
        MemoryLimit::checkPeak();
    }

    // Downloads in a row, each of 64 new customers who share a new name of a million letters: each answer
    // lies within its limits, but together they would make a customers file that the next start cannot read
    // and hold more memory than a phone grants. Meanwhile the practice and the device make patients of a
    // farm.
    void listsStayWithinTheirTextsOverManyDownloads()
    {
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        SyncFixture app;
        app.logIn();
        constexpr double farm = 100'000;
        app.addOnServer(app.practice.customers, farm,
                        [](CustomerVO &customer) { customer.name = "Hof Berg"; });
        QVERIFY(app.synchronize());
        constexpr int perDownload = 64;
        const auto newPatient = [&](double key) {
            if (key > 0)
                return app.addOnServer(app.practice.patients, key,
                                       [&](PatientVO &made) { made.customerId = farm; });
            const auto patient =
                app.makeOnDevice(app.model->patients, [&](PatientVO &made) { made.customerId = farm; });
            app.model->saveLocalPatients();
            return patient;
        };
        QStringList leftOut;
        for (int download = 0; download < 10; ++download) {
            const QString name(amf::largestText, QChar(u'A' + download));
            for (int i = 1; i <= perDownload; ++i) {
                app.addOnServer(app.practice.customers, download * perDownload + i,
                                [&](CustomerVO &customer) { customer.name = name; });
            }
            newPatient(1000 - download); // Below the keys that the server gives those of the device.
            newPatient(NO_KEY);
            app.device.clock.advance(1h);
            QVERIFY(app.synchronize());
            leftOut += app.takeAlerts();
        }
        // The first download fills the budget nearly; every later customer is named as left out.
        const auto &customers = app.model->customers.source();
        const std::size_t kept = customers.size();
        CustomerVO sample;
        sample.name = QString(amf::largestText, u'A');
        QCOMPARE_GT(kept, DeviceBudget::most / DeviceBudget::chargeOf(sample) - 2);
        std::size_t texts = 0;
        for (const auto &customer : customers) {
            QVERIFY(customer->customerId <= perDownload || customer->customerId == farm);
            texts += DeviceBudget::chargeOf(*customer);
        }
        QCOMPARE_LE(texts, DeviceBudget::most);
        QCOMPARE_GE(leftOut.size(), 9);
        for (const QString &alert : leftOut)
            QVERIFY2(alert.startsWith("Zu viele Daten"), qPrintable(alert.left(300)));
        QCOMPARE(app.model->patients.source().size(), std::size_t(20));
        newPatient(NO_KEY);

        app.settle();
        QCOMPARE_LT(app.device.files.files.value("Wendrix/customers.ewk").size(), 2 * amf::largestText);
        app.restart();
        QCOMPARE(app.model->customers.source().size(), kept);
        QCOMPARE(app.model->patients.source().size(), std::size_t(21));
        QCOMPARE(app.takeAlerts(), QStringList());
        for (const QString &file : app.device.files.files.keys())
            QVERIFY2(!file.contains("damaged"), qPrintable(file));
        QCOMPARE(app.pendingEntries(), 1);
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.practice.patients.size(), std::size_t(21));
        QCOMPARE(app.pendingEntries(), 0);
        MemoryLimit::checkPeak();
    }

    /// A vet who drives out of reception must get the app back at once, whatever the run was doing.
    void lossOfTheNetworkTakesTheOverlayAtOnce_data()
    {
        QTest::addColumn<QString>("request");
        for (const char *operation :
             {"getOffice", "getMedics", "getCompanies", "getCountries", "getCustomers", "getSpecies",
              "getPatients", "getTreatments", "getTreatmentPositions", "getScheduleTypes", "getSchedules",
              "getMedicine", "getChargeHistory", "getScales", "getQSAmountUnits", "getQSApplications",
              "getQSIndications", "getWaitingTimes", "getTreatmentImages"})
            QTest::newRow(operation) << QString(operation);
        QTest::newRow("photo") << PracticeServer::photoDownload;
    }

    void lossOfTheNetworkTakesTheOverlayAtOnce()
    {
        QFETCH(QString, request);
        const bool duringPhotos = request == PracticeServer::photoDownload;
        PhotoPractice app;
        app.server.script().once(request, Reaction::silence());
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(request);
        QVERIFY(app.device.device.keptAwake);
        const int busy = app.model->busy.count();

        app.model->setOnline(false);
        QCOMPARE(app.model->busy.count(), busy - 1);
        QVERIFY(!app.device.device.keptAwake);
        // Only the saves of the last answer are left, which take half a second.
        app.device.clock.advance(1s);
        QVERIFY(app.isAtRest());
        QCOMPARE(app.model->busy.infoText(), QString());
        QCOMPARE(app.services->uploadRun().isRunning(), duringPhotos);

        // The photo that was under way meets its time limit, and the run ends as without the network.
        app.device.clock.advance(10min);
        QVERIFY(app.isAtRest());
        QCOMPARE(app.successes, duringPhotos ? 1 : 0);
        QCOMPARE(app.model->configuration->synchronizeDate.isValid(), duringPhotos);
        QVERIFY(!app.model->configuration->synchronizeImageDate.isValid());
        QCOMPARE(app.photoFiles(), QStringList());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.server.receivedOperations().last(), request);

        app.model->setOnline(true);
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(app.photoFiles().size(), 2);
    }

    // The photo under way arrives all the same, and so does the next: the run ends with both of its dates.
    void photosThatStillArriveEndTheRunAsWithTheNetwork()
    {
        PhotoPractice app;
        app.server.script().once(PracticeServer::photoDownload, Reaction::normal().after(2s));
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(PracticeServer::photoDownload);
        const int busy = app.model->busy.count();

        app.model->setOnline(false);
        QCOMPARE(app.model->busy.count(), busy - 1);
        QVERIFY(!app.device.device.keptAwake);
        // The saves of the last answer take half a second; the photo comes at two.
        app.device.clock.advance(2s);
        QVERIFY(app.isAtRest());
        QVERIFY(app.services->uploadRun().isRunning());

        app.run(5s);
        QCOMPARE(app.successes, 1);
        QVERIFY(app.isAtRest());
        QCOMPARE(app.photoFiles(), QStringList({"Wendrix/a.jpg", "Wendrix/b.jpg"}));
        QCOMPARE(app.takeAlerts(), QStringList());
        app.restart();
        const ConfigurationVO &stored = *app.model->configuration;
        QVERIFY(stored.synchronizeDate.isValid());
        QCOMPARE(stored.synchronizeImageDate, stored.synchronizeDate);
    }

    void tapAfterTheNetworkCameBackStartsANewRunAtOnce_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::newRow("photo never answered") << Reaction::silence();
        // An older picture that would take the place of the one that the new run stores, were it heard.
        QImage older(8, 8, QImage::Format_RGB32);
        older.fill(Qt::red);
        QBuffer olderPhoto;
        QVERIFY(older.save(&olderPhoto, "JPEG"));
        QTest::newRow("photo answered late") << Reaction::page(200, olderPhoto.data()).after(20s);
    }

    /// A vet drives out of reception while a photo is on its way, and taps "Synchronisieren" once it is
    /// back. The tap starts a new run at once; the old request is given up and nothing of it is stored.
    void tapAfterTheNetworkCameBackStartsANewRunAtOnce()
    {
        QFETCH(Reaction, reaction);
        PhotoPractice app;
        app.server.script().once(PracticeServer::photoDownload, reaction);
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(PracticeServer::photoDownload);
        app.model->setOnline(false);
        app.device.clock.advance(1s);
        QVERIFY(app.isAtRest());
        app.model->setOnline(true);
        app.server.clearReceived();

        app.services->uploadRun().synchronizeInitialData(true);
        // As run() does, but without waiting for ever for a request that never ends.
        const QDeadlineTimer patience(10s);
        const auto pass = [&](Clock::Duration span) {
            for (; span > 0ms; span -= 100ms) {
                while (!app.services->isIdle() && !patience.hasExpired())
                    QTest::qWait(1);
                app.device.clock.advance(100ms);
            }
        };
        pass(5s);
        QCOMPARE(app.successes, 1);
        QCOMPARE(app.server.receivedOperations().value(0), "getSynchronizeDate");
        QVERIFY(app.isAtRest());
        QVERIFY(app.services->isIdle());
        QCOMPARE(app.takeAlerts(), QStringList());

        // Whatever the old request still brings is not heard.
        pass(30s);
        QCOMPARE(app.successes, 1);
        QCOMPARE(app.device.files.files.keys().filter("Wendrix/a.jpg"), QStringList{"Wendrix/a.jpg"});
        QCOMPARE(app.device.files.files.value("Wendrix/a.jpg"), SyncFixture::jpeg());
        QCOMPARE(app.photoFiles(), QStringList({"Wendrix/a.jpg", "Wendrix/b.jpg"}));
        app.restart();
        QCOMPARE(app.model->configuration->synchronizeImageDate, app.model->configuration->synchronizeDate);
    }

    void fullDiskKeepsTheDatesAndReportsNoSuccess()
    {
        PhotoPractice app;
        app.services->uploadRun().synchronizeInitialData(false);
        app.waitForRequest("getOffice");
        app.device.files.diskFull = true;
        QVERIFY(app.takeAlertTitles().contains("Zugriffsfehler"));
        QCOMPARE(app.successes, 0);
        QVERIFY(app.isAtRest());

        app.device.files.diskFull = false;
        QVERIFY(app.model->writeOutstandingSaves());
        app.restart();
        QVERIFY(!app.model->configuration->synchronizeDate.isValid());
    }

    void missedPhotoIsSkippedAndFetchedNextTime_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("fetchedAgain");
        QTest::newRow("not on the server") << Reaction::page(404, "Not found") << false;
        QTest::newRow("server error") << Reaction::page(500, SyncFixture::jpeg()) << true;
        QTest::newRow("portal") << Reaction::page(200, "<html>") << true;
        QTest::newRow("cut") << Reaction::cutAnswer() << true;
        QTest::newRow("no JPEG") << Reaction::page(200, "\xFF\xD8\xFF\xE0 not a picture") << true;
        const Reaction tooLarge =
            Reaction::page(200, SyncFixture::jpeg() + QByteArray(WendrixUtils::largestPhotoFile, '\0'));
        QTest::newRow("too large") << tooLarge << true;
        QTest::newRow("too large, unannounced") << tooLarge.withoutLength() << true;
        // A few kilobytes that would take 67 MB once decoded.
        QImage wide(4100, 4100, QImage::Format_RGB32);
        wide.fill(Qt::white);
        QBuffer widePhoto;
        QVERIFY(wide.save(&widePhoto, "JPEG"));
        QTest::newRow("more pixels than a photo") << Reaction::page(200, widePhoto.data()) << true;
    }

    void missedPhotoIsSkippedAndFetchedNextTime()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, fetchedAgain);
        PhotoPractice app;
        app.server.script().once(PracticeServer::photoDownload, reaction);
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.photoFiles(), QStringList{"Wendrix/b.jpg"});
        QVERIFY(app.model->configuration->synchronizeDate.isValid());

        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(app.server.received(PracticeServer::photoDownload).size(), fetchedAgain ? 1 : 0);
        QCOMPARE(app.photoFiles().size(), fetchedAgain ? 2 : 1);
    }

    /// A photo that the device refuses comes again at the next run, as it may have been damaged on its way.
    /// Refused in the same form at two runs, it is the practice's file that is broken: it is named once and
    /// passed over, so that the photos' since-date moves on, and it comes again once the practice changes it.
    void photoRefusedTwiceInOneFormIsPassedOver()
    {
        PhotoPractice app;
        const QByteArray picture = SyncFixture::detailedJpeg();
        const QByteArray endMarker = "\xFF\xD9";
        app.practice.photoFiles["a.jpg"] = picture.left(picture.size() / 2) + endMarker;
        app.practice.photoFiles["b.jpg"] = picture.chopped(2);
        const auto fetched = [&] { return app.server.received(PracticeServer::photoDownload).size(); };
        const auto photosSince = [&] { return app.model->configuration->synchronizeImageDate; };

        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.photoFiles(), QStringList{"Wendrix/b.jpg"});
        QCOMPARE(app.device.files.files.value("Wendrix/b.jpg"), picture.chopped(2));
        QVERIFY(!photosSince().isValid());

        // Cut at another byte, it is another form, and still comes again.
        app.practice.photoFiles["a.jpg"] = picture.left(picture.size() / 3) + endMarker;
        app.restart();
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(fetched(), 1);
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(!photosSince().isValid());

        app.restart();
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(fetched(), 1);
        app.run();
        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->title, "Bilder nicht übernommen");
        QVERIFY2(alert->text.contains(", Datei a.jpg"), qPrintable(alert->text));
        QCOMPARE(alert->details, "a.jpg: unvollständig, das Bild bricht ab");
        QCOMPARE(app.takeAlerts().size(), 1);
        QVERIFY(photosSince().isValid() && photosSince() == app.model->configuration->synchronizeDate);

        app.restart();
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(fetched(), 0);
        QCOMPARE(app.takeAlerts(), QStringList());

        app.practice.photoFiles["a.jpg"] = picture;
        app.device.clock.advance(1h);
        app.server.touch(*app.practice.treatmentImages.front());
        app.restart();
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(fetched(), 1);
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.photoFiles(), QStringList({"Wendrix/a.jpg", "Wendrix/b.jpg"}));
    }

    void photoThatCannotBeWrittenIsReported()
    {
        PhotoPractice app;
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForRequest(PracticeServer::photoDownload);
        app.device.files.failAt(1);
        QCOMPARE(app.takeAlertTitles(), QStringList{"Speicherfehler"});
        QCOMPARE(app.photoFiles(), QStringList{"Wendrix/b.jpg"});
        QVERIFY(!app.model->configuration->synchronizeImageDate.isValid());
    }

    void deletedPhotoLosesItsFileAndAnUnsafeNameIsNeverFetched()
    {
        PhotoPractice app;
        QVERIFY(app.synchronize());
        app.practice.treatmentImages.front()->deleted = true;
        app.server.touch(*app.practice.treatmentImages.front());
        app.addServerPhoto("../outside");
        app.addServerPhoto("ä #?%");
        app.server.clearReceived();
        QVERIFY(app.synchronize());
        QCOMPARE(app.photoFiles(), QStringList({"Wendrix/b.jpg", "Wendrix/ä #?%.jpg"}));
        QCOMPARE(app.server.received(PracticeServer::photoDownload).size(), 1);
    }

    void oldTreatmentsAreGoneFromTheDiskAtTheSuccess()
    {
        PhotoPractice app;
        app.practice.office->exportPeriod = 3;
        app.practice.treatments.front()->entryDate = app.device.clock.now() - 100 * 24h;
        app.services->uploadRun().synchronizeInitialData(true);
        app.waitForAnswers();
        QCOMPARE(app.model->busy.infoText(), "Lokale Daten (> 3 Monate) werden gelöscht.");
        app.device.clock.advance(500ms);
        QCOMPARE(app.successes, 1);
        app.restart();
        QVERIFY(app.model->treatments.source().empty() && app.model->treatmentImages.source().empty());
        QCOMPARE(app.photoFiles(), QStringList());
    }

    /// A photo waits for a run with photos, and the practice deletes its treatment, patient or customer
    /// meanwhile. The record goes, but the picture stays on the device, and the user learns which it is.
    void unsentPhotoOutlivesADeletionInThePractice_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<bool>("endsMidway");
        for (const char *deleted : {"treatment", "patient", "customer"}) {
            QTest::addRow("%s", deleted) << QString(deleted) << false;
            // The records are written while the run goes on; the app may end before it is through.
            QTest::addRow("%s, the app ending before the run is through", deleted)
                << QString(deleted) << true;
        }
    }
    void unsentPhotoOutlivesADeletionInThePractice()
    {
        QFETCH(QString, deleted);
        QFETCH(bool, endsMidway);
        SyncFixture app;
        app.logIn();
        const auto customer = app.addOnServer(
            app.practice.customers, 1, [](CustomerVO &made) { made.name = made.searchName = "Hof Berg"; });
        const auto patient = app.addOnServer(app.practice.patients, 1, [](PatientVO &made) {
            made.customerId = 1;
            made.name = "Bella";
        });
        const auto treatment = app.addOnServer(app.practice.treatments, 1, [&](TreatmentVO &made) {
            made.customerId = 1;
            made.patientId = 1;
            made.patient = "Bella";
            made.treatmentType = "Klauenpflege";
            made.treatmentDate = app.device.clock.now();
        });
        QVERIFY(app.synchronize());

        const QString uuid = WendrixUtils::createUID();
        const QString file = "Wendrix/" + uuid + ".jpg";
        app.addPhoto(WendrixUtils::temporaryPkId(), 1, uuid)->description = "Wunde am Huf";
        app.model->saveLocalTreatmentImages();
        app.settle();
        app.restart();

        const auto deleteOnServer = [&](auto &record) {
            record.deleted = true;
            app.server.touch(record);
        };
        if (deleted == "treatment")
            deleteOnServer(*treatment);
        else if (deleted == "patient")
            deleteOnServer(*patient);
        else
            deleteOnServer(*customer);
        if (endsMidway) {
            app.server.script().once("getSchedules", Reaction::silence());
            app.server.clearReceived();
            app.services->uploadRun().synchronizeInitialData(false);
            // The server keeps the appointments, and the saves of the steps before come due meanwhile.
            for (int step = 0; step < 40; ++step) {
                app.device.clock.advance(100ms);
                QTest::qWait(5);
            }
            QCOMPARE(app.server.received("getSchedules").size(), 1);
            QVERIFY(!app.model->alert.current());
            app.restart();
        } else {
            QVERIFY(app.synchronize(SyncFixture::Photos::No));
        }
        // An end of the app before the user has closed the alert leaves it to the next start.
        app.settle();
        app.restart();

        const QStringList alerts = app.takeAlerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.front().startsWith("Nicht gesendete Daten: "), qPrintable(alerts.front()));
        const QString named =
            "weil ihre Behandlung in der Praxis gelöscht wurde:\n- Bild \"Wunde am Huf\" der "
            "Behandlung \"Klauenpflege\" vom "
            + WendrixUtils::formatDate(app.device.clock.now()) + " (Bella), Datei " + uuid + ".jpg";
        QVERIFY2(alerts.front().contains(named), qPrintable(alerts.front()));
        QVERIFY(app.model->treatmentImages.source().empty() && app.model->treatments.source().empty());
        QCOMPARE(app.device.files.files.value(file), "picture");

        app.restart();
        QVERIFY(app.model->treatmentImages.source().empty() && app.model->treatments.source().empty());
        QCOMPARE(app.device.files.files.value(file), "picture");
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(app.device.files.files.value(file), "picture");
    }

    void alertNamesARecordByTextsOfReadableLength_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("named");
        QString longText;
        while (longText.size() < 48'400)
            longText += "Wunde am Huf, gereinigt und verbunden. ";
        const QString cut = longText.left(200) + "…";
        const QString file = ", Datei foto.jpg";
        const QString unsent = "Nicht gesendete Daten";
        QTest::newRow("photo taken with its treatment")
            << "photo" << longText << unsent
            << "- Bild \"" + cut + "\" der Behandlung \"Klauenpflege\" vom 12.03.2025 (Bella)" + file;
        QTest::newRow("cut beside a letter of two halves")
            << "photo" << QString(199, 'a') + "🐄" + longText << unsent
            << "- Bild \"" + QString(199, 'a') + "…\" der Behandlung \"Klauenpflege\"";
        QTest::newRow("photo of a treatment with a long type")
            << "treatment type" << longText << unsent
            << "- Bild \"Huf\" der Behandlung \"" + cut + "\" vom 12.03.2025 (" + cut + ")" + file;
        QTest::newRow("patient taken with its customer")
            << "patient" << longText << unsent << "- Patient \"" + cut + "\"";
        QTest::newRow("position of a lost treatment")
            << "position" << longText << unsent << "- Position \"" + cut + "\", Menge 1,00";
        QTest::newRow("photo that is no picture")
            << "photo held back" << longText << "Bilder nicht gesendet"
            << "- Bild \"" + cut + "\" der Behandlung \"Klauenpflege\" vom 12.03.2025 (Bella)" + file;
        QTest::newRow("record with an odd key") << "odd key" << longText << "Daten nicht übernommen"
                                                << "Beim Synchronisieren von Kunden: customerId 0.5";
    }

    /// An alert that names records cuts each of their texts, so that what tells them apart stays readable
    /// beside a description of tens of thousands of letters.
    void alertNamesARecordByTextsOfReadableLength()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, named);
        SyncFixture app;
        app.logIn();
        const auto customer = app.addOnServer(
            app.practice.customers, 1, [](CustomerVO &made) { made.name = made.searchName = "Hof Berg"; });
        app.addOnServer(app.practice.patients, 1, [](PatientVO &made) {
            made.customerId = 1;
            made.name = "Bella";
        });
        const auto treatment = app.addOnServer(app.practice.treatments, 1, [&](TreatmentVO &made) {
            made.customerId = 1;
            made.patientId = 1;
            made.patient = kind == "treatment type" ? text : "Bella";
            made.treatmentType = kind == "treatment type" ? text : "Klauenpflege";
            made.treatmentDate = app.device.clock.now();
        });
        QVERIFY(app.synchronize());

        const auto withPhotos = SyncFixture::Photos(kind == "photo held back");
        if (kind == "photo" || kind == "treatment type" || kind == "photo held back") {
            app.addPhoto(WendrixUtils::temporaryPkId(), 1, "foto")->description =
                kind == "treatment type" ? "Huf" : text;
            if (kind != "photo held back") {
                treatment->deleted = true;
                app.server.touch(*treatment);
            }
        } else if (kind == "patient") {
            // Recorded while the download runs, so after the upload.
            QObject::connect(&app.server, &PracticeServer::requestReceived, [&](const QString &operation) {
                if (operation == "getCustomers")
                    app.addPatient(WendrixUtils::temporaryPkId(), 1, text);
            });
            customer->deleted = true;
            app.server.touch(*customer);
        } else if (kind == "position") {
            app.practice.office->exportPeriod = 6;
            app.addPosition(WendrixUtils::temporaryPkId(), WendrixUtils::temporaryPkId())->name = text;
        } else {
            app.addOnServer(app.practice.customers, 0.5, [&](CustomerVO &made) { made.name = text; });
        }
        app.model->saveAllLocalData();
        app.settle();
        if (kind == "photo held back")
            app.services->uploadRun().synchronizeInitialData(true);
        else
            app.synchronize(withPhotos);
        app.run();

        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->title, title);
        QVERIFY2(alert->text.contains(named) || alert->details.contains(named), qPrintable(alert->text));
        QVERIFY2(alert->text.size() + alert->details.size() < 1000, qPrintable(alert->text.left(1000)));
        QVERIFY(alert->text.isValidUtf16() && alert->details.isValidUtf16());
    }

    /// The entry dates are the server's. A device clock a year ahead at one synchronisation must not take
    /// yesterday's treatment, which no later download would bring back.
    void clockAheadOfTheServerPurgesNothingRecent()
    {
        SyncFixture app;
        app.logIn();
        app.practice.office->exportPeriod = 6;
        const Instant now = app.device.clock.now();
        app.addOnServer(app.practice.customers, 1, [](CustomerVO &) {});
        app.addOnServer(app.practice.treatments, 1, [&](TreatmentVO &made) {
            made.customerId = 1;
            made.entryDate = now - 24h;
        });
        app.addOnServer(app.practice.treatmentPositions, 1,
                        [](TreatmentPositionVO &made) { made.treatmentId = 1; });
        app.addOnServer(app.practice.treatments, 2, [&](TreatmentVO &made) {
            made.customerId = 1;
            made.entryDate = now - 200 * 24h;
        });

        app.device.clock.setNow(now + 365 * 24h);
        app.server.script().once("getSynchronizeDate", Reaction::result(now));
        QVERIFY(app.synchronize());
        QVERIFY(app.model->treatments.find(1) && app.model->treatmentPositions.find(1));
        QVERIFY(!app.model->treatments.find(2));

        app.device.clock.setNow(now + 1h);
        QVERIFY(app.synchronize());
        app.restart();
        QVERIFY(app.model->treatments.find(1) && app.model->treatmentPositions.find(1));
    }

    /// Nor does a server's time far ahead of the device purge what the device's clock counts as recent.
    void serverTimeFarAheadPurgesNothingRecent()
    {
        SyncFixture app;
        app.logIn();
        app.practice.office->exportPeriod = 6;
        app.addOnServer(app.practice.customers, 1, [](CustomerVO &) {});
        app.addOnServer(app.practice.treatments, 1, [&](TreatmentVO &made) {
            made.customerId = 1;
            made.entryDate = app.device.clock.now() - 24h;
        });
        const Instant farAhead = QDate(9999, 1, 1).startOfDay();
        app.server.script().once("getSynchronizeDate", Reaction::result(farAhead));
        QVERIFY(app.synchronize());
        QVERIFY(app.model->treatments.find(1));
    }

    /// What the device records while a download runs has not been sent either. A deletion in the practice
    /// that takes it along names it.
    void unsentRecordsTakenByADeletionInThePracticeAreNamed()
    {
        SyncFixture app;
        app.logIn();
        const auto customer = app.addOnServer(
            app.practice.customers, 1, [](CustomerVO &made) { made.name = made.searchName = "Hof Berg"; });
        QVERIFY(app.synchronize());
        customer->deleted = true;
        app.server.touch(*customer);

        QObject::connect(&app.server, &PracticeServer::requestReceived, [&](const QString &operation) {
            if (operation != "getCustomers")
                return;
            app.addPatient(WendrixUtils::temporaryPkId(), 1, "Lotte");
            CoreFixture::add(app.model->cash, WendrixUtils::temporaryPkId(), [&](CashVO &booking) {
                booking.customerId = 1;
                booking.amount = 12.34;
                booking.cashDate = app.device.clock.now();
            });
        });
        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(),
                 QStringList(
                     {"Nicht gesendete Daten: Diese Einträge wurden noch nicht gesendet und mit den in der "
                      "Praxis gelöschten Daten vom Gerät entfernt:\n- Patient \"Lotte\"\n- Zahlung über "
                      "12,34 € (bar) für Kunde \"Hof Berg\" vom "
                      + WendrixUtils::formatDate(app.device.clock.now())
                      + "\n\nBitte wenden Sie sich an Ihre Praxis."}));
        QVERIFY(app.model->customers.source().empty() && app.model->patients.source().empty()
                && app.model->cash.source().empty());
    }

    /// A photo and a line whose treatment was lost with a damaged file leave with the purge, but the photo
    /// keeps its file, and both are named.
    void purgeKeepsTheFileOfAnUnsentPhotoWithoutItsTreatment()
    {
        SyncFixture app;
        app.logIn();
        app.practice.office->exportPeriod = 6;
        const double lost = WendrixUtils::temporaryPkId();
        const QString uuid = WendrixUtils::createUID();
        app.addPhoto(WendrixUtils::temporaryPkId(), lost, uuid)->description = "Röntgen";
        app.addPosition(WendrixUtils::temporaryPkId(), lost)->name = "Röntgenaufnahme";
        QVERIFY(app.synchronize());
        QCOMPARE(
            app.takeAlerts(),
            QStringList({"Nicht gesendete Daten: Diese Bilder wurden noch nicht gesendet. Sie wurden auf dem "
                         "Gerät behalten, weil ihre Behandlung nicht mehr auf dem Gerät ist:\n- Bild "
                         "\"Röntgen\", Datei "
                         + uuid
                         + ".jpg\n\nDiese Einträge wurden noch nicht gesendet und vom Gerät entfernt, weil "
                           "ihre Behandlung nicht mehr auf dem Gerät ist:\n- Position \"Röntgenaufnahme\", "
                           "Menge 1,00\n\nBitte wenden Sie sich an Ihre Praxis."}));
        QVERIFY(app.model->treatmentImages.source().empty()
                && app.model->treatmentPositions.source().empty());
        QCOMPARE(app.device.files.files.value("Wendrix/" + uuid + ".jpg"), "picture");
    }
};

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_Download.moc"
