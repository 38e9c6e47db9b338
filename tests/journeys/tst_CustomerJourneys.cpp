/*
 * Plays whole user journeys through the app: a customer created and billed offline and then
 * synchronized, searches typed letter by letter, screens opened on very long names, a patient
 * found and the owner called, and a payment on the closing day. The helpers before the class
 * create records either through the screens or straight in the model. The checks compare what the
 * screens show with what the model or the server's practice holds. Steps within a test build on
 * one another, because each tap works on the screen that the step before has left.
 */
#include "support/AppDriver.h"
#include "support/MemoryLimit.h"
#include "support/Named.h"
#include "utils/Items.h"
#include "views/cash/CashRules.h"
#include "views/renderer/Rows.h"

#include <QCollator>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

// Adds a record as if it had been created on the device, with a temporary key and marked as
// changed. Both are set before `fill` runs, so `fill` may read or replace them. Nothing is saved
// here; the caller saves once after adding all its records.
template <class T, class Fill>
void make(RecordList<T> &list, Fill fill)
{
    const auto record = std::make_shared<T>();
    record->setTemporaryPrimaryKey(temporaryPkId());
    record->changed = true;
    fill(*record);
    list.add(record);
}

void createCustomer(AppDriver &app)
{
    app.tap("btnAddCustomer");
    app.screenshot("customer-new");
    app.enter("tiName", "Ziegenhof Meyer");
    app.enter("tiSearchName", "Hof Meyer");
    // The first attempt is made without an address on purpose. It brings up the message about
    // missing details, after which the same dialog takes the rest.
    app.tap("btnComplete");
    app.answer("Fehlende Angaben");
    // The identifier follows the search name "Hof Meyer", not the name "Ziegenhof Meyer", hence
    // HOFM.
    QCOMPARE(app.text("tiIdentifier").left(4), "HOFM");

    app.enter("tiStreet", "Feldweg 1");
    app.enter("tiPostCode", "87611");
    app.enter("tiCity", "Lindenbach");
    // Without a foreign country the switch is refused with a message and stays off. Once
    // Österreich is chosen the second tap holds, which the test confirms on the server's record.
    app.tap("tsEntrepreneurAbroad");
    app.answer("Unternehmer im Ausland");
    QCOMPARE(app.property("tsEntrepreneurAbroad", "checked"), false);
    app.choose("cmbCountries", "Österreich");
    app.tap("tsEntrepreneurAbroad");
    app.tap("btnComplete");
}

// No customer is picked here: the patient goes to the current one, so createCustomer() has to run
// first.
void createPatient(AppDriver &app)
{
    app.navigate("btnPatient");
    app.screenshot("patients-none");
    app.tap("btnAddPatient");
    app.screenshot("patient-new");
    app.enter("tiName", "Bella");
    app.choose("cmbSpecies", "Rind");
    app.tap("tsFoodProvider");
    app.tap("btnComplete");
}

/// An open treatment of the current patient, for 40,00 net at 19 %.
void treat(Model &model)
{
    auto treatment = std::make_shared<TreatmentVO>();
    treatment->setTemporaryPrimaryKey(temporaryPkId());
    treatment->customerId = model.currentCustomer()->customerId;
    treatment->patientId = model.currentPatient()->patientId;
    treatment->medicId = model.medic->medicId;
    treatment->treatmentType = "Bestandsbesuch";
    treatment->treatmentDate = model.clock().now();
    treatment->changed = true;
    model.treatments.add(treatment);
    model.saveLocalTreatments();

    auto position = std::make_shared<TreatmentPositionVO>();
    position->setTemporaryPrimaryKey(temporaryPkId());
    // The position refers to its treatment by key, so the treatment must have its temporary key
    // before this line.
    position->treatmentId = treatment->treatmentId;
    position->name = "Untersuchung der Herde";
    position->type = Constants::TYPE_L;
    position->basePrice = 40;
    position->tax = 19;
    position->changed = true;
    model.treatmentPositions.add(position);
    model.saveLocalTreatmentPositions();
}

