/*
 * Drives input fields from both ends: the window driver types, taps and drags as a user would,
 * while the tests read and write the C++ objects bound to the QML controls. SampleDialog keeps
 * those objects beside the scene and hands them to the QML as raw pointers, so the scene has to be
 * unloaded before they go. Signal spies keep the user's edits apart from writes by code. The
 * search delay runs on the scene's fake clock, whereas a dragged date wheel is awaited in real
 * time.
 */
#include "amf/Reader.h"
#include "support/QmlScene.h"
#include "views/controls/Choice.h"
#include "views/controls/FieldDate.h"
#include "views/controls/InfoMode.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// A dialog with one field of each kind, and the controller's ends of them.
struct SampleDialog : QmlScene
{
    SampleDialog()
    {
        payment.setRecords({std::make_shared<TextItem>(TextItem{u"Bar"_s}),
                            std::make_shared<TextItem>(TextItem{u"Karte"_s})});
        // The choice is passed as its base ChoiceModel, because moc does not support class
        // templates such as Choice<TextItem>.
        const QVariantMap ends{{u"amount"_s, QVariant::fromValue(&amount)},
                               {u"memo"_s, QVariant::fromValue(&memo)},
                               {u"payment"_s, QVariant::fromValue<ChoiceModel *>(&payment)},
                               {u"date"_s, QVariant::fromValue(&date)}};
        load(R"(DialogFrame {
            property var ends
            Form {
                InfoTextInput { objectName: "amount"; prompt: "Betrag"; field: ends.amount; maxChars: 5; restrict: "0-9," }
                ComboBoxMobile { objectName: "payment"; prompt: "Zahlart"; dataProvider: ends.payment }
                InfoTextArea { objectName: "memo"; prompt: "Memo"; field: ends.memo }
                FormRow { WendrixDateSpinner { field: ends.date; displayMode: WendrixDateSpinner.DISPLAY_MODE_DATE_TIME } }
            }
            buttons: DialogButton { objectName: "save"; text: "Speichern" }
        })",
             {{u"ends"_s, ends}, {u"infoMode"_s, QVariant::fromValue(&infoMode)}});
    }
    // Members are destroyed before the QmlScene base, so without this the loaded QML would still
    // be bound to objects that no longer exist.
    ~SampleDialog() { unload(); }

    FieldText amount;
    FieldText memo;
    Choice<TextItem> payment;
    FieldDate date;
    InfoMode infoMode;
};

// Built without a time zone, so the result is local time; the row for the skipped hour relies on
// that.
QDateTime at(int year, int month, int day, int hour = 10, int minute = 0)
{
    return {QDate(year, month, day), QTime(hour, minute)};
}

} // namespace

class TestFields : public QObject
{
    Q_OBJECT

private slots:
    void writesShowAndAreNoEdits()
    {
        SampleDialog dialog;
        const QSignalSpy edits(&dialog.amount, &FieldText::edited);
        const QSignalSpy memoEdits(&dialog.memo, &FieldText::edited);
        dialog.ui.enter(u"amount"_s, u"12"_s);
        QCOMPARE(dialog.amount.text(), u"12");
        // Typing two characters gave two edits, and this write must add none. The one-line field
        // shows the text only up to its line break.
        dialog.amount.setText(u"eins\rzwei"_s);
        QCOMPARE(dialog.ui.text(u"amount/tiInput"_s), u"eins");
        QCOMPARE(edits.size(), 2);

        dialog.ui.tap(u"memo"_s);
        // The memo has the focus during the write and loses it by the tap on save. If the editor
        // wrote back its own form of the line break on leaving, the text would change and count as
        // an edit.
        dialog.memo.setText(u"eins\r\nzwei"_s);
        dialog.ui.tap(u"save"_s);
        QCOMPARE(dialog.memo.text(), u"eins\r\nzwei");
        QCOMPARE(memoEdits.size(), 0);
        dialog.ui.enter(u"memo"_s, u"a\nü"_s);
        QCOMPARE(dialog.memo.text(), u"a\nü");
    }

