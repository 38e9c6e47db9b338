#include "amf/Codec.h"
#include "support/SyncFixture.h"
#include "vo/ClassNames.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

/// A device that has synchronised with a practice of two farms: "Hof Berg" (customer 10, holding 6) with
/// its cow Berta (patient 1) and her treatment "Praxis" (1), and "Hof Tal" (customer 12, holding 5). The
/// device's copies of the practice's records carry the identities that the practice gave them.
struct Farms : SyncFixture
{
    Farms()
    {
        logIn();
        addOnServer(practice.customers, 10, [](CustomerVO &farm) {
            farm.name = farm.searchName = "Hof Berg";
            farm.city = "Bergdorf";
            farm.appUUID = "C-10";
        });
        addOnServer(practice.customers, 12, [](CustomerVO &farm) {
            farm.name = farm.searchName = "Hof Tal";
            farm.appUUID = "C-12";
        });
        addOnServer(practice.companies, 5, [](CompanyVO &holding) { holding.customerId = 12; });
        addOnServer(practice.companies, 6, [](CompanyVO &holding) { holding.customerId = 10; });
        addOnServer(practice.patients, 1, [](PatientVO &cow) {
            cow.customerId = 10;
            cow.name = "Berta";
            cow.customerAddress = "Hof Berg (Bergdorf)";
            cow.appUUID = "P-1";
        });
        addOnServer(practice.treatments, 1, [](TreatmentVO &visit) {
            visit.customerId = 10;
            visit.patientId = 1;
            visit.info = "Praxis";
            visit.appUUID = "T-1";
        });
        addOnServer(practice.treatmentImages, 7, [](TreatmentImageVO &photo) {
            photo.treatmentId = 1;
            photo.uuid = "praxis";
            photo.appUUID = "I-7";
        });
        practice.photoFiles.insert("praxis.jpg", jpeg());
        QVERIFY(synchronize());
    }

    /// Writes what the model holds to the data files, as the app does before it ends, then what a test
    /// plants beside it.
    void store()
    {
        model->saveAllLocalData();
        settle();
        if (alsoWrite)
            std::exchange(alsoWrite, {})();
    }
    std::function<void()> alsoWrite;

    bool hasFile(const QString &name) const { return device.files.files.contains("Wendrix/" + name); }

    /// Whom each record belongs to, the same on the device and in the practice when all is well. Records are
    /// named by what the user sees of them, as the keys that the device gave them change on the upload.
    template <class Lists, class Unwrap>
    static QString outline(const Lists &lists, Unwrap records)
    {
        const auto infoOf = [&](double treatmentId) {
            for (const auto &treatment : records(lists.treatments)) {
                if (treatment->treatmentId == treatmentId)
                    return treatment->info.text();
            }
            return QString("?");
        };
        const auto nameOf = [&](double patientId) {
            for (const auto &patient : records(lists.patients)) {
                if (patient->patientId == patientId)
                    return patient->name;
            }
            return QString("-");
        };
        QStringList lines;
        for (const auto &patient : records(lists.patients))
            lines << QString("patient %1 of %2 at '%3'")
                         .arg(patient->name)
                         .arg(patient->customerId)
                         .arg(patient->customerAddress);
        for (const auto &treatment : records(lists.treatments))
            lines << QString("treatment %1 of %2 for %3 at %4")
                         .arg(treatment->info)
                         .arg(treatment->customerId)
                         .arg(nameOf(treatment->patientId))
                         .arg(treatment->companyId);
        for (const auto &line : records(lists.treatmentPositions))
            lines << QString("line %1 of %2 paid '%3'")
                         .arg(line->description, infoOf(line->treatmentId), line->cashGUID);
        for (const auto &photo : records(lists.treatmentImages))
            lines << QString("photo %1 of %2").arg(photo->uuid, infoOf(photo->treatmentId));
        for (const auto &booking : records(lists.cash))
            lines << QString("booking %1 of %2 for '%3'")
                         .arg(booking->amount)
                         .arg(booking->customerId)
                         .arg(booking->cashGUID);
        lines.sort();
        return lines.join(", ");
    }
    QString onDevice() const { return outline(*model, deviceRecords); }
    QString onServer() const { return outline(practice, serverRecords); }

