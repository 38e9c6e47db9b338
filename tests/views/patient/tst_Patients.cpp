/*
 * Exercises the patient list, the edit dialog and the search over all customers by calling the
 * view classes directly, without QML. Herds supplies six patients of two customers; start() and
 * open() bring a view or dialog into use, while search() and names() turn a list into one string
 * to compare. Views and tests meet in the model, which holds the current customer and patient, the
 * patient list and the alert. Delayed work, such as preparing the search, finishes in settle(),
 * which must run before its result is read.
 */
#include "support/CoreFixture.h"
#include "utils/Items.h"
#include "views/patient/PatientEditDialog.h"
#include "views/patient/PatientSearchView.h"
#include "views/patient/PatientView.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

/// Two customers with their animals; Meyer is current.
struct Herds : CoreFixture
{
    Herds()
    {
        model->setCurrentCustomer(addCustomer(1, "Meyer"));
        addCustomer(2, "Schulte");
        // The sign of the key matters: a negative one marks a patient that the server does not
        // know, while 0 counts as known.
        addPatient(0, 1, "Zorro");
        addPatient(11, 1, "anton");
        addPatient(-12, 1, "Kuh a.c");
        addPatient(13, 1, "Abc");
        addPatient(20, 2, "Ännchen");
        addPatient(21, 2, " ");
    }
};

template <class Row>
QString names(const RecordModel<Row> *list, QString Row::*name)
{
    QStringList shown;
    for (const auto &row : list->records())
        shown << (*row).*name;
    return shown.join('|');
}

QString names(const PatientView &view)
{
    return names(view.liPatients, &PatientVO::name);
}

QString names(const PatientSearchView &view)
{
    return names(view.liPatients, &PatientSearchItemVO::patient);
}

// names(view) resolves to the overload for the view's type, so another view class needs one of its
// own to be searched here.
template <class View>
QString search(View &view, const QString &text)
{
    view.tiSearch->edit(text);
    view.search();
    return names(view);
}

void start(BaseView &view)
{
    view.creationComplete();
    view.activate();
}

// The default argument is evaluated at each call, so every new patient starts from an empty object
// of its own.
void open(PatientEditDialog &dialog,
          const std::shared_ptr<PatientVO> &patient = std::make_shared<PatientVO>())
{
    dialog.setRequest({patient});
    dialog.show();
}

} // namespace

class TestPatients : public QObject
{
    Q_OBJECT

private slots:
    void listsAndSearchesTheCurrentCustomersPatients()
    {
        Herds herds;
        herds.model->setCurrentPatient(herds.model->patients.find(11));
        PatientView view;
        start(view);
        QCOMPARE(names(view), "Abc|anton|Kuh a.c|Zorro");
        QCOMPARE(view.liPatients->currentIndex(), 1);
        QCOMPARE(view.title(), "Meyer (anton)");

        // The text is matched literally and without regard to case: as a pattern, "a.c" would also
        // find "Abc". A single blank is a search text too and finds the one name containing a
        // blank.
        QCOMPARE(search(view, "A.C"), "Kuh a.c");
        QCOMPARE(search(view, " "), "Kuh a.c");
        QCOMPARE(search(view, "n"), "anton");
        // The selection follows the patient, not the row: anton has moved from row 1 to row 0.
        QCOMPARE(view.liPatients->currentIndex(), 0);

        view.hide();
        // The change drops the current patient, hence the title without brackets, and here the
        // search as well: "n" would hide the patient named " ".
        herds.model->setCurrentCustomer(herds.model->customers.find(2));
        view.activate();
        QCOMPARE(view.title(), "Schulte");
        QCOMPARE(names(view), " |Ännchen");
    }

    void searchOutlivesAChangeOfCustomerWithoutPatient()
    {
        Herds herds;
        PatientView view;
        start(view);
        // No patient is current this time, so the search "n" survives the change and the patient
        // named " " stays hidden.
        search(view, "n");
        view.hide();
        herds.model->setCurrentCustomer(herds.model->customers.find(2));
        view.activate();
        QCOMPARE(names(view), "Ännchen");
    }

