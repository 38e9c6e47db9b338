/*
 * Fills a NamedRecords with generated customers, raises it as an alert in the model of a
 * CoreFixture, and reads the alert's text, type and details back. A table of counts on both sides
 * of the naming limit drives the first case. The second empties the collection before raising and
 * expects no current alert.
 */
#include "model/NamedRecords.h"
#include "support/CoreFixture.h"
#include "vo/CustomerVO.h"

#include <QTest>

class TestNamedRecords : public QObject
{
    Q_OBJECT

private slots:
    void alertNamesSoManyAndCountsTheRest_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("saysWhy");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("lastReason");
        QTest::newRow("one") << 1 << false << "- Kunde \"Hof 1\""
                             << "";
        // Fifty records are all named, so the last line is still a name. With 51 the last line
        // becomes a sum, and 300 leave 300 - 50 = 250 for it.
        QTest::newRow("as many as are named") << 50 << true << "- Kunde \"Hof 50\""
                                              << "Grund 50";
        QTest::newRow("one more") << 51 << true << "… und 1 weitere"
                                  << "…";
        QTest::newRow("many more") << 300 << false << "… und 250 weitere"
                                   << "";
    }

    /// However many records one alert names, its text stays readable, and each line of its details stays
    /// beside the record that it is about.
    void alertNamesSoManyAndCountsTheRest()
    {
        QFETCH(int, added);
        QFETCH(bool, saysWhy);
        QFETCH(QString, lastName);
        QFETCH(QString, lastReason);
        CoreFixture core;
        NamedRecords named;
        for (int n = 1; n <= added; ++n) {
            CustomerVO customer;
            customer.name = QString("Hof %1").arg(n);
            named.add(customer, saysWhy ? QString("Grund %1").arg(n) : QString());
        }
        // The size counts the records beyond the limit too: 300 added give 300, though only 50 are
        // named.
        QCOMPARE(named.size(), added);

        named.raise(core.model->alert, "Titel", "Einleitung:");
        const Alert::Entry *alert = core.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->type, saysWhy ? Alert::ALERT_SHOW_FAULT : Alert::ALERT_SHOW);
        const QStringList lines = alert->text.split('\n');
        // One line for the introduction, one per named record and one for the rest: 300 records
        // give 1 + 51 = 52 lines, 50 give 1 + 50 = 51.
        QCOMPARE(lines.size(), 1 + std::min<qsizetype>(added, NamedRecords::namedAtMost + 1));
        QCOMPARE(lines.front(), "Einleitung:");
        QCOMPARE(lines.value(1), "- Kunde \"Hof 1\"");
        QCOMPARE(lines.back(), lastName);
        if (saysWhy) {
            // The introduction has no reason of its own, hence one line less. The sum has one,
            // "…", which keeps both columns equally long.
            QCOMPARE(named.reasons().split('\n').size(), lines.size() - 1);
            QVERIFY2(alert->details.endsWith(lastReason), qPrintable(alert->details));
        }
    }

    void noneNamedRaisesNoAlert()
    {
        CoreFixture core;
        NamedRecords named;
        named.addLine("Kunden: customerId 0.5");
        named.clear();
        named.raise(core.model->alert, "Titel", "Einleitung:");
        QVERIFY(named.isEmpty() && !core.model->alert.current());
    }
};

QTEST_GUILESS_MAIN(TestNamedRecords)
#include "tst_NamedRecords.moc"
