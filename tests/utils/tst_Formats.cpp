#include "platform/LocalTime.h"
#include "support/CoreFixture.h"
#include "utils/Metrics.h"
#include "utils/Versions.h"

#include <QTest>

using namespace WendrixUtils;

class TestFormats : public QObject
{
    Q_OBJECT

private slots:
    void amounts_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("half up") << 0.125 << 2 << "0,13";
        QTest::newRow("negative half toward zero") << -0.125 << 2 << "-0,12";
        QTest::newRow("just below a half") << 1.005 << 2 << "1,00";
        QTest::newRow("no negative zero") << -0.005 << 2 << "0,00";
        QTest::newRow("no decimals") << 2.5 << 0 << "3";
        QTest::newRow("no grouping") << 1234567.0 << 1 << "1234567,0";
        QTest::newRow("no number") << NaN << 2 << "";
        // The product is rounded as it stands: adding a half first would round its last bit up to 1.
        QTest::newRow("product one step below a half") << 0.004999999999999999 << 2 << "0,00";
        QTest::newRow("one step below a half, no decimals") << 0.49999999999999994 << 0 << "0";
        QTest::newRow("negative one step beyond a half") << -0.49999999999999994 << 0 << "0";
        QTest::newRow("negative half, no decimals") << -2.5 << 0 << "-2";
        QTest::newRow("one step above a half") << 0.5000000000000001 << 0 << "1";
        QTest::newRow("whole beyond the fraction") << 0x1p53 << 0 << "9007199254740992";
        QTest::newRow("odd whole beyond halves") << 0x1p52 + 1 << 0 << "4503599627370497";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "";
    }

    void amounts()
    {
        QFETCH(double, number);
        QFETCH(int, decimals);
        QTEST(formatDecimalNumber(number, decimals), "text");
    }

    void typedNumbers_data()
    {
        QTest::addColumn<double>("withComma");
        QTest::addColumn<int>("asInteger");
        QTest::newRow("12,5") << 12.5 << 0;
        QTest::newRow(",5") << 0.5 << 0;
        QTest::newRow(" -12.7 ") << -12.7 << -12;
        QTest::newRow("+1e2") << 100.0 << 100;
        QTest::newRow("4294967297") << 4294967297.0 << 1;
        for (const char *text : {" ", "1.0,5", "1,5,3", "1 000", "0x10", "1e999", "inf", "nan"})
            QTest::newRow(text) << NaN << 0;
    }

    void typedNumbers()
    {
        QTEST(formatDotNumber(QTest::currentDataTag()), "withComma");
        QTEST(convertStringToInt(QTest::currentDataTag()), "asInteger");
    }

    void datesAreLocal()
    {
        const Instant night = QDateTime(QDate(2020, 3, 4), QTime(23, 7, 3), Qt::UTC);
        QCOMPARE(formatDateTime(night), "05.03.2020 00:07");
        QCOMPARE(sqlDate(night), "2020-03-05T00:07:03");
        QCOMPARE(formatDate({}), "");
        QCOMPARE(formatDateTime(LocalTime::atClock(QDate(2025, 3, 30), QTime(2, 30))), "30.03.2025 03:30");
    }

    void phoneNumbersAndIdentifiers()
    {
        QCOMPARE(getValidPhoneNumber("+49 (0) 30/12-34"), "+490301234");
        QVERIFY(!getValidPhoneNumber("  "));
        const QString uid = "00000000-0000-0000-0000-123456789ABC";
        QCOMPARE(generateIdentifier("Max Muster", uid, 8), "MaxM9ABC");
        QCOMPARE(generateIdentifier("Bello", uid, 16), "Bello23456789ABC");
    }

    void versionsComparePartByPart()
    {
        for (const char *newEnough : {"3.10.10", "3.10.10-beta", "3.10.10.0", "3.11.0", "4.0"})
            QVERIFY2(!isOlderVersion(newEnough, "3.10.10"), newEnough);
        for (const char *older : {"3.10.9", "3.10", "3.9.99", "", "neu"})
            QVERIFY2(isOlderVersion(older, "3.10.10"), older);
        QCOMPARE(CoreFixture().model->versionNumber(), 138);
    }

    void lowestClassSharesAllButTheTextHeights()
    {
        CoreFixture core;
        core.model->fontSize = 7;
        setDeviceButtonWidth(120);
        QVERIFY(core.model->metrics.dpi160 && !core.model->metrics.highResolution);
        QCOMPARE(core.model->metrics.buttonHeight, 60);
        QCOMPARE(getTextInputHeightByDPI(), 30);
    }
};

QTEST_GUILESS_MAIN(TestFormats)
#include "tst_Formats.moc"