    void offersOnceToRestoreADeletedPatient()
    {
        Herds herds;
        // Row 0 is Abc with key 13. One accepted question restores both the patient and its
        // customer, and the empty title afterwards shows that the second tap queued no other.
        herds.model->currentCustomer()->setDeleted(true);
        herds.model->patients.find(13)->setDeleted(true);
        PatientView view;
        start(view);
        view.liPatients->tap(0);
        view.liPatients->tap(0);
        QCOMPARE(herds.answer(true), "Patienten wiederherstellen?");
        QCOMPARE(herds.alertTitle(), "");
        QVERIFY(!herds.model->currentPatient()->deleted && !herds.model->currentCustomer()->deleted);
    }

    void removesOnlyPatientsThatTheServerDoesNotKnow()
    {
        Herds herds;
        PatientView view;
        start(view);
        // With no current patient the command does nothing and asks nothing.
        view.patientEditHandler(StripAction::REMOVE_PATIENT);
        QCOMPARE(herds.alertTitle(), "");

        // Row 3 is Zorro with key 0, which must stay; row 2 is Kuh a.c with key -12, which may go.
        view.liPatients->tap(3);
        view.patientEditHandler(StripAction::REMOVE_PATIENT);
        QCOMPARE(herds.answer(true), "Patient nicht löschbar");

        view.liPatients->tap(2);
        view.patientEditHandler(StripAction::REMOVE_PATIENT);
        herds.model->alert.cancel();
        herds.settle();
        QCOMPARE(view.liPatients->count(), 4);

        // Cancelling kept Kuh a.c current, so the command works again without a tap. The removal
        // then clears the current patient, hence the plain title.
        view.patientEditHandler(StripAction::REMOVE_PATIENT);
        QCOMPARE(herds.answer(true), "Patient löschen");
        QCOMPARE(names(view), "Abc|anton|Zorro");
        QCOMPARE(view.title(), "Meyer");
    }

