#include "support/PracticeFixture.h"
#include "utils/ChargeReverseUtil.h"
#include "utils/Pricing.h"
#include "utils/TreatmentLines.h"
#include "vo/CashItemVO.h"

#include <QTest>

using namespace WendrixUtils;

namespace {

/// The practice's current treatment, with lines of its own.
class Visit : public PracticeFixture
{
public:
    /// Each line is "type amount [tax [discount]]", with an "x" in front when deleted; numbered 10, 20 ...
    void addLines(const QString &lines)
    {
        int key = 0;
        for (QString line : lines.split(", ", Qt::SkipEmptyParts)) {
            add(model->treatmentPositions, ++key, [&](TreatmentPositionVO &position) {
                position.deleted = line.startsWith('x');
                const QStringList words = line.remove('x').split(' ');
                position.treatmentId = treatment->treatmentId;
                position.lineNo = words[0] == "Sum" ? Model::CONST_VSUM_LINE_NO : key * 10;
                position.type = words[0] == "Sum" ? "K" : words[0];
                position.basePrice = parseNumber(words[1]);
                position.tax = words.value(2).toDouble();
                position.discount = words.value(3).toDouble();
            });
        }
    }

    /// Type and amount, then "*" when changed and "x" when deleted.
    QString lines() const
    {
        QStringList texts;
        for (const auto &line : positionsOfTreatment(treatment->treatmentId)) {
            texts << (line->lineNo == Model::CONST_VSUM_LINE_NO ? "Sum" : line->type) + ' '
                    + getNumberString(line->basePrice) + (line->changed ? "*" : "")
                    + (line->deleted ? "x" : "");
        }
        return texts.join(", ");
    }
};

} // namespace

