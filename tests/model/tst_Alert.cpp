/*
 * Tests the model's alerts without a window, on a clock that moves when a test advances it. Alerts
 * wait in a queue behind the one shown; answers come through accept, cancel, closeAlert or
 * answerQuantity and reach the callback given with the question. The tests check which alerts get
 * into the queue, when the next one appears and what the callbacks receive.
 */
#include "support/CoreFixture.h"

#include <QTest>

using namespace std::chrono_literals;

using Script = void (*)(Alert &);
// Lets a test table hold the function pointer as a column.
Q_DECLARE_METATYPE(Script)

class TestAlert : public QObject
{
    Q_OBJECT

private slots:
    void queue_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QString>("shown");

        // The plus sign turns the lambda into a plain function pointer, as the column's type must
        // match exactly. The second A repeats the alert shown and the second B the one waiting;
        // the last A has another text and is queued.
        QTest::newRow("equal messages are dropped") << +[](Alert &a) {
            for (const char *title : {"A", "B", "A", "B"})
                a.addShowAlert(title, "text");
            a.addShowAlert("A", "other text");
        } << "A B A";
        QTest::newRow("a waiting alert of another kind is no duplicate") << +[](Alert &a) {
            a.addShowAlert("A", "");
            a.addShowFaultAlert("B", "", "details");
            a.addShowAlert("B", "");
        } << "A B B";
        QTest::newRow("a shown one of any kind is") << +[](Alert &a) {
            a.addHelpAlert("A", "");
            a.addShowAlert("A", "");
            a.addHelpAlert("A", "");
        } << "A A";
        QTest::newRow("execute replaces everything") << +[](Alert &a) {
            a.addShowAlert("A", "");
            a.addShowAlert("B", "");
            a.addExecuteAlert("X", "");
        } << "X";
        // Closing A starts the pause in which no alert is shown. X takes that place, and B goes on
        // waiting.
        QTest::newRow("execute in the pause keeps the queue") << +[](Alert &a) {
            a.addShowAlert("A", "");
            a.addShowAlert("B", "");
            a.closeAlert();
            a.addExecuteAlert("X", "");
        } << "X B";
        // Accepting the help question adds the alert "Hilfe" behind B, which was waiting already,
        // and ahead of C, which comes later.
        QTest::newRow("help queues behind what waits") << +[](Alert &a) {
            a.addHelpAlert("A", "");
            a.addShowAlert("B", "");
            a.accept();
            a.addShowAlert("C", "");
        } << "B Hilfe C";
    }

    void queue()
    {
        QFETCH(Script, script);
        CoreFixture core;
        script(core.model->alert);
        QStringList shown;
        while (core.model->alert.current()) {
            shown << core.alertTitle();
            core.model->alert.closeAlert();
            // The next alert appears 250 ms after the last was closed: not yet at 249, but one
            // step later. The loop ends when nothing follows.
            core.device.clock.advance(249ms);
            QVERIFY(!core.model->alert.current());
            core.device.clock.advance(1ms);
        }
        QTEST(shown.join(' '), "shown");
    }

    void answerReachesItsOwnQuestionBehindTheOverlay()
    {
        CoreFixture core;
        Alert &alert = core.model->alert;
        QString answers;
        alert.addConfirmAlert("A", "", Alert::Button::Red, [&](bool yes) { answers += yes ? "A" : "a"; });
        alert.addConfirmAlert("B", "", Alert::Button::Normal, [&](bool yes) { answers += yes ? "B" : "b"; });
        // The second accept stands for a double tap and must answer neither question. A capital
        // letter means yes, so "Ab" is yes to A, then no to B.
        alert.accept();
        alert.accept();
        core.device.clock.advance(499ms);
        QVERIFY(answers.isEmpty() && core.model->busy.isBusy());
        alert.cancel();
        core.settle();
        QCOMPARE(answers, "Ab");
        QVERIFY(!core.model->busy.isBusy());
    }

    void detailsBelongToTheirFault()
    {
        CoreFixture core;
        Alert &alert = core.model->alert;
        alert.addShowFaultAlert("A", "", "first");
        alert.addShowFaultAlert("B", "", "second");
        // Accepting a fault asks for its details, which queue behind B. They have to be those of
        // A, although B's fault came later.
        alert.accept();
        core.device.clock.advance(5min);
        alert.closeAlert();
        core.settle();
        QCOMPARE(alert.current()->details, "[12.03.2025 10:05] first");
    }

    void quantityIsPassedOnOnlyAsANumber()
    {
        CoreFixture core;
        QList<double> quantities;
        // Point and comma both work, spaces around are ignored and an empty text counts as 0.
        // "viel" is no number and 1e999 is beyond a double's range, so six texts yield four
        // quantities, yet the alert closes each time.
        for (const char *text : {" 2.5 ", "2,5", "", "-3", "viel", "1e999"}) {
            core.model->alert.addQuantityAlert("Menge", [&](double quantity) { quantities << quantity; });
            core.model->alert.answerQuantity(text);
            QVERIFY(!core.model->alert.current());
        }
        QCOMPARE(quantities, QList<double>({2.5, 2.5, 0, -3}));
    }

    void billingDateIsTheDayShownAlsoAfterMidnight()
    {
        CoreFixture core;
        // One minute before midnight the alert offers the next day, 01.01.2025. It is accepted at
        // 00:02, when counting a day on from the clock would give 02.01.2025; the day shown has to
        // hold.
        core.device.clock.setNow(QDateTime(QDate(2024, 12, 31), QTime(23, 59)));
        Instant answer;
        core.model->alert.addBillingDateAlert("Kasse", core.device.clock.now(),
                                              [&](Instant date) { answer = date; });
        QVERIFY(core.model->alert.current()->text.contains("(01.01.2025)"));
        core.device.clock.advance(3min);
        core.model->alert.accept();
        QCOMPARE(WendrixUtils::formatDateTime(answer), "01.01.2025 00:02");
    }
};

QTEST_GUILESS_MAIN(TestAlert)
#include "tst_Alert.moc"