    /// The question names the patient by a name cut to a readable length, so that what it asks stays in view.
    void removalQuestionCutsALongName()
    {
        Herds herds;
        QString longName;
        // Adding 26 characters at a time ends at 48,412. The question shows the first 200: seven
        // whole phrases (182) and "Kalb von der obere", then the ellipsis.
        while (longName.size() < 48'400)
            longName += "Kalb von der oberen Weide ";
        herds.addPatient(-14, 1, longName);
        PatientView view;
        start(view);
        view.liPatients->tap(
            int(std::find_if(view.liPatients->records().begin(), view.liPatients->records().end(),
                             [](const auto &row) { return row->patientId == -14; })
                - view.liPatients->records().begin()));
        QCOMPARE(herds.model->currentPatient()->patientId, -14);
        view.patientEditHandler(StripAction::REMOVE_PATIENT);
        QCOMPARE(herds.alertTitle(), "Patient löschen");
        QCOMPARE(herds.alertText(),
                 "Möchten Sie den Patienten \"" + longName.left(200)
                     + "…\" wirklich löschen? Es werden darüber hinaus alle mit dem "
                       "Patienten verbundenen Daten gelöscht.");
    }

    void newTreatmentNeedsAPatient()
    {
        Herds herds;
        PatientView view;
        start(view);
        int requests = 0;
        connect(herds.model.get(), &Model::eventChangeView, &view,
                [&](const SystemEvent::ChangeView &request) {
                    requests += request.view == Model::TREATMENT_VIEW && request.newItem;
                });
        // The first command comes without a patient and must send nothing, which leaves one
        // request for two commands.
        view.patientEditHandler(StripAction::SHOW_PATIENT_TREATMENTS);
        view.liPatients->tap(0);
        view.patientEditHandler(StripAction::SHOW_PATIENT_TREATMENTS);
        QCOMPARE(requests, 1);
    }

    void newPatientIsStoredOnceAndBecomesCurrent()
    {
        Herds herds;
        // The expected birth date, 10:01:00, comes from the device clock, so the clock has to move
        // before the dialog opens.
        herds.device.clock.advance(90s);
        PatientEditDialog dialog;
        open(dialog);
        dialog.tiName->edit(" ");
        dialog.save();
        QCOMPARE(herds.answer(true), "Fehlende Angaben");

        dialog.tiName->edit("Bello vom Hof ");
        // The second save() acts as a double tap and must not store another patient: 6 plus 1
        // makes the 7 expected after the restart.
        dialog.save();
        dialog.save();
        herds.settle();
        QVERIFY(!dialog.isShown());
        const double key = herds.model->currentPatient()->patientId;

        herds.restart();
        QCOMPARE(herds.model->patients.source().size(), 7u);
        const auto patient = herds.model->patients.find(key);
        QVERIFY(key < NO_KEY && patient->changed);
        QCOMPARE(patient->name, "Bello vom Hof");
        // The identifier is the name in capitals without blanks, followed by five characters that
        // the test leaves open.
        QCOMPARE(patient->identifier.chopped(5), "BELLOVOMHOF");
        QCOMPARE(patient->customerId, 1);
        QCOMPARE(patient->customerAddress, "Meyer");
        QCOMPARE(WendrixUtils::sqlDate(patient->birthDate), "2025-03-12T10:01:00");
    }

    void editKeepsWhatTheUserLeftAlone()
    {
        Herds herds;
        herds.model->species.add(std::make_shared<SpeciesVO>());
        herds.model->species.source()[0]->species = "Rind";
        const auto patient = herds.model->patients.find(11);
        // The only species on offer is "Rind", so "Alpaka" cannot be selected in the dialog;
        // saving must keep it all the same.
        patient->species = "Alpaka";
        patient->identifier = "A1";
        patient->scilSpeciesId = "7";
        PatientEditDialog dialog;

        open(dialog, patient);
        dialog.tiName->edit("Verworfen");
        dialog.close();
        QVERIFY(patient->name == "anton" && !patient->changed);

        open(dialog, patient);
        dialog.tiName->edit("Berta");
        dialog.tiScilSpeciesId->edit("8");
        dialog.save();
        // A new name does not rebuild an existing identifier, and scilSpeciesId stays "7" although
        // its field was edited.
        QCOMPARE((QStringList{patient->name, patient->species, patient->identifier, patient->scilSpeciesId}),
                 (QStringList{"Berta", "Alpaka", "A1", "7"}));
        QVERIFY(patient->changed && !patient->birthDate.isValid());

        open(dialog, patient);
        dialog.cmbSpecies->tap(0);
        // Turning the day away and back to index 0 counts as a choice, so the 1st is stored. Month
        // and year were not turned: a missing date starts in January 1970.
        dialog.dateSpinner->turn(FieldDate::Day, 1);
        dialog.dateSpinner->turn(FieldDate::Day, 0);
        dialog.save();
        QCOMPARE(patient->species, "Rind");
        QCOMPARE(WendrixUtils::formatDate(patient->birthDate), "01.01.1970");
    }

    /// An upload under the dialog gives a new patient the server's key, and a download may take it away.
    void editReachesThePatientThatAnUploadReKeyed_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("re-keyed") << false;
        QTest::newRow("gone meanwhile") << true;
    }
    void editReachesThePatientThatAnUploadReKeyed()
    {
        QFETCH(bool, gone);
        Herds herds;
        const auto patient = herds.model->patients.find(-12);
        // The dialog opens while the key is -12 and saves when it is 30, so saving cannot rely on
        // the key seen at opening.
        patient->appUUID = WendrixUtils::createUID();
        PatientEditDialog dialog;
        open(dialog, patient);
        dialog.tiName->edit("Berta");
        patient->updatePkId(30); // As the upload's answer does.
        patient->setChanged(false);
        if (gone)
            QVERIFY(herds.model->patients.remove(*patient));
        dialog.save();
        QCOMPARE(herds.alertText(),
                 gone
                     ? "Der Patient ist nicht mehr auf dem Gerät: Er wurde inzwischen in der Praxis gelöscht."
                     : "");
        QCOMPARE(dialog.isShown(), gone);
        // When the patient is gone, saving must not bring it back, so 5 remain. Otherwise 6 shows
        // that no second copy was added under the new key.
        QCOMPARE(herds.model->patients.source().size(), gone ? 5u : 6u);
        QCOMPARE(patient->patientId, 30);
        QCOMPARE(patient->name, gone ? "Kuh a.c" : "Berta");
        QCOMPARE(patient->changed, !gone);
        if (gone) {
            // The edit is still there for a second try.
            QCOMPARE(dialog.tiName->text(), "Berta");
        }
    }