class TestMoneyRules : public QObject
{
    Q_OBJECT

private slots:
    void vatRate_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("date");
        QTest::addColumn<double>("expected");
        const auto row = [](const char *state, const char *type, double rate, const char *date,
                            double expected) {
            QTest::addRow("%s %s %g %s", state, type, rate, date)
                << state << type << rate << date << expected;
        };
        row("DE", "L", 19, "2020-06-30T23:59", 19);
        row("de", "L", 19, "2020-07-01T00:00", 16);
        row("DE", "A", 7, "2020-12-31T23:59", 5);
        row("DE", "L", 19, "2021-01-01T00:00", 19);
        row("DE", "L", 10.7, "2020-08-01T00:00", 10.7);
        row("DE", "L", 19, "", 19);
        row("AT", "a", 20, "", 7);
        row("AT", "L", 10, "", 10);
        row("AT", "L", 0, "2020-08-01T00:00", 19);
        row("AT", "L", NaN, "", 19);
    }

    void vatRate()
    {
        QFETCH(QString, state);
        QFETCH(QString, type);
        QFETCH(double, rate);
        QFETCH(QString, date);
        Visit visit;
        visit.model->office->state = state;
        QTEST(getTaxByCountry(type, rate, QDateTime::fromString(date, Qt::ISODate)), "expected");
    }

    void discountFactorAndTier()
    {
        Visit visit;
        CustomerVO &customer = *visit.model->currentCustomer();
        customer.discountTypes = "AL";
        QCOMPARE(getCustomerDiscount(customer, "A"), 0);
        customer.discount = 10;
        QCOMPARE(getCustomerDiscount(customer, "l"), 10);
        QCOMPARE(getCustomerDiscount(customer, "K"), 0);
        QCOMPARE(getCustomerDiscount(customer, ""), 0);

        customer.factor = 110;
        MedicineVO article;
        article.factor = 115;
        for (const auto &[type, factor] : {std::pair("A", 115), {"L", 127}, {"G", 127}, {"T", 100}}) {
            article.type = type;
            QCOMPARE(getFactor(article), factor);
        }

        article.salesPrice1 = 3;
        article.salesPrice2 = 2;
        article.salesPrice3 = 1;
        article.salesQuantity2 = 10;
        article.salesQuantity3 = 50;
        article.salesPrice4 = 0.5;
        article.salesPrice5 = 0.25;
        article.salesQuantity4 = 100;
        article.salesQuantity5 = 200;
        for (const auto &[quantity, price] : {std::pair(9.0, 3.0),
                                              {10, 2},
                                              {49.5, 2},
                                              {50, 1},
                                              {NaN, 3},
                                              {99, 1},
                                              {100, 0.5},
                                              {199.5, 0.5},
                                              {200, 0.25},
                                              {1e6, 0.25}})
            QCOMPARE(getScalePrice(quantity, article), price);
        // The highest tier whose quantity is reached wins, whatever the lower ones say.
        article.salesQuantity5 = 5;
        article.salesQuantity4 = 0;
        for (const auto &[quantity, price] : {std::pair(4.0, 3.0), {5, 0.25}, {20, 0.25}})
            QCOMPARE(getScalePrice(quantity, article), price);

        QCOMPARE(getWaitingTimeValue(" 2,5 "), 2.5);
        QCOMPARE(getWaitingTimeValue(""), -1);
    }

    void runningNumbers()
    {
        Visit visit;
        QCOMPARE(getNextTreatmentLineNo(false), 10);
        visit.addLines("L 1, xL 1, Sum 1");
        QCOMPARE(getNextTreatmentLineNo(false), 30);
        QCOMPARE(getNextTreatmentLineNo(true), 10);
        QVERIFY(isTreatmentLineNoValid(1, 10));
        QVERIFY(!isTreatmentLineNoValid(1, 20));
        QVERIFY(!isTreatmentLineNoValid(NO_KEY, 9999));
    }

    void vSum_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const auto row = [](const char *name, bool transfer, const char *before, const char *after) {
            QTest::newRow(name) << transfer << before << after;
        };
        row("gross of the V lines", false, "V 2 19 10, L 5, V 1 7", "V 2, L 5, V 1, Sum 3.21*");
        row("same amount is no change", false, "V 1 7, Sum 1.07", "V 1, Sum 1.07");
        row("deleted lines do not count", false, "V 1, xV 2, Sum 3", "V 1, V 2x, Sum 1*");
        row("the last V line takes it along", false, "xV 2, Sum 2", "V 2x, Sum 2x");
        row("a deleted one comes back", false, "V 2, xSum 2", "V 2, Sum 2*");
        row("to the L line above", true, "V 1, L 100, V 30, K 2, v 20, L 50, V 5",
            "V 1, L 150*, V 0*, K 2, v 0*, L 55*, V 0*");
        row("past deleted lines", true, "L 1, xL 2, xV 3, V 4", "L 5*, L 2x, V 3x, V 0*");
        row("never onto no number", true, "L ?, V 4", "L , V 4");
    }

    void vSum()
    {
        QFETCH(bool, transfer);
        QFETCH(QString, before);
        Visit visit;
        visit.model->office->vSum = true;
        visit.model->office->vSumTransfer = transfer;
        visit.addLines(before);
        visit.model->saveAllLocalData();
        visit.settle();

        calculateVSum(visit.treatment->treatmentId);
        visit.settle();
        visit.restart();
        QTEST(visit.lines(), "after");
    }

    void vSumLeavesAClosedTreatmentAlone()
    {
        Visit visit;
        visit.model->office->vSum = true;
        visit.addLines("V 2");
        visit.model->currentTreatment()->aabNoRange = "ABCD2025";
        calculateVSum(visit.treatment->treatmentId);
        QCOMPARE(visit.lines(), "V 2");
    }

    void cashRowRoundsEachLine()
    {
        Visit visit;
        visit.addLines("L 0.25 10, L 0.25 10, A 100 19 3, L ? 19");
        QCOMPARE(CashItemVO("Hof", *visit.model->currentTreatment(),
                            positionsOfTreatment(visit.treatment->treatmentId))
                     .amount(),
                 "115,99 €");
    }

    void zeroRate_data()
    {
        QTest::addColumn<bool>("business");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("versionOnYes");
        QTest::addColumn<double>("rateOnNo");
        QTest::addColumn<QString>("treated");
        const auto row = [](bool business, const char *country, const char *line, const char *question,
                            int version, double rate, const char *treated = "") {
            QTest::addRow("%s %s %s %s", business ? "business" : "private", country, line, treated)
                << business << country << line << question << version << rate << treated;
        };
        row(true, "AT", "L 5 16", "auf 0% gesetzt", 1, 16);
        row(true, "AT", "A 5 0", "Gelangensbestätigung", 2, 7);
        row(true, "CH", "A 5 7", "Ausfuhrnachweise", 3, 7);
        row(true, "", "K 5 0", "auf 0% gesetzt", 4, 19);
        row(true, "AT", "S 5 0", "", 0, 0);
        row(true, "AT", "G 5 19", "auf 0% gesetzt", 1, 19);
        row(true, "AT", "V 5 19", "auf 0% gesetzt", 1, 19);
        row(true, "CH", "G 5 19", "auf 0% gesetzt", 4, 19);
        row(true, "CH", "V 5 0", "auf 0% gesetzt", 4, 19);
        row(true, "AT", "L 5 19", "", 0, 19, "2009-12-31T23:59");
        row(true, "CH", "A 5 0", "", 0, 0, "2009-12-31T00:00");
        row(true, "AT", "L 5 19", "auf 0% gesetzt", 1, 19, "2010-01-01T00:00");
        row(false, "CH", "G 5 0", "seltene Ausnahmen", 5, 19);
        row(false, "DE", "V 5 0", "seltene Ausnahmen", 5, 19);
        row(false, "CH", "V 5 7", "", 0, 7);
        row(false, "CH", "A 5 7", "Ausfuhrnachweise", 3, 7);
        row(false, "CH", "L 5 19", "", 0, 19);
        row(false, "AT", "A 5 0", "seltene Ausnahmen", 5, 7);
        row(false, "DE", "A 5 7", "", 0, 7);
        row(false, "DE", "T 0 0", "", 0, 0);
        row(false, "DE", "K -5 0", "", 0, 0);
    }

    void zeroRate()
    {
        QFETCH(bool, business);
        QFETCH(QString, country);
        QFETCH(QString, line);
        QFETCH(QString, question);
        QFETCH(int, versionOnYes);
        QFETCH(double, rateOnNo);
        QFETCH(QString, treated);
        Visit visit;
        visit.addLines(line);
        if (!treated.isEmpty())
            visit.model->currentTreatment()->treatmentDate = QDateTime::fromString(treated, Qt::ISODate);
        auto entry = std::make_shared<CountryVO>();
        entry->countryId = 1;
        entry->code = country;
        entry->euCountry = country == "AT";
        visit.model->countries.add(entry);
        visit.model->currentCustomer()->countryId = country.isEmpty() ? NO_KEY : 1;
        visit.model->currentCustomer()->entrepreneurAbroad = business;

        Alert &alert = visit.model->alert;
        for (const bool yes : {true, false}) {
            QList<std::pair<int, double>> decisions;
            ChargeReverseUtil::checkChargeReverseVersion(
                visit.model->treatmentPositions.find(1),
                [&](const auto &decision) { decisions.emplace_back(decision.reverseVersion, decision.tax); });
            QCOMPARE(alert.current() != nullptr, !question.isEmpty());
            QVERIFY(question.isEmpty() || alert.current()->text.contains(question));
            yes ? alert.accept() : alert.cancel();
            visit.settle();
            const bool zero = yes && !question.isEmpty();
            QCOMPARE(decisions, {zero ? std::pair(versionOnYes, 0.0) : std::pair(0, rateOnNo)});
        }
    }
};

QTEST_GUILESS_MAIN(TestMoneyRules)
#include "tst_MoneyRules.moc"
