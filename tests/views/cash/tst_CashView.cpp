/*
 * Takes a customer's unpaid positions through the cash screen: rows are ticked, the payment form
 * is filled in, alerts are answered and the resulting cash entries are compared. The fixture puts
 * the lines into the model, and the view works out the amounts from them. Booking is a chain of
 * alerts, so a test has to accept or close each one before entries appear. Entries are compared as
 * short text such as "B 7.6|X 0.4", where the X entry holds discount and write-off.
 */
#include "support/CoreFixture.h"
#include "views/cash/CashView.h"

#include <QTest>

namespace {

// Figures of one position, with the rates in percent. The zero defaults let {8} stand for a net
// price without discount or VAT.
struct Line
{
    double basePrice = 0;
    double discount = 0;
    double tax = 0;
};

// The day expected in the entries, so the fixture's clock has to stand on it.
const QDate today(2025, 3, 12);

/// A current customer with one treatment, key 1, and the cash screen without its form.
struct Till : CoreFixture
{
    // The version decides whether booking asks for confirmation: 3.10.10 does, 3.10.9 does not.
    // Model and configuration share one office object, so a change made through either is seen by
    // both.
    explicit Till(const QString &desktopVersion = "3.10.10")
    {
        model->office = model->configuration->office = std::make_shared<OfficeVO>();
        model->office->officeId = 77;
        model->office->wendrixVersion = desktopVersion;
        model->setCurrentCustomer(addCustomer(5, "Hof Meyer"));
        addTreatment(1, 5);
    }

    // Gives back the stored position, so a test can go on to set fields such as type or deleted.
    std::shared_ptr<TreatmentPositionVO> addLine(double key, double treatmentId, Line line)
    {
        return add(model->treatmentPositions, key, [&](TreatmentPositionVO &position) {
            position.treatmentId = treatmentId;
            position.basePrice = line.basePrice;
            position.discount = line.discount;
            position.tax = line.tax;
        });
    }

    // Lines must be in the model before this call, since activate() builds the rows that act(0)
    // then ticks.
    void payFirstRow()
    {
        view.activate();
        view.liCashItems->act(0);
        view.continueToPayment();
    }

    // Uses a line without VAT, so the amount due is exactly the total.
    void pay(double total)
    {
        addLine(1, 1, {total});
        payFirstRow();
    }

    // Editing alone is not enough: the view reformats and recalculates when the focus leaves the
    // field.
    static void enter(FieldText *field, const QString &text)
    {
        field->edit(text);
        emit field->focusLeft();
    }

    /// Accepts every alert in turn and gives their titles.
    QString acceptAll()
    {
        QStringList titles;
        // Accepting one alert may lead to the next only after pending work has run, hence settle()
        // before each look. Without any alert the result is empty.
        for (settle(); model->alert.current(); settle()) {
            titles << alertTitle();
            model->alert.accept();
        }
        return titles.join('|');
    }

    // Twelve significant digits hide the noise of binary fractions, so 7.6 is not printed as
    // 7.5999999999999996. An empty cash book gives an empty string, which lets tests check
    // acceptAll() + cashBook() in one go.
    QString cashBook() const
    {
        QStringList entries;
        for (const auto &entry : model->cash.source())
            entries << entry->paymentType + ' ' + QString::number(entry->amount, 'g', 12);
        return entries.join('|');
    }

    CashView view;
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must
// happen at global scope.
Q_DECLARE_METATYPE(Line)

class TestCashView : public QObject
{
    Q_OBJECT

private slots:
    void grossAmount_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("gross");
        using Lines = QList<Line>;

        // The discount of 0.599 leaves 5.39, and 7 % of that is 0.38, together 5.77. VAT on the
        // full 5.99 would give 5.81.
        QTest::newRow("VAT on the discounted net") << Lines{{5.99, 10, 7}} << "5,77";
        // As a double 1.005 is slightly less than written, so it rounds down, while 0.125 is exact
        // and rounds up.
        QTest::newRow("just below the half") << Lines{{1.005}} << "1,00";
        QTest::newRow("the half goes up") << Lines{{0.125}} << "0,13";
        // 19 % of 42.50 is 8.075, held as a double just under the half. VAT is thus 8.07 and not
        // 8.08.
        QTest::newRow("VAT just below the half") << Lines{{42.5, 0, 19}} << "50,57";
        // VAT on 0.02 is 0.0038 and rounds to nothing on each line. Taken on the sum of 0.06 it
        // would add a cent.
        QTest::newRow("VAT line by line") << Lines(3, {0.02, 0, 19}) << "0,06";
        // 0.03 less 0.01 is 0.019999999999999997, and a quarter of that is a step below half a cent.
        QTest::newRow("VAT a step below the half") << Lines{{0.03, 20, 25}} << "0,02";
        // 12.50 + 2.38 is 14.88. 33.33 less 1.67 is 31.66, plus 2.22 is 33.88. Together 48.76.
        QTest::newRow("two rates") << Lines{{12.5, 0, 19}, {33.33, 5, 7}} << "48,76";
        // Missing and negative rates both count as 0, so each line stays at 10.
        QTest::newRow("rates missing or negative") << Lines{{10, NaN, NaN}, {10, -5, -7}} << "20,00";
        // The negative line is left out altogether: 40 plus 19 % is 47.60.
        QTest::newRow("a credit is not set off") << Lines{{40, 0, 19}, {-25, 0, 19}} << "47,60";
    }