/// Types the text into the screen's search field a letter at a time, pausing after each as a user does, and
/// after each compares the keys of the rows listed with those that `expected` gives for the text typed so
/// far. Then deletes it again letter by letter.
template <class T>
void typeLetterByLetter(AppDriver &app, const QString &list, const RowFormat<T> &format, double T::*key,
                        const QString &text, const std::function<QList<double>(const QString &)> &expected)
{
    // Casting to a reference throws if the list holds records of a type other than T, so a wrong
    // pairing of list and format ends the test at once.
    const auto &rows = dynamic_cast<RecordModel<T> &>(*app.property(list, "rows").value<RowModel *>());
    // The search field is found through the screen's name: "customerView/liCustomers" leads to
    // "customerView/tiSearch".
    app.tap(list.section('/', 0, 0) + "/tiSearch");
    QString typed;
    // Waits until the search has caught up, then compares the number of rows first and the keys in
    // their order second; a wrong order is reported with the text typed so far. The first text of
    // the top row is compared as well, since the model could be right while the screen still shows
    // old rows.
    const auto check = [&] {
        app.wait();
        QList<double> listed;
        for (const auto &row : rows.records())
            listed << (*row).*key;
        const QList<double> wanted = expected(typed);
        QCOMPARE(listed.size(), wanted.size());
        QVERIFY2(listed == wanted, qPrintable(typed));
        // The rows on screen follow.
        if (!wanted.empty())
            QCOMPARE(app.texts(list + "/row0").value(0), format.roles.front().value(*rows.at(0)).toString());
    };
    for (const QChar letter : text) {
        app.type(letter);
        typed += letter;
        check();
    }
    // Deleting passes through the same texts backwards and ends with none. "Mühl" thus gives eight
    // checks, and `expected` must also have an answer for the empty text.
    while (!typed.isEmpty()) {
        app.key(Qt::Key_Backspace);
        typed.chop(1);
        check();
    }
}

} // namespace