    void aBoundTextSurvivesTyping()
    {
        QmlScene scene;
        scene.load(R"(Item {
            property string name: "alt"
            InfoTextInput { objectName: "name"; text: parent.name; onTextEdited: parent.name = text }
        })");
        scene.ui.enter(u"name"_s, u"neu"_s);
        QCOMPARE(scene.root().property("name"), u"neu"_s);
        // The value arrives in the field only if typing has left the binding to parent.name
        // intact.
        scene.root().setProperty("name", u"anders"_s);
        QCOMPARE(scene.ui.text(u"tiInput"_s), u"anders");
    }

    void limitsApplyToTypingOnly()
    {
        SampleDialog dialog;
        // The x is not among the permitted characters, and the limit of five cuts off the rest, so
        // 1x2,3456 ends as 12,34.
        dialog.ui.enter(u"amount"_s, u"1x2,3456"_s);
        QCOMPARE(dialog.amount.text(), u"12,34");

        // Code may write what a user could not type: eight characters with a minus sign. Another
        // character is then refused, but Backspace works although the seven left still exceed the
        // limit.
        dialog.amount.setText(u"-1234567"_s);
        dialog.ui.key(Qt::Key_End);
        dialog.ui.type(u"8"_s);
        dialog.ui.key(Qt::Key_Backspace);
        QCOMPARE(dialog.amount.text(), u"-123456");
    }

    // A field takes no more than the data files give back, however much is pasted into it.
    void aPasteStaysWithinWhatIsStored()
    {
        SampleDialog dialog;
        dialog.ui.tap(u"memo"_s);
        // UTF-8 needs at most three bytes per UTF-16 unit, so a third of the byte limit fits
        // whatever the characters are. The euro sign takes exactly three and thus tests the worst
        // case.
        constexpr qsizetype longest = amf::largestText / 3;
        QInputMethodEvent paste;
        // The commit string delivers the text in one piece to the object with the focus, hence the
        // tap on the memo first.
        paste.setCommitString(QString(longest + 100, u'€'));
        QCoreApplication::sendEvent(dialog.ui.window().focusObject(), &paste);
        QCOMPARE(dialog.memo.text().size(), longest);
        QCOMPARE_LE(dialog.memo.text().toUtf8().size(), amf::largestText);
    }

    void aFieldIsLeftBeforeAButtonActs()
    {
        SampleDialog dialog;
        const QSignalSpy left(&dialog.amount, &FieldText::focusLeft);
        dialog.ui.enter(u"amount"_s, u"1"_s);
        // Press and release are sent apart to show that the field reports its loss of focus at the
        // press, before the release lets the button act.
        dialog.ui.press(dialog.ui.reach(u"save"_s));
        QCOMPARE(left.size(), 1);
        dialog.ui.release();
    }

    void aDisabledFieldTakesNoTap()
    {
        SampleDialog dialog;
        for (const QString &name : {u"amount"_s, u"payment"_s}) {
            dialog.ui.find(name)->setProperty("disabled", true);
            dialog.ui.tap(name);
            QVERIFY(!dialog.ui.find(name)->hasActiveFocus());
        }
        QVERIFY(!dialog.ui.isShown(u"typeList"_s));
    }

    void infoOverlaysComeAndGoTogether()
    {
        SampleDialog dialog;
        WindowDriver &ui = dialog.ui;
        dialog.amount.setText(u"12"_s);
        ui.tap(u"btnInfo"_s);
        QVERIFY(ui.isShown(u"memo/infoGroup"_s) && ui.isShown(u"payment/infoGroup"_s));
        QCOMPARE(ui.texts(u"amount/infoGroup"_s), {u"Betrag"_s});

        // The tap closes the overlays of the other fields too and still gives this one the focus,
        // so the typed 3 turns 12 into 123.
        ui.tap(u"amount"_s);
        QVERIFY(!ui.isShown(u"infoGroup"_s));
        ui.type(u"3"_s);
        QCOMPARE(dialog.amount.text(), u"123");

        ui.tap(u"btnInfo"_s);
        // On a choice, one tap both ends the info mode and opens the list.
        ui.tap(u"payment"_s);
        QVERIFY(!dialog.infoMode.isActive());
        QVERIFY(ui.isShown(u"typeList"_s));
    }

    void dropDownChooses()
    {
        SampleDialog dialog;
        const QSignalSpy chosen(&dialog.payment, &ChoiceModel::chosen);
        // Code can select an item that is not among the records; its text appears without the
        // outer blanks. Neither this nor the free text typed later counts as chosen: the two
        // signals at the end come from the two picks in the list.
        dialog.payment.setSelectedItem(std::make_shared<TextItem>(TextItem{u" Scheck "_s}));
        QCOMPARE(dialog.payment.text(), u"Scheck");

        dialog.ui.choose(u"payment"_s, u"Karte"_s);
        QCOMPARE(dialog.payment.selectedItem(), dialog.payment.at(1));
        QVERIFY(!dialog.ui.isShown(u"typeList"_s));

        dialog.ui.find(u"payment"_s)->setProperty("editable", true);
        dialog.ui.enter(u"payment"_s, u"Gutschein"_s);
        QCOMPARE(dialog.payment.text(), u"Gutschein");
        dialog.ui.choose(u"payment"_s, u"Karte"_s);
        QCOMPARE(dialog.ui.text(u"tiComboBox"_s), u"Karte");
        QCOMPARE(chosen.size(), 2);
    }

    void dropDownClosesWithoutAChoice()
    {
        SampleDialog dialog;
        const QSignalSpy chosen(&dialog.payment, &ChoiceModel::chosen);
        const QSignalSpy saves(dialog.ui.find(u"save"_s), SIGNAL(clicked()));
        const std::function<void()> ways[] = {
            [&] { dialog.ui.tap(u"save"_s); },
            [&] { emit dialog.model.eventOrientationChanged(Qt::PortraitOrientation); },
            [&] { emit dialog.model.eventClickOutside(); },
        };
        // The list is opened afresh for each way of closing it. The tap on save closes it and goes
        // no further, so the button reports no click.
        for (const auto &close : ways) {
            dialog.ui.tap(u"payment"_s);
            QCOMPARE(dialog.ui.texts(u"typeList"_s), (QStringList{u"Bar"_s, u"Karte"_s}));
            close();
            QVERIFY(!dialog.ui.isShown(u"typeList"_s));
        }
        QCOMPARE(chosen.size() + saves.size(), 0);
    }

    void turningAWheel_data()
    {
        QTest::addColumn<QDateTime>("shown");
        QTest::addColumn<FieldDate::Wheel>("wheel");
        QTest::addColumn<int>("row");
        QTest::addColumn<QDateTime>("result");
        QTest::addColumn<int>("days");
        // Rows count from zero, so Month 1 is February, and the years begin at 1900, so row 100 is
        // 2000. A day that the new month lacks becomes its last: 31 January turns into 28
        // February.
        QTest::newRow("February") << at(2023, 1, 31) << FieldDate::Month << 1 << at(2023, 2, 28) << 28;
        QTest::newRow("leap year") << at(2020, 1, 31) << FieldDate::Month << 1 << at(2020, 2, 29) << 29;
        // 2000 is a leap year as a multiple of 400, while 2200 is not, so 29 February stays in the
        // first and drops to the 28th in the second.
        QTest::newRow("2000") << at(2020, 2, 29) << FieldDate::Year << 100 << at(2000, 2, 29) << 29;
        QTest::newRow("2200") << at(2020, 2, 29) << FieldDate::Year << 300 << at(2200, 2, 28) << 28;
        QTest::newRow("longer month") << at(2023, 4, 30) << FieldDate::Month << 4 << at(2023, 5, 30) << 31;
        // Central European clocks jumped from 2:00 to 3:00 on that day, so 2:30 does not exist and
        // 3:30 takes its place.
        QTest::newRow("skipped hour")
            << at(2025, 3, 30, 1, 30) << FieldDate::Hour << 2 << at(2025, 3, 30, 3, 30) << 31;
    }

    void turningAWheel()
    {
        QFETCH(QDateTime, shown);
        QFETCH(FieldDate::Wheel, wheel);
        QFETCH(int, row);
        const QmlScene scene;
        FieldDate date;
        date.setSelectedDate(shown);
        date.turn(wheel, row);
        QTEST(date.selectedDate(), "result");
        QTEST(date.rowCount(FieldDate::Day), "days");
    }

    void writtenMinutesAreRoundedToTheStep()
    {
        const QmlScene scene;
        FieldDate date;
        date.minuteStepSize = 15;
        // With steps of 15, minute 7 goes down to 0 and 8 up to 15. Minute 53 is nearest to 60,
        // which belongs to the next hour, so the last step, 45, is taken. The selected row is the
        // minute itself, not the number of the step.
        for (const auto &[written, shown] : {std::pair{7, 0}, {8, 15}, {53, 45}}) {
            // A stored date keeps what the wheels do not show; a proposed one is what they show.
            date.setSelectedDate(at(2025, 1, 1, 10, written).addSecs(42));
            QCOMPARE(date.selectedRow(FieldDate::Minute), shown);
            QCOMPARE(date.selectedDate(), at(2025, 1, 1, 10, written).addSecs(42));
            date.proposeDate(at(2025, 1, 1, 10, written).addSecs(42));
            QCOMPARE(date.selectedDate(), at(2025, 1, 1, 10, shown));
        }
    }

    void wheelsFollowTheFingerAndTheCode()
    {
        SampleDialog dialog;
        WindowDriver &ui = dialog.ui;
        const QSignalSpy turns(&dialog.date, &FieldDate::turned);
        const QSignalSpy taps(&dialog.date, &FieldDate::tapped);
        dialog.date.setSelectedDate(at(2023, 1, 31));
        QCOMPARE(ui.property(u"liDays"_s, "currentIndex"), 30);
        QCOMPARE(ui.property(u"liYears"_s, "currentIndex"), 123);
        ui.tap(u"liYears"_s);
        QCOMPARE(taps.size(), 1);
        QCOMPARE(turns.size(), 0);

        const QPoint months = ui.reach(u"liMonths"_s);
        // Dragging up by 70 pixels moves the wheel on by one month. It comes to rest in real time,
        // so the signal is awaited. The day's drop from 31 to 28 sends no turn of its own.
        ui.drag(months, months - QPoint(0, 70));
        QTRY_COMPARE(turns.size(), 1);
        QCOMPARE(dialog.date.selectedDate(), at(2023, 2, 28));
        QCOMPARE(ui.property(u"liDays"_s, "currentIndex"), 27);
        QCOMPARE(ui.texts(u"liDays"_s).last(), u"28");

        // A tap on a row without scrolling, below the middle or above it, selects nothing and sends nothing.
        const QPoint years = ui.reach(u"liYears"_s);
        // Three rows are in view, so a third of the height leads from the middle row to its
        // neighbour.
        const int row = int(ui.find(u"liYears"_s)->height() / 3);
        ui.tap(years + QPoint(0, row));
        ui.tap(years - QPoint(0, row));
        QCOMPARE(turns.size(), 1);
        QCOMPARE(dialog.date.selectedDate(), at(2023, 2, 28));
        QCOMPARE(ui.texts(u"liYears"_s).value(1), u"2023");
        QCOMPARE(taps.size(), 3);
    }

    void aLeftFieldShowsHowItsTextBegins()
    {
        QmlScene scene;
        scene.load(R"(Column {
            InfoTextInput { objectName: "name"; width: 150 }
            DialogButton { objectName: "other"; text: "OK" }
        })");
        QQuickItem *field = scene.ui.find(u"name"_s);
        QQuickItem *editor = scene.ui.find(u"name/tiInput"_s);
        const auto startsAt = [editor] {
            QRectF place;
            // Gives the left edge of the first character, which becomes smaller as the text
            // scrolls. The method is called by name because the C++ class behind TextInput is not
            // public API.
            QMetaObject::invokeMethod(editor, "positionToRectangle", Q_RETURN_ARG(QRectF, place),
                                      Q_ARG(int, 0));
            return place.x();
        };
        // What the user sees, as the editor may scroll without painting anew.
        const auto painted = [&] {
            scene.ui.settle();
            const QRectF box = editor->mapRectToScene(QRectF(0, 0, editor->width(), editor->height()));
            return scene.ui.window().grabWindow().copy(box.toAlignedRect());
        };
        const QString name = u"Landwirtschaftsbetrieb Brinkhoff-Aumüller und Söhne"_s;
        field->setProperty("text", name);
        const QImage written = painted();
        const qreal start = startsAt();

        scene.ui.enter(u"name"_s, name + u" GbR"_s);
        // While the user types, the caret and the end of the text are in view.
        QCOMPARE_LT(startsAt(), start);
        // Four Backspaces remove what was added, so the text is the same again and the differing
        // picture comes from the scrolled view and the caret.
        scene.ui.key(Qt::Key_Backspace);
        scene.ui.key(Qt::Key_Backspace);
        scene.ui.key(Qt::Key_Backspace);
        scene.ui.key(Qt::Key_Backspace);
        QCOMPARE(scene.ui.text(u"name"_s), name);
        QVERIFY(painted() != written);

        scene.ui.tap(u"other"_s);
        QVERIFY(!editor->hasActiveFocus());
        QCOMPARE(startsAt(), start);
        QCOMPARE(painted(), written);
    }

    void searchWaitsForAPause()
    {
        QmlScene scene;
        scene.load(R"(Item { SearchField { objectName: "search" } })");
        QQuickItem *field = scene.ui.find(u"search"_s);
        const QSignalSpy searches(field, SIGNAL(search()));
        // Text set by code starts no search, even after a full second.
        field->setProperty("text", u"a"_s);
        scene.fakes.clock.advance(1s);

        scene.ui.tap(u"search"_s);
        // A key restarts the wait of 500 ms. At 499 ms after the last key the first is already 899
        // ms old, and still nothing may have been sent.
        for (int edit = 0; edit < 3; ++edit) {
            scene.fakes.clock.advance(200ms);
            scene.ui.type(u"b"_s);
        }
        scene.fakes.clock.advance(499ms);
        QCOMPARE(searches.size(), 0);
        scene.fakes.clock.advance(1ms);
        QCOMPARE(searches.size(), 1);

        scene.ui.type(u"c"_s);
        // Taking the field out of the scene drops the pending search, so five more seconds bring
        // no second one.
        field->setParentItem(nullptr);
        scene.fakes.clock.advance(5s);
        QCOMPARE(searches.size(), 1);
    }
};

QTEST_MAIN(TestFields)
#include "tst_Fields.moc"