    void grossAmount()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QString, gross);
        Till till;
        // Keys run 1, -2, 3, so lines with positive and negative keys are added up together.
        for (int i = 0; i < lines.size(); ++i)
            till.addLine(i % 2 ? -1 - i : 1 + i, 1, lines[i]);
        till.payFirstRow();

        QCOMPARE(till.view.liCashItems->at(0)->amount(), gross + " €");
        QCOMPARE(till.view.tiAmount->text(), gross);
    }

    void offersOnlyWhatIsUnpaid()
    {
        Till till;
        // Of these four only 3 and -8 are offered: 0 and -1 do not count as keys of a position.
        for (const double key : {3, -8, 0, -1})
            till.addLine(key, 1, {10});
        // Each of the next five lines has one thing that rules it out: its type, a payment already
        // made, deletion, a zero price or a missing one.
        till.addLine(4, 1, {10})->type = "v";
        till.addLine(5, 1, {10})->cashGUID = "PAID";
        till.addLine(6, 1, {10})->deleted = true;
        till.addLine(7, 1, {0});
        till.addLine(8, 1, {NaN});

        // Treatments 2 to 6 each fail on one point, 7 has no lines, and -9 is the one that stays.
        // Its line gets key 100 - 9 = 91.
        till.addTreatment(2, 5)->aabOriginNo = "1";
        till.addTreatment(3, 5)->aabNoRange = "A";
        till.addTreatment(4, 5)->settlementDate = today.startOfDay();
        till.addTreatment(5, 5)->deleted = true;
        till.addTreatment(6, 99);
        till.addTreatment(7, 5);
        till.addTreatment(-9, 5);
        for (const double treatment : {2, 3, 4, 5, 6, -9})
            till.addLine(100 + treatment, treatment, {2.5});

        const auto rows = CashRules::unpaidRows(*till.model->currentCustomer());
        QCOMPARE(rows.size(), 2u);
        QCOMPARE(Till::describe(rows[0]->positions), "-8* 3");
        QCOMPARE(rows[1]->treatmentId, -9);

        till.view.activate();
        till.view.continueToPayment();
        // Going on without a ticked row raises an alert and does not open the payment form.
        QCOMPARE(till.acceptAll(), "Behandlung fehlt");
        QVERIFY(!till.view.isPaying());

        till.view.liCashItems->act(0);
        till.view.liCashItems->act(1);
        till.view.continueToPayment();
        // Position -8 makes up the new 10,00. Positions 3 and 91 give 10 + 2.50 = 12,50, for the
        // position's own key counts, not that of treatment -9.
        QCOMPARE(till.view.newPositions(), "10,00 €");
        QCOMPARE(till.view.syncPositions(), "12,50 €");
        QCOMPARE(till.view.tiAmount->text(), "22,50");
    }

    void amounts_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("writeOff");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("cashBook");

        QTest::newRow("in full") << 8.0 << ""
                                 << ""
                                 << "||8,00"
                                 << "B 8";
        QTest::newRow("cash discount") << 8.0 << "5"
                                       << ""
                                       << "5,00||7,60"
                                       << "B 7.6|X 0.4";
        // The write-off is an amount, not a percentage: 8 - 1.50 = 6.50.
        QTest::newRow("write-off") << 8.0 << ""
                                   << "1,5"
                                   << "|1,50|6,50"
                                   << "B 6.5|X 1.5";
        // 2 % of 47.60 is 0.95, and with the 0.65 written off this makes 1.60. A decimal point is
        // accepted as well as a comma.
        QTest::newRow("both") << 47.6 << "2"
                              << "0.65"
                              << "2,00|0,65|46,00"
                              << "B 46|X 1.6";
        // 3 % of 10.50 is 0.315. Payment 10.185 and discount are each rounded up, so 10.19 and
        // 0.32 add up to a cent more than was due.
        QTest::newRow("rounded apart") << 10.5 << "3"
                                       << ""
                                       << "3,00||10,19"
                                       << "B 10.19|X 0.32";
        // The percentage itself is rounded first: 2.999 becomes 3 and takes off 30, not 29.99.
        QTest::newRow("percent to two places") << 1000.0 << "2,999"
                                               << ""
                                               << "3,00||970,00"
                                               << "B 970|X 30";
        // A negative discount raises the amount by 0.40 but makes no X entry.
        QTest::newRow("negative discount") << 8.0 << "-5"
                                           << ""
                                           << "-5,00||8,40"
                                           << "B 8.4";
        // 8 - 0.40 + 1 = 8.60. The negative write-off is not set off against the discount, so X
        // stays at 0.4.
        QTest::newRow("negative write-off") << 8.0 << "5"
                                            << "-1"
                                            << "5,00|-1,00|8,60"
                                            << "B 8.6|X 0.4";
    }

    void amounts()
    {
        QFETCH(double, total);
        QFETCH(QString, discount);
        QFETCH(QString, writeOff);
        Till till;
        CashView &view = till.view;
        till.pay(total);
        // Entered first on purpose: leaving the discount and write-off fields recalculates the
        // amount and overwrites this 1.
        Till::enter(view.tiAmount, "1");
        Till::enter(view.tiDiscount, discount);
        Till::enter(view.tiAusbuchen, writeOff);
        QTEST(view.tiDiscount->text() + '|' + view.tiAusbuchen->text() + '|' + view.tiAmount->text(),
              "fields");

        view.book();
        QCOMPARE(till.acceptAll(), "Barzahlung buchen|Barzahlung erfaßt");
        QTEST(till.cashBook(), "cashBook");
    }

    void refusesWhatIsNoNumber_data()
    {
        QTest::addColumn<QString>("text");
        // 1e999 is beyond the range of a double. 1e307 still fits, but a hundred times as much
        // would not. Grouping dots are refused too.
        for (const char *text : {"drei", "1.000,50", "1e999", "1e307", "nan"})
            QTest::newRow(text) << text;
    }

    void refusesWhatIsNoNumber()
    {
        QFETCH(QString, text);
        Till till;
        till.pay(8);
        const auto fields = {till.view.tiDiscount, till.view.tiAusbuchen, till.view.tiAmount};
        for (FieldText *field : fields)
            Till::enter(field, text);
        till.view.book();

        // A single book() queues one alert for each bad field, in this order. They are closed one
        // by one, and nothing is booked.
        for (const char *subject : {"Prozentwert für Skonto", "Ausbuchbetrag", "Kassenbetrag"}) {
            QCOMPARE(till.alertTitle(), "Fehlerhafte Angabe");
            QCOMPARE(till.model->alert.current()->text,
                     QString("Bitte geben Sie einen numerischen %1 ein.").arg(subject));
            till.model->alert.closeAlert();
            till.settle();
        }
        QCOMPARE(till.acceptAll() + till.cashBook(), "");
        // The fields keep what was typed, so the user can correct it.
        for (const FieldText *field : fields)
            QCOMPARE(field->text(), text);
    }

    void partPaymentIsStoredWithItsPositions()
    {
        Till till;
        till.addTreatment(2, 5);
        till.addLine(2, 2, {30});
        till.pay(100);
        // The discount has to come before the amount, since leaving its field sets the amount to
        // 98.
        Till::enter(till.view.tiDiscount, "2");
        Till::enter(till.view.tiAmount, "90");
        Till::enter(till.view.tiReceiptNo, " 4711 ");
        till.view.cmbPaymentType->tap(1);

        till.view.book();
        // 100 less 2 discount less 90 paid leaves 8.
        QCOMPARE(till.model->alert.current()->cash.remainder(), 8.0);
        // Closing instead of accepting stops the booking and leaves the form as it was.
        till.model->alert.closeAlert();
        QCOMPARE(till.acceptAll() + till.cashBook(), "");
        QCOMPARE(till.view.tiAmount->text(), "90,00");

        till.view.book();
        till.acceptAll();
        QVERIFY(!till.view.isPaying());
        QCOMPARE(till.view.liCashItems->count(), 1);
        // Treatment 1 is gone from the list although 8 remained open: a part payment settles its
        // positions in full.
        QCOMPARE(till.view.liCashItems->at(0)->amount(), "30,00 €");

        // Restarting makes the checks below read what was stored, not what was in memory.
        till.restart();
        QCOMPARE(till.cashBook(), "E 90|X 2");
        QCOMPARE(Till::describe(till.model->treatmentPositions.source()), "2 1*");
        const auto &entries = till.model->cash.source();
        // Keys of new entries count downwards.
        QCOMPARE(qint64(entries[1]->cashId), qint64(entries[0]->cashId) - 1);
        QVERIFY(entries[0]->appUUID != entries[1]->appUUID);
        for (const auto &entry : entries) {
            QCOMPARE(entry->cashGUID.size(), 36);
            // The shared cashGUID ties both entries to the position they paid, while appUUID tells
            // the entries apart.
            QCOMPARE(entry->cashGUID, till.model->treatmentPositions.find(1)->cashGUID);
            QCOMPARE(entry->customerId, 5);
            QCOMPARE(entry->officeId, 77);
            QVERIFY(entry->receipt);
            QCOMPARE(entry->receiptNo, "4711");
            QCOMPARE(entry->cashDate.toLocalTime(), today.startOfDay());
            QCOMPARE(entry->billingDate.toLocalTime(), today.startOfDay());
        }
    }

    void doubleTapBooksOnce_data()
    {
        QTest::addColumn<QString>("desktopVersion");
        QTest::addColumn<QDate>("closingDay");
        QTest::addColumn<QString>("alerts");

        // Versions are compared number by number: as text, "3.10.10" would sort before "3.10.9".
        // The empty QDate gives an invalid closing time, which means no closing.
        QTest::newRow("old desktop program") << "3.10.9" << QDate() << "Barzahlung erfaßt";
        QTest::newRow("closed yesterday")
            << "3.10.10" << today.addDays(-1) << "Barzahlung buchen|Barzahlung erfaßt";
        QTest::newRow("closing today")
            << "3.11" << today << "Kassenbuch abgeschlossen|Barzahlung buchen|Barzahlung erfaßt";
    }

    void doubleTapBooksOnce()
    {
        QFETCH(QString, desktopVersion);
        QFETCH(QDate, closingDay);
        Till till(desktopVersion);
        till.model->office->abschlBES = closingDay.startOfDay();
        till.pay(8);
        // The second call comes while the first booking is still under way and must add neither an
        // alert nor an entry.
        till.view.book();
        till.view.book();
        QTEST(till.acceptAll(), "alerts");
        QCOMPARE(till.cashBook(), "B 8");
    }

    void closingDayBillsTomorrow()
    {
        Till till;
        till.model->office->abschlBES = today.startOfDay();
        till.pay(8);
        Till::enter(till.view.tiDiscount, "5");
        till.view.book();
        // Closing the notice about the closed cash book gives up the booking.
        till.model->alert.closeAlert();
        QCOMPARE(till.acceptAll() + till.cashBook(), "");

        till.view.book();
        // The clock moves while the notice is open. The billing date takes its time of day from
        // after the notice is accepted, on the following day, while cashDate stays at the start of
        // today.
        till.device.clock.setNow(QDateTime(today, QTime(17, 30)));
        till.model->alert.accept();
        till.acceptAll();
        QCOMPARE(till.cashBook(), "B 7.6|X 0.4");
        for (const auto &entry : till.model->cash.source()) {
            QCOMPARE(entry->cashDate.toLocalTime(), today.startOfDay());
            QCOMPARE(entry->billingDate.toLocalTime(), QDateTime(today.addDays(1), QTime(17, 30)));
        }
    }

    void booksNothingWithoutPaymentTypeOrCustomer()
    {
        Till till;
        till.pay(8);
        till.view.cmbPaymentType->setSelectedItem(nullptr);
        till.view.book();
        QCOMPARE(till.acceptAll(), "Zahlart fehlt");

        // Opening the form anew brings back a payment type, so booking gets as far as its
        // question.
        till.payFirstRow();
        till.view.book();
        // The customer goes away while the question is open. Accepting it then books nothing and
        // reports no success, and a further book() does not even ask.
        till.model->setCurrentCustomer(nullptr);
        QCOMPARE(till.acceptAll(), "Barzahlung buchen");
        till.view.book();
        QCOMPARE(till.acceptAll() + till.cashBook(), "");
    }
};

// These tests need no GUI application, as they work on the view's objects without showing a
// window.
QTEST_GUILESS_MAIN(TestCashView)
#include "tst_CashView.moc"