    /// Closes every alert and gives them as "title: details".
    QStringList takeAlertDetails()
    {
        QStringList alerts;
        for (run(500ms); const Alert::Entry *alert = model->alert.current(); run(500ms)) {
            alerts << alert->title + ": " + alert->details;
            model->alert.closeAlert();
        }
        return alerts;
    }
};

/// Plants records made on the device; `key(n)` is the nth temporary key, from 0.
using Plant = std::function<void(Farms &, const std::function<double(int)> &key)>;

template <class T, class Fill>
std::shared_ptr<T> made(RecordList<T> &list, double key, Fill fill)
{
    return CoreFixture::add(list, key, [&](T &record) {
        record.setTemporaryPrimaryKey(key);
        fill(record);
    });
}

/// The device's copy of a practice's record, made on the device under a temporary key and sent before its
/// answer was lost: it carries the identity of the practice's record.
std::shared_ptr<CustomerVO> copyOfHofBerg(Farms &app, double key)
{
    return made(app.model->customers, key, [](CustomerVO &farm) {
        farm.name = farm.searchName = "Hof Berg";
        farm.city = "Altdorf";
        farm.appUUID = "C-10";
    });
}
std::shared_ptr<PatientVO> copyOfBerta(Farms &app, double key, double customerId)
{
    return made(app.model->patients, key, [&](PatientVO &cow) {
        cow.customerId = customerId;
        cow.name = "Berta";
        cow.customerAddress = customerId == 12 ? "Hof Tal" : "Hof Berg (Bergdorf)";
        cow.appUUID = "P-1";
    });
}
std::shared_ptr<TreatmentVO> visit(Farms &app, double key, double customerId, double patientId,
                                   const QString &info)
{
    return made(app.model->treatments, key, [&](TreatmentVO &treatment) {
        treatment.customerId = customerId;
        treatment.patientId = patientId;
        treatment.info = info;
        treatment.treatmentDate = app.device.clock.now();
    });
}
void line(Farms &app, double key, double treatmentId, const QString &description, const QString &paidBy = {})
{
    made(app.model->treatmentPositions, key, [&](TreatmentPositionVO &position) {
        position.treatmentId = treatmentId;
        position.description = description;
        position.basePrice = 10;
        position.cashGUID = paidBy;
    });
}
void booking(Farms &app, double key, double customerId, const QString &cashGUID)
{
    made(app.model->cash, key, [&](CashVO &cash) {
        cash.customerId = customerId;
        cash.amount = 20;
        cash.cashGUID = cashGUID;
        cash.cashDate = app.device.clock.now();
    });
}

/// A photo made on the device with its file, under the practice photo's identity or one of its own.
void photo(Farms &app, double key, double treatmentId, const QString &uuid, const QString &appUUID = {})
{
    app.device.files.files.insert("Wendrix/" + uuid + ".jpg", SyncFixture::jpeg());
    made(app.model->treatmentImages, key, [&](TreatmentImageVO &picture) {
        picture.treatmentId = treatmentId;
        picture.uuid = uuid;
        if (!appUUID.isEmpty())
            picture.appUUID = appUUID;
    });
}

} // namespace

Q_DECLARE_METATYPE(Plant)

class TestMovedRecords : public QObject
{
    Q_OBJECT

private slots:
    /// A record made on the device that the practice already holds under its identity is left out at the
    /// start, and the practice's record takes its place: everything that referred to it refers to the
    /// practice's record, and agrees with it, or is left out and named. A treatment belongs to its
    /// patient's customer, at a holding of that customer, and a booking to the customer of the lines that
    /// it paid. (Appointments refer to no customer nor patient.)
    void whatReferredToARecordLeftOutAgreesWithThePracticesRecord_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QStringList>("outline"); ///< In any order.
        QTest::addColumn<QStringList>("named");   ///< How each alert starts; %1 the first temporary key …

        const QString berta = "patient Berta of 10 at 'Hof Berg (Bergdorf)'";
        const QString praxis = "treatment Praxis of 10 for Berta at -1";
        const QString praxisPhoto = "photo praxis of Praxis";
        const QString lostAnswer = "Daten nicht übernommen: customers: customerId %1, Kunde \"Hof Berg\"";
        const QString lostBerta = "Daten nicht übernommen: patients: patientId %1, Patient \"Berta\"";

