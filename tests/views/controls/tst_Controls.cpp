/*
 * Loads snippets of QML into a test scene and checks how the shared controls look and how they
 * react to taps, mouse and keys. The scene bundles a window driver that finds items by objectName
 * and sends input, the model the controls are bound to, and a fake clock. A test advances that
 * clock by hand, so long presses and the busy animation are checked to the millisecond without
 * waiting. Signal spies are attached after loading, because they need the item that the snippet
 * creates.
 */
#include "styles/StyleGroup.h"
#include "styles/StyleSheet.h"
#include "support/QmlScene.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void styleGroupFollowsClassAndFontSize_data()
    {
        QTest::addColumn<int>("dpiClass");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("fieldHeight");
        // Values outside the style groups fall to a neighbour: class 120 uses the 160 group, class
        // 640 the 480 group, and font size 0 gives Small just as size 1 does.
        QTest::newRow("120, no size") << 120 << 0 << "Small160dpi" << 22 << 30;
        QTest::newRow("240") << 240 << 2 << "Medium240dpi" << 25 << 50;
        QTest::newRow("320") << 320 << 3 << "Large320dpi" << 38 << 70;
        QTest::newRow("640") << 640 << 1 << "Small480dpi" << 50 << 150;
    }

    void styleGroupFollowsClassAndFontSize()
    {
        QFETCH(int, dpiClass);
        QFETCH(int, fontSize);
        QmlScene scene(dpiClass, {400, 400}, fontSize);
        scene.load("InfoTextInput {}");
        QTEST(QString::fromLatin1(StyleGroup::choose(scene.model.metrics, fontSize).name), "group");
        QTEST(scene.ui.property(u"tiInput"_s, "font").value<QFont>().pixelSize(), "pixelSize");
        QTEST(int(scene.root().height()), "fieldHeight");
    }

    void deletedStaysRecognisableUnderAColour()
    {
        const LabelStyle plain = StyleSheet::label(u"treatmentRendererLabel darkGreen"_s, 22);
        const LabelStyle deleted = StyleSheet::label(u"treatmentRendererLabel deleted darkGreen"_s, 22);
        // The strike-out alone marks a deleted entry, so the colour class named beside it must
        // stay in force.
        QCOMPARE(deleted.color, plain.color);
        QVERIFY(deleted.font.strikeOut() && !plain.font.strikeOut());
    }

    void textIsNeverMarkup()
    {
        QmlScene scene;
        scene.load(R"(Column {
            PlainLabel { objectName: "plain"; text: "A" }
            PlainLabel { objectName: "tagged"; text: '<b>A</b><img src="somewhere-else.png">' }
        })");
        // Shown literally, the tagged text has 38 characters against one. Read as markup it would
        // shrink to about a single letter; the factor of 20 tells the two apart without relying on
        // exact glyph widths.
        QVERIFY(scene.ui.find(u"tagged"_s)->width() > 20 * scene.ui.find(u"plain"_s)->width());
    }

    void aHiddenButtonTakesNoKey()
    {
        QmlScene scene;
        scene.load(R"(Item { DialogButton { objectName: "next"; text: "Weiter" } })");
        QQuickItem *button = scene.ui.find(u"next"_s);
        const QSignalSpy clicks(button, SIGNAL(clicked()));
        // The tap is the first click and leaves the focus on the button, which is why Space gives
        // the second. Without that focus the check after hiding would prove nothing.
        scene.ui.tap(u"next"_s);
        scene.ui.key(Qt::Key_Space);
        QCOMPARE(clicks.size(), 2);
        button->setVisible(false);
        scene.ui.key(Qt::Key_Space);
        QCOMPARE(clicks.size(), 2);
    }

    void longPressAgainstTap()
    {
        QmlScene scene;
        scene.load(
            R"(Item { DialogButton { objectName: "save"; text: "Speichern"; longClickEnabled: true } })");
        WindowDriver &ui = scene.ui;
        const QSignalSpy clicks(ui.find(u"save"_s), SIGNAL(clicked()));
        const QSignalSpy longClicks(ui.find(u"save"_s), SIGNAL(longClick()));
        const auto counts = [&] { return QList{clicks.size(), longClicks.size()}; };
        const auto slideOff = [&] {
            ui.press(ui.reach(u"save"_s));
            ui.moveTo({600, 400});
            ui.release();
        };

        // One millisecond short of the limit is still a click. The further five seconds show that
        // the release has ended the long press.
        ui.longPress(u"save"_s, [&] { scene.fakes.clock.advance(1499ms); });
        scene.fakes.clock.advance(5s);
        QCOMPARE(counts(), (QList<qsizetype>{1, 0}));

        // At exactly 1500 ms the long click comes, and the release after it adds no click.
        ui.longPress(u"save"_s, [&] { scene.fakes.clock.advance(1500ms); });
        QCOMPARE(counts(), (QList<qsizetype>{1, 1}));

        // Letting go outside the button gives no click, but the press still ripens into a long
        // click after 1500 ms.
        slideOff();
        scene.fakes.clock.advance(1500ms);
        QCOMPARE(counts(), (QList<qsizetype>{1, 2}));

        // A new click ends the long press left over from sliding off: clicks go from 1 to 2, while
        // long clicks stay at 2.
        slideOff();
        ui.click(u"save"_s);
        scene.fakes.clock.advance(5s);
        QCOMPARE(counts(), (QList<qsizetype>{2, 2}));
    }

    void everyOneOfQuickTapsCounts_data()
    {
        QTest::addColumn<QByteArray>("type");
        for (const char *type : {"DialogButton", "CheckBoxRow"})
            QTest::newRow(type) << QByteArray(type);
    }

    void everyOneOfQuickTapsCounts()
    {
        QFETCH(QByteArray, type);
        QmlScene scene;
        scene.load("Form { anchors.fill: parent; " + type + " { objectName: 'next' } }");
        const QSignalSpy clicks(scene.ui.find(u"next"_s), SIGNAL(clicked()));
        for (int tap = 0; tap < 4; ++tap)
            scene.ui.tap(u"next"_s);
        QCOMPARE(clicks.size(), 4);
        // A double click consists of two full presses, the second of which also arrives as a
        // double-click event. Both must count, so 4 becomes 6.
        QTest::mouseDClick(&scene.ui.window(), Qt::LeftButton, {}, scene.ui.reach(u"next"_s));
        QCOMPARE(clicks.size(), 6);
    }

    void scrollingFromAButtonPressesNothing()
    {
        QmlScene scene;
        scene.load(R"(ScrollArea {
            anchors.fill: parent; contentHeight: 3000
            DialogButton { objectName: "save"; y: 500; text: "Speichern"; longClickEnabled: true }
        })");
        const QSignalSpy clicks(scene.ui.find(u"save"_s), SIGNAL(clicked()));
        const QSignalSpy longClicks(scene.ui.find(u"save"_s), SIGNAL(longClick()));
        const QPoint button = scene.ui.reach(u"save"_s);
        scene.ui.drag(button, button - QPoint(0, 300));
        // Five seconds exceed the 1500 ms of a long press, so a press that outlived the start of
        // scrolling would show up here as a long click.
        scene.fakes.clock.advance(5s);
        QVERIFY(scene.root().property("contentY").toReal() > 100);
        QCOMPARE(clicks.size() + longClicks.size(), 0);
    }

    void toggleFlipsAndKeepsItsBinding()
    {
        QmlScene scene;
        scene.load(R"(Item {
            property bool on: false
            DialogToggleButton { objectName: "toggle"; text: "A"; selected: parent.on; onClicked: parent.on = selected }
        })");
        const QSignalSpy clicks(scene.ui.find(u"toggle"_s), SIGNAL(clicked()));
        scene.ui.tap(u"toggle"_s);
        QVERIFY(scene.root().property("on").toBool());
        // This write reaches the button only if the binding to parent.on has outlived the tap; an
        // assignment to selected inside the control would have cut it. The write itself counts as
        // no click.
        scene.root().setProperty("on", false);
        QVERIFY(!scene.ui.property(u"toggle"_s, "selected").toBool());
        QCOMPARE(clicks.size(), 1);
    }

    void titleBarFollowsAndClearsTheCurrentRecord()
    {
        QmlScene scene;
        scene.load(R"(TitleBar { width: 800; titleType: "0" })");
        QVERIFY(!scene.ui.property(u"imgCheckbox"_s, "checked").toBool());
        scene.model.setCurrentCustomer(std::make_shared<CustomerVO>());
        QVERIFY(scene.ui.property(u"imgCheckbox"_s, "checked").toBool());
        scene.ui.tap(u"checkboxGroup"_s);
        QVERIFY(!scene.model.currentCustomer());
        QVERIFY(!scene.ui.property(u"imgCheckbox"_s, "checked").toBool());

        QVERIFY(scene.ui.isShown(u"imgOffline"_s));
        scene.model.setOnline(true);
        QVERIFY(scene.ui.isShown(u"imgOnline"_s));
    }

    void busyDotsStartOverAtEachShowing()
    {
        QmlScene scene(160, {1080, 1920});
        scene.load("WendrixBusyCursor {}");
        const auto litAfter = [&](Clock::Duration span) {
            scene.fakes.clock.advance(span);
            return scene.root().property("litDot").toInt();
        };
        QCOMPARE(scene.root().height(), 32);
        // Braces guarantee evaluation from left to right, so the clock advances in the order
        // written: dot 3 at the start, dot 1 after 300 ms, dot 2 after 600 ms.
        QCOMPARE((QList{litAfter(0ms), litAfter(300ms), litAfter(300ms)}), (QList{3, 1, 2}));
        scene.root().setVisible(false);
        QCOMPARE(litAfter(300ms), 3);
        scene.root().setVisible(true);
        // Dot 3 is held for a full step after showing: 299 ms change nothing, one more moves on to
        // dot 1.
        QCOMPARE((QList{litAfter(299ms), litAfter(1ms)}), (QList{3, 1}));
    }

    void dialogBlocksWhatLiesBeneathAndRevealsTheFocus()
    {
        QmlScene scene;
        scene.load(R"(Item {
            anchors.fill: parent
            DialogButton { objectName: "beneath"; text: "A" }
            DialogFrame { Form { maximumColumns: 1; Repeater { model: 20; InfoTextInput { objectName: "field" + index } } } }
        })");
        const QSignalSpy clicks(scene.ui.find(u"beneath"_s), SIGNAL(clicked()));
        scene.ui.tap(u"beneath"_s);
        scene.ui.click(u"beneath"_s);
        QCOMPARE(clicks.size(), 0);

        scene.ui.tap(u"field0"_s);
        // Nineteen Tabs lead from field0 to field19 in a single long column. A lower edge above y
        // 800 shows that the form has scrolled to the focused field.
        for (int field = 0; field < 19; ++field)
            scene.ui.key(Qt::Key_Tab);
        const QQuickItem *last = scene.ui.find(u"field19"_s);
        QVERIFY(last->hasActiveFocus());
        QVERIFY(last->mapToScene({0, last->height()}).y() < 800);
    }
};

// QTEST_MAIN provides the GUI application that windows need. The moc output is included because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