class TestCustomerJourneys : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the function with the suffix _data first and then the test once for each row it
    // has added, here one per device. ofThisRow() belongs inside the test because it needs the
    // current row.
    void newCustomerPaysOfflineAndReachesTheServer_data() { AppSetup::addDevices(); }
    void newCustomerPaysOfflineAndReachesTheServer()
    {
        AppDriver app(AppSetup::ofThisRow());
        // Goes offline before anything is created, so that customer, patient and payment must all
        // wait on the device.
        app.setOnline(false);
        createCustomer(app);
        app.tap("btnEditCustomer");
        app.enter("tiMobile", "0171 / 23 45");
        app.screenshot("customer-edit");
        app.tap("btnComplete");
        QCOMPARE(app.property("btnCallCustomer", "enabled"), true);

        createPatient(app);
        app.tap("btnEditPatient");
        app.enter("tiRace", "Fleckvieh");
        app.tap("btnComplete");
        QCOMPARE(app.text("patientView/txtTitle"), "Ziegenhof Meyer (Bella)");

        treat(app.model());
        app.wait();
        app.navigate("btnCash");
        app.tap("liCashItems/row0");
        app.tap("btnContinue");
        // 40.00 net plus 19 % tax, which is 7.60, makes 47.60.
        QCOMPARE(app.text("txtNewPositions"), "47,60 €");
        app.choose("cmbPaymentType", "EC");
        // The discount field still has the focus when the button is tapped.
        app.enter("tiDiscount", "3");
        app.tap("cashView/btnCash");
        app.screenshot("cash-summary");
        app.tap("btnCashConfirmed");
        app.answer("Barzahlung erfaßt");
        QVERIFY(app.isShown("liCashItems/emptyState"));
        app.screenshot("cash-none");

        // Restarts while still unsynchronized, so what reaches the server has to come from what
        // the device has stored.
        app.restart();
        app.setOnline(true);
        app.synchronize();

        const Practice &practice = app.server().practice();
        const auto customer = named(practice.customers, "Ziegenhof Meyer");
        // The server's customer must have a positive key, and the patient is checked against that
        // same key below, although both were created offline.
        QVERIFY(customer && customer->customerId > 0 && customer->entrepreneurAbroad);
        QCOMPARE(customer->mobile, "0171 / 23 45");

        // Takes the last patient of the practice, which relies on new records being appended at
        // the end.
        const PatientVO &patient = *practice.patients.back();
        QCOMPARE((QStringList{patient.name, patient.species, patient.race}),
                 (QStringList{"Bella", "Rind", "Fleckvieh"}));
        QCOMPARE(patient.customerId, customer->customerId);
        QVERIFY(patient.foodProvider);

        const auto position = named(practice.treatmentPositions, "Untersuchung der Herde");
        QVERIFY(position);
        QStringList entries;
        // Only entries of this customer that share the position's cashGUID count, so the check
        // also proves that the position was linked to its payment.
        for (const auto &entry : practice.cash) {
            if (entry->customerId == customer->customerId && entry->cashGUID == position->cashGUID)
                entries << entry->paymentType + ' ' + getNumberString(entry->amount);
        }
        // The order in which the entries arrived does not matter; sorting puts E before X.
        entries.sort();
        // The discount of 3 % on 47.60 is 1.428, rounded to 1.43 and booked as X. The remaining
        // 46.17 is booked as E, the payment by EC.
        QCOMPARE(entries, (QStringList{"E 46.17", "X 1.43"}));
        QVERIFY(app.model().cash.source().empty());
    }

    /// On a practice of 2,000 customers and 4,000 patients, each letter lists what the rules say, in their
    /// order.
    void searchesFollowEveryLetter()
    {
        AppDriver app({.practice = Practice::Size::Small});
        const Model &model = app.model();
        // German collation places umlauts beside their base letters, where a comparison by
        // character code would put them after z.
        QCollator german(QLocale(QLocale::German, QLocale::Germany));
        german.setCaseSensitivity(Qt::CaseInsensitive);

        typeLetterByLetter(app, "customerView/liCustomers", Rows::customer(), &CustomerVO::customerId, "Mühl",
                           [&](const QString &typed) {
                               const QString text = typed.toLower();
                               Records<CustomerVO> found;
                               for (const auto &customer : model.customers.source()) {
                                   // The search name has to begin with the text, while the name
                                   // may contain it anywhere. Empty text matches both ways, so all
                                   // customers are expected once the field is cleared.
                                   if (customer->searchName.toLower().startsWith(text)
                                       || customer->name.toLower().contains(text))
                                       found.push_back(customer);
                               }
                               // A stable sort keeps customers with equal search names in the
                               // model's order, so the expected list is unambiguous.
                               std::stable_sort(found.begin(), found.end(), [&](auto a, auto b) {
                                   return german.compare(a->searchName, b->searchName) < 0;
                               });
                               QList<double> keys;
                               for (const auto &customer : found)
                                   keys << customer->customerId;
                               return keys;
                           });

        // The search without text goes to the top of the list, without scrolling to the current customer's
        // row first, here one far down whom the letter does not find.
        auto unfound = model.customers.view();
        // Keeps only the customers that the letter M does not find, by the same two rules as
        // above, and takes the last of them as the current one.
        std::erase_if(unfound, [](const auto &customer) {
            return customer->searchName.toLower().startsWith(u'm') || customer->name.toLower().contains(u'm');
        });
        app.model().setCurrentCustomer(unfound.back());
        app.type(u"M"_s);
        app.wait();
        // Starts counting only after the search for M has settled, so just the deletion is
        // measured. A direct jump to the top changes contentY at most once; a detour by the
        // current customer's row would change it more often.
        const QSignalSpy scrolled(app.find("customerView/liCustomers"), SIGNAL(contentYChanged()));
        app.key(Qt::Key_Backspace);
        app.wait();
        QVERIFY2(scrolled.size() <= 1, qPrintable(QString::number(scrolled.size())));
        QCOMPARE(app.property("customerView/liCustomers", "contentY").toReal(), 0);

        app.navigate("btnPatientSearch");
        Records<PatientVO> named = model.patients.source();
        std::erase_if(named, [](const auto &patient) { return patient->name.trimmed().isEmpty(); });
        // Patients are expected in plain QString order, by character code, unlike the customers
        // with their German collation.
        std::stable_sort(named.begin(), named.end(), [](auto a, auto b) { return a->name < b->name; });
        typeLetterByLetter(app, "patientSearchView/liPatients", Rows::patientSearch(),
                           &PatientSearchItemVO::patientId, "Sau 1", [&](const QString &typed) {
                               QList<double> keys;
                               for (const auto &patient : named) {
                                   // Blank text lists all named patients, but a space after other
                                   // letters counts: "Sau " is searched with its space.
                                   if (typed.trimmed().isEmpty()
                                       || patient->name.toLower().contains(typed.toLower()))
                                       keys << patient->patientId;
                               }
                               return keys;
                           });
    }

    /// As many names of a million letters as a list keeps: neither a screen nor a search keeps a copy of
    /// them, nor lays them out whole in its rows, so that each screen opens, and each search runs, within
    /// 160 MB of what was resident before it.
    void longNamesCostTheScreensLittle()
    {
        // The parent process only starts the child and returns; the rest runs in the child under a
        // limit of 2 GiB. The cast to rlim_t comes before the shift because 2 << 30 does not fit
        // into an int.
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild(rlim_t(2) << 30);
        AppDriver app;
        Model &model = app.model();
        const auto farm = model.customers.find(model.patients.source().front()->customerId);
        // The phrase has 40 characters, so 25,000 repetitions give exactly a million.
        const QString letters = QString(u"Fleckvieh vom Sonnenhof, Weide am Bach; "_s).repeated(25'000);
        for (int patient = 0; patient < 63; ++patient) {
            make(model.patients, [&](PatientVO &made) {
                made.customerId = farm->customerId;
                // "Bella 62 " takes 9 characters and "Bella 0 " takes 8, so no name exceeds a
                // million.
                made.name = u"Bella %1 "_s.arg(patient) + letters.left(1'000'000 - 9);
            });
        }
        // Saves and settles before the first measurement, so that this work is not charged to a
        // screen.
        model.saveLocalPatients();
        app.wait();

        // Compares the peak during a step with what was resident before it. The peak is reset
        // first, otherwise an earlier and higher one would count: 300 MB before and a peak of 420
        // MB give 120 MB, which passes. Sanitized builds run the steps without the bound.
        const auto within = [&](const char *what, const std::function<void()> &step) {
            const double before = MemoryLimit::residentMegabytes();
            QVERIFY(MemoryLimit::resetPeak());
            step();
            app.wait();
            const double added = MemoryLimit::peakMegabytes() - before;
            QVERIFY2(MemoryLimit::sanitized || added < 160, qPrintable(u"%1: %2 MB"_s.arg(what).arg(added)));
        };
        within("Kunden", [&] { app.navigate("btnCustomer"); });
        within("Kundensuche", [&] { app.enter("customerView/tiSearch", "e"); });
        // Makes the owner of the long-named patients current, so that the following screens have
        // these names to show.
        model.setCurrentCustomer(farm);
        for (const char *screen : {"btnPatient", "btnTreatment", "btnCash"})
            within(screen, [&] { app.navigate(screen); });
        within("Patientensuche", [&] { app.navigate("btnPatientSearch"); });
        within("Suche", [&] { app.enter("patientSearchView/tiSearch", "e"); });
        QVERIFY(app.texts("patientSearchView/liPatients").join(' ').contains("Bella 0 Fleckvieh"));
        within("Patienten", [&] { app.navigate("btnPatient"); });
        QVERIFY(app.texts("patientView/liPatients").join(' ').contains("Bella 0 Fleckvieh"));

        // A title is a line of the current customer's name too, which its label would lay out whole.
        farm->set(&CustomerVO::name, letters.left(1'000'000));
        within("Kunde", [&] { app.navigate("btnCustomer"); });
        // The title must still begin with the name but be cut to at most 501 characters. The
        // failure message is shortened too, as it could otherwise print a million letters.
        const QString title = app.text("customerView/txtTitle");
        QVERIFY2(title.startsWith("Kunde: Fleckvieh") && title.size() <= 501, qPrintable(title.left(100)));
    }

    void patientIsFoundAndItsOwnerCalled_data() { AppSetup::addDevices(); }
    void patientIsFoundAndItsOwnerCalled()
    {
        AppDriver app(AppSetup::ofThisRow());
        app.navigate("btnPatientSearch");
        app.screenshot("patient-search");
        app.enter("patientSearchView/tiSearch", "ER");
        app.tap("patientSearchView/liPatients/row0");
        // Tapping a found patient makes both the patient and its owner current, which the screens
        // opened next depend on.
        app.answer("Kunde und Patient aktiviert");
        const auto customer = app.model().currentCustomer();
        const auto patient = app.model().currentPatient();
        // The text was typed in capitals, while this comparison respects case, so a match shows
        // that the search ignores it.
        QVERIFY(patient->name.contains("er"));

        app.navigate("btnPatient");
        QVERIFY(app.texts("patientView/liPatients").contains(patient->name));
        app.screenshot("patients");
        app.tap("btnEditPatient");
        QCOMPARE(app.text("tiName"), patient->name);
        app.screenshot("patient-edit");
        app.tap("btnInfo");
        QVERIFY(app.isShown("tiRace/infoGroup"));
        app.screenshot("patient-info");
        app.tap("btnAbort");

        app.navigate("btnCustomer");
        app.tap("btnCallCustomer");
        app.screenshot("customer-call");
        app.tap("phone1Button");
        // Exactly one address may have been opened, with the number in the form that
        // getValidPhoneNumber() gives it, not as it was typed into the record.
        QCOMPARE(app.device().device.openedUrls, {QUrl("tel:" + *getValidPhoneNumber(customer->phone1))});
        QVERIFY(!app.isShown("customerCallDialog"));
    }

    void partPaymentOnTheClosingDay_data() { AppSetup::addDevices(); }
    void partPaymentOnTheClosingDay()
    {
        AppDriver app(AppSetup::ofThisRow());
        Model &model = app.model();
        // Makes today the closing day, so that booking asks for confirmation of the billing date
        // first.
        model.office->abschlBES = getToday();
        const auto &customers = model.customers.view();
        // Picks the customer with the most unpaid rows, which makes sure there is something to pay
        // whenever the practice has an unpaid row at all.
        model.setCurrentCustomer(
            *std::max_element(customers.begin(), customers.end(), [](const auto &a, const auto &b) {
                return CashRules::unpaidRows(*a).size() < CashRules::unpaidRows(*b).size();
            }));

        app.navigate("btnCash");
        const int rows = app.property("liCashItems", "count").toInt();
        app.tap("liCashItems/row0");
        app.screenshot("cash-list");
        // The button's position is noted before the first tap. The second tap goes to that bare
        // point through the base class, without looking for the button, and so hits whatever the
        // next screen shows there.
        const QPoint continueButton = app.reach("btnContinue");
        app.tap("btnContinue");
        app.WindowDriver::tap(continueButton);
        QVERIFY2(!model.alert.current(), "A double tap must not reach the booking button");
        app.screenshot("cash-payment");
        // The 1.50 to write off and the 10.00 paid become two separate entries, the payment first,
        // as checked below.
        app.enter("tiAusbuchen", "1,5");
        app.enter("tiAmount", "10");
        // Switches the receipt off, so the payment entry must not carry one.
        app.tap("tsReceipt");
        app.tap("cashView/btnCash");
        app.screenshot("cash-closing-day");
        app.tap("btnBillingDateConfirm");
        app.tap("btnCashConfirmed");
        app.answer("Barzahlung erfaßt");

        QCOMPARE(app.property("liCashItems", "count"), rows - 1);
        const auto &entries = model.cash.source();
        QCOMPARE(entries.size(), 2u);
        QCOMPARE(entries[0]->amount, 10);
        QCOMPARE(entries[1]->amount, 1.5);
        QVERIFY(!entries[0]->receipt);
        // As today is closed, the payment counts for tomorrow.
        QCOMPARE(entries[0]->billingDate.localDate(), getToday().localDate().addDays(1));
    }
};

QTEST_MAIN(TestCustomerJourneys)
#include "tst_CustomerJourneys.moc"
