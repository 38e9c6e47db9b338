/*
 * Tests the dialogs for editing and calling a customer through their C++ classes, without a
 * window. Practice prepares a model with two countries; a test opens the edit dialog on a
 * customer, edits fields and saves. The outcome is read from the alert text, the model's lists
 * and, after a restart, from what was stored. A message stays up until it is taken, so tests take
 * it before going on. The customer object itself must stay untouched until a save succeeds.
 */
#include "support/CoreFixture.h"
#include "utils/Items.h"
#include "views/customer/CustomerCallDialog.h"
#include "views/customer/CustomerEditDialog.h"

#include <QSignalSpy>
#include <QTest>

namespace {

/// A German practice that knows Germany, key 1, and Austria, key 2.
struct Practice : CoreFixture
{
    Practice()
    {
        model->office = std::make_shared<OfficeVO>();
        for (const char *code : {"DE", "AT"}) {
            auto country = std::make_shared<CountryVO>();
            // Keys follow the size of the list, so the order of the codes decides them. The rows
            // of the country box count from 0 instead: row 1 is the country with key 2.
            country->countryId = int(model->countries.source().size()) + 1;
            country->country = country->code = code;
            model->countries.add(country);
        }
    }

    // The default argument is evaluated anew at each call, so opening without a customer starts
    // from a fresh one.
    void open(const std::shared_ptr<CustomerVO> &customer = std::make_shared<CustomerVO>())
    {
        dialog.setRequest({customer});
        dialog.show();
    }

    void fillRequired()
    {
        // The outer blanks are deliberate: the name is expected to be saved without them.
        dialog.tiName->edit(" Meyer GbR ");
        dialog.tiSearchName->edit("Hof Meyer");
        dialog.tiStreet->edit("Feldweg 1");
        dialog.tiPostCode->edit("49074");
        dialog.tiCity->edit("Osnabrück");
    }

    /// The text of the one message on display, which is closed; empty without one.
    QString takeMessage()
    {
        // The text has to be read before the alert is closed. If another alert is waiting, it is
        // current after settling, and the returned text then matches no expected message.
        const QString text = alertText();
        model->alert.closeAlert();
        settle();
        return model->alert.current() ? "more than one message" : text;
    }

    QString save()
    {
        dialog.save();
        return takeMessage();
    }

    CustomerEditDialog dialog;
};

const char notAbroad[] =
    "Zum Aktivieren dieser Option muß ein entsprechendes Land im Ausland gewählt werden.";

} // namespace

class TestCustomerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void asksForOneThingAtATime()
    {
        Practice practice;
        CustomerEditDialog &dialog = practice.dialog;
        practice.open();
        dialog.tiEmail->edit("meyer");
        // Listed in the order in which the dialog checks. One gap is reported per save, although
        // the later fields are empty too and the email address is wrong from the start.
        const std::pair<FieldText *, const char *> steps[] = {
            {dialog.tiName, "einen Namen"},     {dialog.tiSearchName, "einen Suchnamen"},
            {dialog.tiStreet, "einen Strasse"}, {dialog.tiPostCode, "eine PLZ"},
            {dialog.tiCity, "eine Stadt"},      {dialog.tiEmail, "eine valide Email-Adresse"},
        };
        // A name made of blanks counts as missing.
        dialog.tiName->edit("  ");
        for (const auto &[field, subject] : steps) {
            QCOMPARE(practice.save(), QString("Bitte geben Sie %1 ein.").arg(subject));
            QVERIFY(dialog.isShown() && practice.model->customers.source().empty());
            // One value serves for all six fields, since it is both a non-empty text and a valid
            // address.
            field->edit("a@hof.de");
        }
        QCOMPARE(practice.save(), "");
        QVERIFY(!dialog.isShown());
    }

    void email_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        // The address is optional, so a blank one passes. Outer blanks do no harm, and umlauts in
        // the domain are allowed.
        for (const char *address : {" ", " a.b+c@hof-meyer.co.uk ", "info@müller.de", "o'neill@x.farm"})
            QTest::newRow(address) << address << true;
        // Refused in turn: a domain without a dot, nothing before the @, an inner blank, a second
        // @, an empty part between dots, a part beginning with a hyphen, and a dot right before
        // the @.
        for (const char *address :
             {"a@hof", "@hof.de", "a b@hof.de", "a@@hof.de", "a@hof..de", "a@-hof.de", "a.@hof.de"})
            QTest::newRow(address) << address << false;
    }

    void email()
    {
        QFETCH(QString, address);
        Practice practice;
        practice.open();
        practice.fillRequired();
        practice.dialog.tiEmail->edit(address);
        QTEST(practice.save().isEmpty(), "accepted");
    }

    void identifier_data()
    {
        QTest::addColumn<double>("key");
        QTest::addColumn<QString>("searchName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pattern");

        // A proposal has eight characters: up to four letters from the search name, in capitals
        // and without blanks, filled up with hexadecimal digits. HOFM gets four digits, OX gets
        // six.
        QTest::newRow("proposed") << -1.0 << "Hof Meyer"
                                  << ""
                                  << "HOFM[0-9A-F]{4}";
        QTest::newRow("short search name") << -1.0 << " ox"
                                           << ""
                                           << "OX[0-9A-F]{6}";
        // Five typed characters are too few and give way to a new identifier on saving, this time
        // with the letters in the case of the search name.
        QTest::newRow("shortened") << -1.0 << "Hof Meyer"
                                   << "HOFME"
                                   << "HofM[0-9A-F]{4}";
        QTest::newRow("overwritten") << -1.0 << "Hof Meyer"
                                     << "abcdefgh"
                                     << "ABCDEFGH";
        // A customer with a negative key still gets a new identifier in place of its old one. With
        // key 0 the server knows it, so the old one stays and is merely put in capitals.
        QTest::newRow("not yet uploaded") << -7.0 << "Hof Meyer"
                                          << ""
                                          << "HOFM[0-9A-F]{4}";
        QTest::newRow("known to the server") << 0.0 << "Hof Meyer"
                                             << ""
                                             << "ALT";
    }

    void identifier()
    {
        QFETCH(double, key);
        QFETCH(QString, searchName);
        QFETCH(QString, typed);
        QFETCH(QString, pattern);
        Practice practice;
        const auto customer = key == NO_KEY ? std::make_shared<CustomerVO>() : practice.addCustomer(key);
        customer->customerIdentifier = "alt";
        practice.open(customer);
        practice.fillRequired();
        practice.dialog.tiSearchName->edit(searchName);
        if (!typed.isEmpty())
            practice.dialog.tiIdentifier->edit(typed);
        practice.save();

        const QString saved = practice.model->customers.source().at(0)->customerIdentifier;
        // The anchors make the pattern cover the whole identifier; without them a longer one would
        // pass too.
        QVERIFY2(QRegularExpression('^' + pattern + '$').match(saved).hasMatch(), qPrintable(saved));
    }

    void entrepreneurNeedsAForeignCountry()
    {
        Practice practice;
        CustomerEditDialog &dialog = practice.dialog;
        practice.open();
        practice.fillRequired();
        dialog.setEntrepreneurAbroad(true);
        QCOMPARE(practice.takeMessage(), notAbroad);
        QVERIFY(!dialog.isEntrepreneurAbroad());

        dialog.cmbCountries->tap(1);
        dialog.setEntrepreneurAbroad(true);
        // Going back to the home country raises no message yet. Saving finds the conflict,
        // switches the option off and keeps the dialog open.
        dialog.cmbCountries->tap(0);
        QCOMPARE(practice.takeMessage(), "");
        QCOMPARE(practice.save(), notAbroad);
        QVERIFY(dialog.isShown() && !dialog.isEntrepreneurAbroad());

        dialog.cmbCountries->tap(1);
        dialog.setEntrepreneurAbroad(true);
        QCOMPARE(practice.save(), "");
        QCOMPARE(practice.model->currentCustomer()->countryId, 2);
        QVERIFY(practice.model->currentCustomer()->entrepreneurAbroad);
    }

    void unlistedCountryIsKept()
    {
        Practice practice;
        const auto customer = practice.addCustomer(3);
        // Key 99 belongs to neither listed country. Saving must keep both the key and the option,
        // though the box has no row for that country.
        customer->countryId = 99;
        customer->entrepreneurAbroad = true;
        practice.open(customer);
        practice.fillRequired();
        QCOMPARE(practice.save(), "");
        QCOMPARE(customer->countryId, 99);
        QVERIFY(customer->entrepreneurAbroad);
    }

    void newCustomerIsStoredOnceAndBecomesCurrent()
    {
        Practice practice;
        practice.open();
        practice.fillRequired();
        // Two saves in a row, as from a double tap, must leave a single customer in the list.
        practice.dialog.save();
        practice.save();
        QCOMPARE(practice.model->currentCustomer()->name, "Meyer GbR");
        QCOMPARE(practice.dialog.tiName->text(), "");

        practice.restart();
        QCOMPARE(Practice::describe(practice.model->customers.source()), "-1741770000000*");
        // Without a choice of country, none is filled in: the key is stored as NO_KEY.
        QCOMPARE(practice.model->customers.source()[0]->countryId, NO_KEY);
    }

    void editReachesTheStoredCustomerOnlyBySaving()
    {
        Practice practice;
        const auto customer = practice.addCustomer(3, "Alt");
        // Not edited in this test, so it must come through saving unchanged.
        customer->factor = 120;
        practice.addPatient(4, 3);
        practice.model->setCurrentCustomer(customer);
        const QSignalSpy updated(practice.model.get(), &Model::eventUpdateCustomer);

        practice.open(customer);
        practice.fillRequired();
        // Closing discards the entries: the customer keeps its name, and the next opening shows
        // that name instead of the discarded text.
        practice.dialog.close();
        QVERIFY(customer->name == "Alt" && !customer->changed);

        practice.open(customer);
        QCOMPARE(practice.dialog.tiName->text(), "Alt");
        practice.fillRequired();
        practice.save();
        QVERIFY(!updated.isEmpty());

        practice.restart();
        QCOMPARE(Practice::describe(practice.model->customers.source()), "3*");
        QCOMPARE(practice.model->customers.find(3)->factor, 120);
        // The patient carries its owner's address as one text, made of name, street, post code and
        // town, and saving the customer has to renew it.
        QCOMPARE(practice.model->patients.find(4)->customerAddress,
                 "Meyer GbR - Feldweg 1 (49074 Osnabrück)");
    }

    /// An upload under the dialog gives a new customer the server's key, and a download may take it away.
    void editReachesTheCustomerThatAnUploadReKeyed_data()
    {
        QTest::addColumn<bool>("gone");
        QTest::newRow("re-keyed") << false;
        QTest::newRow("gone meanwhile") << true;
    }
    void editReachesTheCustomerThatAnUploadReKeyed()
    {
        QFETCH(bool, gone);
        Practice practice;
        const auto customer = practice.addCustomer(WendrixUtils::temporaryPkId(), "Alt");
        customer->appUUID = WendrixUtils::createUID();
        practice.open(customer);
        practice.fillRequired();
        // The key changes while the dialog is open, so a save that looked for the temporary key
        // would miss the customer.
        customer->updatePkId(12);
        if (gone)
            QVERIFY(practice.model->customers.remove(*customer));
        QCOMPARE(practice.save(),
                 gone ? "Der Kunde ist nicht mehr auf dem Gerät: Er wurde inzwischen in der Praxis "
                        "gelöscht."
                      : "");
        // When the customer is gone, the dialog stays open with the entries, nothing is added back
        // to the list, and the removed object keeps its old name.
        QCOMPARE(practice.dialog.isShown(), gone);
        QCOMPARE(practice.model->customers.source().size(), gone ? 0U : 1U);
        QCOMPARE(customer->customerId, 12);
        QCOMPARE(customer->name, gone ? "Alt" : "Meyer GbR");
    }

    void callsTheNumbersThatCanBeDialled()
    {
        CoreFixture core;
        const auto customer = core.addCustomer(1);
        customer->phone1 = "+49 (0)541 / 12-34";
        // Without a digit in it this entry cannot be dialled, so two of the three numbers are
        // offered. Blanks are dropped for the call: 0171 5 becomes tel:01715.
        customer->phone2 = "unbekannt";
        customer->mobile = "0171 5";
        CustomerCallDialog dialog;

        // A call closes the dialog, so it is requested and shown again for the second number.
        for (const int tapped : {0, 1}) {
            dialog.setRequest({customer});
            dialog.show();
            const QVariantList numbers = dialog.property("numbers").toList();
            QCOMPARE(numbers.size(), 2);
            dialog.call(numbers[tapped].toMap()["number"].toString());
            QVERIFY(!dialog.isShown());
        }
        QCOMPARE(core.device.device.openedUrls, (QList{QUrl("tel:+4905411234"), QUrl("tel:01715")}));
    }
};

// No window is involved, so an application without GUI is enough.
QTEST_GUILESS_MAIN(TestCustomerDialogs)
#include "tst_CustomerDialogs.moc"
