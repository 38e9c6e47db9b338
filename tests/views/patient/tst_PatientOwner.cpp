/*
 * Checks that a patient becomes current only along with its own customer, and that a treatment
 * made afterwards reaches device and practice with the matching keys. Owners fills a practice,
 * synchronizes, drops one customer from the device and offers the user's steps as methods. Each
 * data row chooses a patient in its own way; the test then stores a treatment and compares both
 * sides after a restart between two synchronizations. A failing QVERIFY in a constructor or helper
 * leaves just that function, so the data-driven test asks currentTestFailed() before going on.
 */
#include "support/SyncFixture.h"
#include "views/patient/PatientSearchView.h"
#include "views/treatment/TreatmentEditDialog.h"

#include <QTest>

namespace {

/// Customers Meyer (1) and Schulte (2) with their animals Anton and Ännchen, and Bello, whose owner (99)
/// the practice knows but the device has lost. Meyer is current.
struct Owners : SyncFixture
{
    Owners()
    {
        logIn();
        // The first element has to name its type; the bare braces after it take that type over.
        for (const auto &each : {std::pair(1, "Meyer"), {2, "Schulte"}, {99, "Fremd"}}) {
            addOnServer(practice.customers, each.first,
                        [&](CustomerVO &customer) { customer.name = customer.searchName = each.second; });
        }
        for (const auto &each : {std::tuple(11, 1, "Anton"), {20, 2, "Ännchen"}, {990, 99, "Bello"}}) {
            addOnServer(practice.patients, std::get<0>(each), [&](PatientVO &patient) {
                patient.customerId = std::get<1>(each);
                patient.name = std::get<2>(each);
            });
        }
        QVERIFY(synchronize());
        // The customer goes only after the synchronization, so Bello is on the device while his
        // owner is missing.
        QVERIFY(model->customers.remove(*model->customers.find(99)));
        model->saveAllLocalData();
        run();
        model->setCurrentCustomer(model->customers.find(1));
    }

    // Uses a search view of its own and taps the row with this name. settle() must come before the
    // rows are read, because the search is prepared with a delay.
    void search(const QString &name)
    {
        PatientSearchView view;
        view.creationComplete();
        view.activate();
        settle();
        const auto &rows = view.liPatients->records();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto &each) { return each->patient == name; });
        QVERIFY(row != rows.end());
        view.liPatients->tap(int(row - rows.begin()));
    }

    /// "customer/patient" of what is current, by name.
    QString current() const
    {
        return (model->currentCustomer() ? model->currentCustomer()->name : "-") + '/'
            + (model->currentPatient() ? model->currentPatient()->name : "-");
    }

    /// Makes a treatment as the treatment screen's new button does, and stores it.
    void addTreatment()
    {
        // Needs a current customer, whereas a missing medic is allowed. patientId is not set here:
        // the expected keys show that it follows the current patient, or is -1 without one.
        const auto treatment = std::make_shared<TreatmentVO>();
        treatment->customerId = model->currentCustomer()->customerId;
        treatment->medicId = model->medic ? model->medic->medicId : NO_KEY;
        TreatmentEditDialog dialog;
        dialog.setRequest({treatment});
        dialog.show();
        dialog.save();
        QVERIFY(!dialog.isShown());
    }

    /// Each treatment's customer and patient, by key.
    template <class Treatments>
    static QString owners(const Treatments &treatments)
    {
        // A second treatment would add another pair, as in "1/11 1/11", so comparing with a single
        // pair also rules out duplicates.
        QStringList all;
        for (const auto &treatment : treatments)
            all << QString::number(treatment->customerId) + '/' + QString::number(treatment->patientId);
        return all.join(' ');
    }
};

} // namespace

class TestPatientOwner : public QObject
{
    Q_OBJECT

private slots:
    /// A patient is current only together with its own customer, whichever way it is chosen, so that no
    /// treatment can join one customer to another's animal.
    void patientIsCurrentOnlyWithItsOwner_data()
    {
        // Qt Test requires the column's exact type, so each lambda has to be wrapped in this
        // std::function.
        QTest::addColumn<std::function<void(Owners &)>>("choose");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("treatment");

        QTest::newRow("search, owner lost")
            << std::function([](Owners &app) { app.search("Bello"); }) << "Meyer/-"
            << "Kunde nicht gefunden: Der Kunde zum Patient \"Bello\" "
               "wurden nicht gefunden."
            << "1/-1";
        QTest::newRow("search, owner on the device")
            << std::function([](Owners &app) { app.search("Ännchen"); }) << "Schulte/Ännchen"
            << "Kunde und Patient aktiviert: Der Patient \"Ännchen\" und der Kunde \"Schulte\" wurden "
               "aktiviert."
            << "2/20";
        QTest::newRow("search, own animal")
            << std::function([](Owners &app) { app.search("Anton"); }) << "Meyer/Anton"
            << "Kunde und Patient aktiviert: Der Patient \"Anton\" und der Kunde \"Meyer\" wurden "
               "aktiviert."
            << "1/11";
        // Setting a patient directly is refused without an alert, whether its owner is another
        // customer or lost.
        QTest::newRow("another customer's animal set")
            << std::function([](Owners &app) { app.model->setCurrentPatient(app.model->patients.find(20)); })
            << "Meyer/-"
            << ""
            << "1/-1";
        QTest::newRow("lost owner's animal set")
            << std::function([](Owners &app) { app.model->setCurrentPatient(app.model->patients.find(990)); })
            << "Meyer/-"
            << ""
            << "1/-1";
        // A refused patient leaves the earlier choice in place, so Anton stays current.
        QTest::newRow("own animal, then another's") << std::function([](Owners &app) {
            app.model->setCurrentPatient(app.model->patients.find(11));
            app.model->setCurrentPatient(app.model->patients.find(990));
        }) << "Meyer/Anton"
                                                    << ""
                                                    << "1/11";
    }
    void patientIsCurrentOnlyWithItsOwner()
    {
        QFETCH(std::function<void(Owners &)>, choose);
        QFETCH(QString, treatment);
        Owners app;
        if (QTest::currentTestFailed())
            return;
        choose(app);
        QTEST(app.current(), "current");
        // Taking the alerts also empties them, so the check after the restart sees only new ones.
        QTEST(app.takeAlerts().join('|'), "alert");
        app.addTreatment();
        if (QTest::currentTestFailed())
            return;

        // The restart leaves only what was stored, and the second synchronization would reveal a
        // treatment sent or received twice.
        QVERIFY(app.synchronize());
        app.restart();
        QVERIFY(app.synchronize());
        QCOMPARE(app.takeAlerts(), QStringList());
        QCOMPARE(Owners::owners(app.practice.treatments), treatment);
        QCOMPARE(Owners::owners(app.model->treatments.source()), treatment);
    }

    void noPatientIsCurrentWithoutACustomer()
    {
        Owners app;
        // Without a customer not even Anton, whose owner is on the device, can become current.
        app.model->setCurrentCustomer(nullptr);
        app.search("Bello");
        QCOMPARE(app.current(), "-/-");
        app.model->setCurrentPatient(app.model->patients.find(11));
        QCOMPARE(app.current(), "-/-");
    }
};

QTEST_GUILESS_MAIN(TestPatientOwner)
#include "tst_PatientOwner.moc"