        QTest::newRow("a patient of a customer") << Plant([](Farms &app, const auto &key) {
            copyOfHofBerg(app, key(0));
            made(app.model->patients, key(1), [&](PatientVO &cow) {
                cow.customerId = key(0);
                cow.name = "Carla";
                cow.customerAddress = "Hof Berg (Altdorf)";
            });
        }) << QStringList{berta, "patient Carla of 10 at 'Hof Berg (Bergdorf)'", praxis, praxisPhoto}
                                                 << QStringList{lostAnswer};
        QTest::newRow("a treatment and a booking of a customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfHofBerg(app, key(0));
                   visit(app, key(1), key(0), NO_KEY, "Besuch");
                   booking(app, key(2), key(0), "G");
               })
            << QStringList{berta, praxis, "treatment Besuch of 10 for - at -1", praxisPhoto,
                           "booking 20 of 10 for 'G'"}
            << QStringList{lostAnswer};
        QTest::newRow("a treatment of a patient") << Plant([](Farms &app, const auto &key) {
            copyOfBerta(app, key(0), 10);
            visit(app, key(1), 10, key(0), "Besuch");
        }) << QStringList{berta, praxis, "treatment Besuch of 10 for Berta at -1", praxisPhoto}
                                                  << QStringList{lostBerta};
        // The practice moved the cow to Hof Berg after the device had sent her and lost the answer.
        QTest::newRow("a treatment with its lines and photo of a patient of another customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfBerta(app, key(0), 12);
                   visit(app, key(1), 12, key(0), "Besuch");
                   line(app, key(2), key(1), "Impfung");
                   line(app, key(3), key(1), "Anfahrt");
                   photo(app, key(4), key(1), "euter");
               })
            << QStringList{berta,
                           praxis,
                           "treatment Besuch of 10 for Berta at -1",
                           "line Impfung of Besuch paid ''",
                           "line Anfahrt of Besuch paid ''",
                           praxisPhoto,
                           "photo euter of Besuch"}
            << QStringList{lostBerta};
        QTest::newRow("a treatment at a holding of the patient's former customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfBerta(app, key(0), 12);
                   visit(app, key(1), 12, key(0), "Besuch")->companyId = 5;
               })
            << QStringList{berta, praxis, "treatment Besuch of 10 for Berta at -1", praxisPhoto}
            << QStringList{lostBerta};
        QTest::newRow("a treatment at a holding of the patient's customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfBerta(app, key(0), 10);
                   visit(app, key(1), 10, key(0), "Besuch")->companyId = 6;
               })
            << QStringList{berta, praxis, "treatment Besuch of 10 for Berta at 6", praxisPhoto}
            << QStringList{lostBerta};
        QTest::newRow("a booking that paid the lines of a patient of another customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfBerta(app, key(0), 12);
                   visit(app, key(1), 12, key(0), "Besuch");
                   line(app, key(2), key(1), "Impfung", "G");
                   booking(app, key(3), 12, "G");
               })
            << QStringList{berta,
                           praxis,
                           "treatment Besuch of 10 for Berta at -1",
                           "line Impfung of Besuch paid 'G'",
                           praxisPhoto,
                           "booking 20 of 10 for 'G'"}
            << QStringList{lostBerta};
        // The booking cannot belong to both farms.
        QTest::newRow("a booking that also paid lines that stay with the former customer")
            << Plant([](Farms &app, const auto &key) {
                   copyOfBerta(app, key(0), 12);
                   visit(app, key(1), 12, key(0), "Besuch");
                   line(app, key(2), key(1), "Impfung", "G");
                   visit(app, key(3), 12, NO_KEY, "Stall");
                   line(app, key(4), key(3), "Anfahrt", "G");
                   booking(app, key(5), 12, "G");
               })
            << QStringList{berta,
                           praxis,
                           "treatment Besuch of 10 for Berta at -1",
                           "treatment Stall of 12 for - at -1",
                           "line Impfung of Besuch paid 'G'",
                           "line Anfahrt of Stall paid 'G'",
                           praxisPhoto}
            << QStringList{lostBerta,
                           "Daten nicht übernommen: - Zahlung über 20,00 € (bar) für Kunde \"Hof Tal\" vom "};
        // Which of the two the device made the visit for, it cannot tell: the one kept is the one meant.
        QTest::newRow("a treatment of two new patients under one key")
            << Plant([](Farms &app, const auto &key) {
                   const auto carla = made(app.model->patients, key(0), [](PatientVO &cow) {
                       cow.customerId = 10;
                       cow.name = "Carla";
                       cow.customerAddress = "Hof Berg (Bergdorf)";
                   });
                   visit(app, key(1), 12, key(0), "Besuch");
                   app.alsoWrite = [&app, carla] {
                       const auto dora = deepCopy(carla);
                       dora->customerId = 12;
                       dora->name = "Dora";
                       dora->appUUID = "P-2";
                       Records<PatientVO> patients = app.model->patients.source();
                       patients.insert(patients.end() - 1, dora);
                       app.device.files.files.insert("Wendrix/patients.ewk", amf::encode(patients));
                   };
               })
            << QStringList{berta, "patient Carla of 10 at 'Hof Berg (Bergdorf)'", praxis,
                           "treatment Besuch of 10 for Carla at -1", praxisPhoto}
            << QStringList{"Daten nicht übernommen: patients: patientId %1, Patient \"Dora\""};
        QTest::newRow("lines and a photo of a treatment")
            << Plant([](Farms &app, const auto &key) {
                   made(app.model->treatments, key(0), [&](TreatmentVO &copy) {
                       copy.customerId = 10;
                       copy.patientId = 1;
                       copy.info = "Praxis";
                       copy.appUUID = "T-1";
                   });
                   line(app, key(1), key(0), "Impfung");
                   photo(app, key(2), key(0), "euter");
               })
            << QStringList{berta, praxis, "line Impfung of Praxis paid ''", praxisPhoto,
                           "photo euter of Praxis"}
            << QStringList{"Daten nicht übernommen: treatments: treatmentId %1, Behandlung \"\""};
        QTest::newRow("a booking of the lines of a treatment that the practice gave another customer")
            << Plant([](Farms &app, const auto &key) {
                   made(app.model->treatments, key(0), [&](TreatmentVO &copy) {
                       copy.customerId = 12;
                       copy.info = "Praxis";
                       copy.appUUID = "T-1";
                   });
                   line(app, key(1), key(0), "Impfung", "G");
                   booking(app, key(2), 12, "G");
               })
            << QStringList{berta, praxis, "line Impfung of Praxis paid 'G'", praxisPhoto,
                           "booking 20 of 10 for 'G'"}
            << QStringList{"Daten nicht übernommen: treatments: treatmentId %1, Behandlung \"\""};
    }
    void whatReferredToARecordLeftOutAgreesWithThePracticesRecord()
    {
        QFETCH(Plant, plant);
        QFETCH(QStringList, outline);
        outline.sort();
        QFETCH(QStringList, named);
        Farms app;
        if (QTest::currentTestFailed())
            return;
        const double first = WendrixUtils::temporaryPkId();
        plant(app, [&](int n) { return first - n; });
        app.store();

        app.restart();
        const QStringList alerts = app.takeAlertDetails();
        QCOMPARE(alerts.size(), named.size());
        for (qsizetype which = 0; which < named.size(); ++which) {
            QString expected = named[which];
            for (int n = 0; n < 9; ++n)
                expected.replace("%" + QString::number(n + 1), WendrixUtils::getNumberString(first - n));
            // Up to the date, which the line gives as the device's clock had it.
            QVERIFY2(alerts[which].startsWith(expected), qPrintable(alerts[which]));
        }
        QCOMPARE(app.onDevice(), outline.join(", "));

        for (int run = 0; run < 2; ++run) {
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(app.onServer(), outline.join(", "));
            QCOMPARE(app.pendingEntries(), 0);
            app.restart();
            QCOMPARE(app.takeAlerts(), QStringList());
        }
    }

    /// A photo file cannot be taken again: a photo that a start leaves out keeps it, by whichever way it was
    /// left out, and is named. It goes only where the practice's photo names it and so takes it over.
    void photoLeftOutAtAStartKeepsItsFile_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("keptOnPurpose");

        QTest::newRow("beside the practice's photo of its identity")
            << Plant([](Farms &app, const auto &key) {
                   photo(app, key(0), 1, "geraet", "I-7");
                   app.store();
               })
            << "geraet.jpg" << true;
        QTest::newRow("beside the practice's photo of its identity and file")
            << Plant([](Farms &app, const auto &key) {
                   app.device.files.files.remove("Wendrix/praxis.jpg");
                   photo(app, key(0), 1, "praxis", "I-7");
                   app.store();
               })
            << "praxis.jpg" << false;
        QTest::newRow("an older copy under the practice photo's key") << Plant([](Farms &app, const auto &) {
            app.device.files.files.insert("Wendrix/alt.jpg", SyncFixture::jpeg());
            const auto older = deepCopy(app.model->treatmentImages.find(7));
            older->uuid = "alt";
            older->description = "alt";
            older->changed = true;
            app.model->treatmentImages.find(7)->set(&TreatmentImageVO::changed, true);
            app.store();
            Records<TreatmentImageVO> photos = app.model->treatmentImages.source();
            photos.insert(photos.begin(), older);
            app.device.files.files.insert("Wendrix/images.ewk", amf::encode(photos));
        }) << "alt.jpg" << true;
    }
    void photoLeftOutAtAStartKeepsItsFile()
    {
        QFETCH(Plant, plant);
        QFETCH(QString, file);
        QFETCH(bool, keptOnPurpose);
        Farms app;
        if (QTest::currentTestFailed())
            return;
        const double first = WendrixUtils::temporaryPkId();
        plant(app, [&](int n) { return first - n; });

        app.restart();
        const QStringList alerts = app.takeAlertTitles();
        QCOMPARE(alerts, QStringList{"Daten nicht übernommen"});
        QCOMPARE(app.model->treatmentImages.source().size(), 1);
        QVERIFY(app.hasFile(file));

        for (int run = 0; run < 2; ++run) {
            QVERIFY(app.synchronize());
            QCOMPARE(app.takeAlerts(), QStringList());
            QCOMPARE(app.pendingEntries(), 0);
            app.restart();
            QCOMPARE(app.takeAlerts(), QStringList());
            QVERIFY2(app.hasFile(file), qPrintable(file));
            QCOMPARE(app.model->unsent.keptPhotoFiles().contains(file), keptOnPurpose);
        }
        QCOMPARE(app.practice.treatmentImages.size(), 1);
    }

    /// The names of what a start has taken from the device outlast the files that no longer hold it: until
    /// the user has closed the alert, every start gives it again, however often the app ends before.
    void recordsLeftOutAtAStartAreNamedUntilTheUserHasSeenThem()
    {
        Farms app;
        if (QTest::currentTestFailed())
            return;
        const double first = WendrixUtils::temporaryPkId();
        const auto key = [&](int n) { return first - n; };
        copyOfBerta(app, key(0), 12);
        visit(app, key(1), 12, key(0), "Besuch");
        line(app, key(2), key(1), "Impfung", "G");
        visit(app, key(3), 12, NO_KEY, "Stall");
        line(app, key(4), key(3), "Anfahrt", "G");
        booking(app, key(5), 12, "G");
        app.store();
        const QString booking =
            "Daten nicht übernommen: - Zahlung über 20,00 € (bar) für Kunde \"Hof Tal\" vom ";

        // The start writes the files without the booking; the app ends before the user has seen the alerts.
        app.restart();
        app.settle();
        QCOMPARE(app.model->cash.source().size(), 0);
        for (int start = 0; start < 2; ++start) {
            app.restart();
            app.settle();
        }
        QStringList alerts = app.takeAlertDetails();
        QCOMPARE(alerts.size(), 2);
        QVERIFY2(alerts.last().startsWith(booking), qPrintable(alerts.join('\n')));

        app.restart();
        QCOMPARE(app.takeAlerts(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestMovedRecords)
#include "tst_MovedRecords.moc"