    void savesNothingWithoutACustomer()
    {
        Herds herds;
        PatientEditDialog dialog;
        open(dialog);
        dialog.tiName->edit("Bello");
        // The customer goes while the dialog is open, so a check made only at opening would miss
        // it.
        herds.model->setCurrentCustomer(nullptr);
        dialog.save();
        QCOMPARE(herds.model->patients.source().size(), 6u);
    }

    void searchesAllCustomersInCharacterOrder()
    {
        Herds herds;
        PatientSearchView view;
        start(view);
        QCOMPARE(herds.model->busy.infoText(), "Suche wird vorbereitet.");
        herds.settle();
        QVERIFY(!herds.model->busy.isBusy());
        // Character order puts capitals before small letters and "Ä" after both, unlike the
        // customer's own list. The patient with the blank name is left out.
        QCOMPARE(names(view), "Abc|Kuh a.c|Zorro|anton|Ännchen");
        // Blanks alone count as no search. In "H " the blank does count: Ännchen has an "h" too,
        // but none followed by a blank.
        QCOMPARE(search(view, "  "), "Abc|Kuh a.c|Zorro|anton|Ännchen");
        QCOMPARE(search(view, "H "), "Kuh a.c");
        QCOMPARE(search(view, "änn"), "Ännchen");

        // Activating again clears the search and rebuilds the list, so Bella, added in between,
        // appears.
        herds.addPatient(22, 2, "Bella");
        view.activate();
        herds.settle();
        QCOMPARE(view.tiSearch->text(), "");
        QCOMPARE(names(view), "Abc|Bella|Kuh a.c|Zorro|anton|Ännchen");
    }

    void foundPatientBecomesCurrent_data()
    {
        QTest::addColumn<bool>("ownerStays");
        QTest::addColumn<bool>("patientStays");
        QTest::addColumn<QString>("message");

        QTest::newRow("both") << true << true
                              << "Der Patient \"Ännchen\" und der Kunde \"Schulte\" wurden aktiviert.";
        QTest::newRow("owner") << true << false << "Der Kunde \"Schulte\" wurden aktiviert.";
        QTest::newRow("patient") << false << true
                                 << "Der Kunde zum Patient \"Ännchen\" wurden nicht gefunden.";
        QTest::newRow("neither") << false << false << "";
    }

    void foundPatientBecomesCurrent()
    {
        QFETCH(bool, ownerStays);
        QFETCH(bool, patientStays);
        Herds herds;
        Model &model = *herds.model;
        PatientSearchView view;
        start(view);
        herds.settle();
        // The removals come after the list was built, so the tapped row 4, Ännchen, may name a
        // patient or customer that the model no longer has.
        if (!ownerStays)
            model.customers.remove(*model.customers.find(2));
        if (!patientStays)
            model.patients.remove(*model.patients.find(20));

        view.liPatients->tap(4);
        QTEST(model.alert.current() ? model.alert.current()->text : QString(), "message");
        QCOMPARE(model.currentCustomer()->name, ownerStays ? "Schulte" : "Meyer");
        // Never Meyer's current patient: a patient is current only with its own customer.
        QCOMPARE(model.currentPatient(), ownerStays ? model.patients.find(20) : nullptr);
    }
};

QTEST_GUILESS_MAIN(TestPatients)
#include "tst_Patients.moc"
