/*
 * Opens four article screens in their QML forms and checks, by taps and typed text, what they list
 * and what they pass on. Scene loads three articles, a customer and a treatment, puts the form
 * over its controller and records the content dialogs that the model asks for. Packages and Picker
 * build on it for two of the screens. Time comes from a fake clock, so a test must advance it
 * before a typed search takes effect.
 */
#include "support/CoreFixture.h"
#include "support/QmlScene.h"
#include "views/medicine/MedicineDialog.h"
#include "views/medicine/MedicineView.h"
#include "views/treatment/picker/TreatmentMedicineDialog.h"
#include "views/treatment/picker/TreatmentScaleDialog.h"

#include <QTest>

using namespace std::chrono_literals;
using namespace SystemEvent;

namespace {

/// One screen with its form, over three articles and a current treatment.
template <class Controller>
struct Scene : QmlScene
{
    Scene()
    {
        model.loadAllLocalData();
        model.setCurrentCustomer(CoreFixture::add(model.customers, 1, [](auto &) {}));
        model.setCurrentTreatment(CoreFixture::add(model.treatments, 3, [](auto &) {}));
        for (const QString name : {"Ampulle", "Leistung", "Vlies"}) {
            // Keys run 1, 2, 3 as the list grows. Packages relies on 2 being "Leistung", the
            // details test on 1 being "Ampulle".
            CoreFixture::add(model.medicine, double(model.medicine.source().size() + 1),
                             [&](MedicineVO &article) {
                                 article.name = name;
                                 article.type = name.left(1);
                                 article.salesPrice1 = 10;
                                 article.tax = 19;
                                 article.idleTimeMeat = 10;
                             });
        }
        QObject::connect(&model, &Model::eventShowContentDialog, &screen,
                         [this](const ContentDialog &request) { requests.push_back(request); });

        // The class name picks form and property: MedicineView loads MedicineViewForm.qml with
        // "view" set, MedicineDialog loads MedicineDialogForm.qml with "dialog" set. Renaming a
        // controller means renaming its form.
        const QString name = Controller::staticMetaObject.className();
        loadFile(QUrl("qrc:/qt/qml/Wendrix/Views/" + name + "Form.qml"),
                 {{name.endsWith("View") ? "view" : "dialog", QVariant::fromValue(&screen)}});
        root().setSize(ui.window().size());
    }
    // Members are destroyed before the base class, so the form has to go here, while the
    // controller it points to still exists.
    ~Scene() { unload(); }

    void search(const QString &text)
    {
        ui.enter("tiSearch", text);
        fakes.clock.advance(500ms);
    }

    /// The initials of the listed articles.
    QString listed() const
    {
        QString initials;
        for (const auto &article : model.medicine.view())
            initials += article->name.front();
        return initials;
    }

    Controller screen;
    std::vector<ContentDialog> requests;
};

/// Three packages of one service each.
struct Packages : Scene<TreatmentScaleDialog>
{
    Packages()
    {
        for (const QString name : {"Zähne", "impfung", "Kastration"}) {
            const auto scale = std::make_shared<ScaleVO>();
            scale->name = name;
            // Each package holds one "Leistung" (key 2, price 10), so a quantity of 1 costs 10.
            const auto line = scale->positions.emplace_back(std::make_shared<ScalePositionVO>());
            line->medicineId = 2;
            line->type = "L";
            line->quantity = 1;
            model.scales.add(scale);
        }
    }
};

struct Picker : Scene<TreatmentMedicineDialog>
{
    void open(const QString &type, const QString &name = {}, bool fastEntry = false)
    {
        given->type = type;
        given->name = name;
        screen.setRequest({given, fastEntry});
        screen.show();
    }

    // Needs a recorded request: back() is undefined on an empty vector, and std::get throws if the
    // latest one is not an EditPosition.
    const EditPosition &edited() const { return std::get<EditPosition>(requests.back()); }

    std::shared_ptr<TreatmentPositionVO> given = std::make_shared<TreatmentPositionVO>();
};

} // namespace

class TestArticleScreens : public QObject
{
    Q_OBJECT

private slots:
    void init() { WindowDriver::failOnQmlWarnings(); }

    void pickerStartsFromThePositionAndFollowsItsButtons()
    {
        Picker picker;
        // Lower-case "v" still selects the V button, and "lies" finds "Vlies" although the name
        // does not start with it.
        picker.open("v", "lies");
        QCOMPARE(picker.ui.text("tiSearch"), "lies");
        QVERIFY(picker.ui.property("btnFilterTypeV", "selected").toBool());
        QCOMPARE(picker.listed(), "V");

        // Another filter replaces the old one and clears the search text. K lists types A and V; a
        // second tap on it lifts the filter and brings back L.
        picker.ui.tap("btnFilterTypeK");
        QCOMPARE(picker.ui.text("tiSearch"), "");
        QVERIFY(!picker.ui.property("btnFilterTypeV", "selected").toBool());
        QCOMPARE(picker.listed(), "AV");
        picker.ui.tap("btnFilterTypeK");
        QVERIFY(!picker.ui.property("btnFilterTypeK", "selected").toBool());
        QCOMPARE(picker.listed(), "ALV");
        picker.search("LEI");
        QCOMPARE(picker.listed(), "L");

        picker.ui.tap("btnAbort");
        QVERIFY(!picker.screen.isShown() && picker.requests.empty());
        // Reopening with an empty name also forgets "LEI". No article has type S, yet the list is
        // full rather than empty.
        picker.open("S");
        QCOMPARE(picker.listed(), "ALV");
    }

    void pickerHandsOnACopyOfThePosition()
    {
        Picker picker;
        // The article supplies the name, while the type stays the position's K although Ampulle is
        // an A. The given position keeps its empty name, so the picker must have filled a copy.
        picker.open("K", {}, true);
        picker.ui.tap("liMedicine/row0");
        QVERIFY(!picker.screen.isShown());
        QVERIFY(picker.edited().fastEntry && picker.edited().calculateNewPrice);
        QCOMPARE(picker.edited().position->name, "Ampulle");
        QCOMPARE(picker.edited().position->type, "K");
        QCOMPARE(picker.given->name, "");

        picker.open("L");
        // Closing the list hands on a position without an article. Its type is the filter tapped
        // last, T instead of the L it was opened with.
        picker.ui.tap("btnFilterTypeT");
        picker.ui.tap("btnCloseList");
        QVERIFY(!picker.edited().fastEntry && !picker.edited().calculateNewPrice);
        QCOMPARE(picker.edited().position->type, "T");

        picker.open("L");
        picker.ui.tap("btnFreeText");
        QVERIFY(std::holds_alternative<EditFreeText>(picker.requests.back()));
        QVERIFY(!picker.screen.isShown());
        QCOMPARE(picker.requests.size(), 3u);
    }

    void waitingTimeChoiceEndsThePicking_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<double>("meatDays");
        // Qt Test requires the column's exact type, so a plain 28, an int, would not do. The 10 is
        // the article's own value, which also applies when the choice is closed.
        QTest::newRow("entry") << "liWaitingTimes/row0" << 28.0;
        QTest::newRow("closed") << "waitingTimeDialog/btnClose" << 10.0;
        QTest::newRow("the article's") << "btnWithoutChoice" << 10.0;
    }

    void waitingTimeChoiceEndsThePicking()
    {
        QFETCH(QString, tapped);
        Picker picker;
        // With this entry present, tapping Ampulle opens a choice instead of handing on the
        // position at once.
        const auto entry = std::make_shared<WaitingTimeVO>();
        entry->identifier = "Ampulle";
        entry->waitingTimeMeat = 28;
        picker.model.waitingTimes.add(entry);
        picker.open("A");

        // The search comes due while the choice is open.
        picker.ui.enter("tiSearch", "a");
        picker.ui.tap("liMedicine/row0");
        picker.fakes.clock.advance(500ms);
        QVERIFY(picker.requests.empty());
        QVERIFY(picker.ui.texts("liWaitingTimes").contains("Fleisch: 28 Tage · Milch: keine Angabe"));

        picker.ui.tap(tapped);
        QCOMPARE(picker.requests.size(), 1u);
        QTEST(picker.edited().position->idleTimeMeat, "meatDays");
        QVERIFY(!picker.screen.isShown() && !picker.ui.isShown("waitingTimeDialog"));
    }

    void packageIsAddedAfterItsQuantity()
    {
        Packages scene;
        Alert &alert = scene.model.alert;
        scene.screen.show();
        // Row 0 is "impfung" although small letters have higher character codes than capitals, so
        // the order ignores case.
        QCOMPARE(scene.ui.texts("liScales/row0"), QStringList({"impfung", "Leistung"}));

        scene.ui.tap("liScales/row0");
        QCOMPARE(alert.current()->title, "Staffel Menge");
        // Closing the question unanswered adds nothing and leaves the dialog open for another
        // package.
        alert.closeAlert();
        scene.search("ZÄH");
        QVERIFY(scene.screen.isShown() && scene.model.treatmentPositions.source().empty());
        QCOMPARE(scene.ui.property("liScales", "count"), 1);

        scene.ui.tap("liScales/row0");
        // The comma is the decimal sign: 2.5 times one Leistung at 10 gives the base price of 25.
        alert.answerQuantity("2,5");
        QCOMPARE(scene.model.treatmentPositions.source().size(), 1u);
        QCOMPARE(scene.model.treatmentPositions.source().front()->basePrice, 25);
        QVERIFY(!scene.screen.isShown());
        // The "ZÄH" search must not outlive the dialog in the shared list, so all three packages
        // are back.
        QCOMPARE(scene.model.scales.view().size(), 3u);
    }

    void tapBeforeTheVatQuestionStartsNoSecondPackage()
    {
        Packages scene;
        // For this customer a second question follows the quantity after a delay. The tap on row1
        // falls into that gap and must not start another package.
        scene.model.currentCustomer()->set(&CustomerVO::entrepreneurAbroad, true);
        Alert &alert = scene.model.alert;
        scene.screen.show();
        scene.ui.tap("liScales/row0");
        alert.answerQuantity("1");
        scene.ui.tap("liScales/row1");
        QVERIFY(!alert.holds(Alert::ALERT_QUANTITY));

        scene.fakes.clock.advance(250ms);
        alert.accept();
        scene.fakes.clock.advance(500ms);
        QCOMPARE(scene.model.treatmentPositions.source().size(), 1u);
        QVERIFY(!scene.screen.isShown());

        scene.screen.show();
        scene.ui.tap("liScales/row1");
        QVERIFY(alert.holds(Alert::ALERT_QUANTITY));
    }

    void catalogueStartsAfreshAtEveryShowing()
    {
        Scene<MedicineView> scene;
        // A filter that rejects everything acts as a leftover in the shared list, which showing
        // the catalogue has to replace.
        scene.model.medicine.setFilter({[](const MedicineVO &) { return false; }});
        scene.model.medicine.refresh();
        scene.screen.show();
        QCOMPARE(scene.listed(), "ALV");

        // All three names contain an "l", so it is the type filter that removes Leistung. Unlike
        // the picker, the catalogue keeps the search text when a filter is tapped.
        scene.search("l");
        scene.ui.tap("btnFilterTypeA");
        QCOMPARE(scene.ui.text("tiSearch"), "l");
        QCOMPARE(scene.listed(), "AV");
        scene.ui.tap("liMedicine/row1");
        scene.ui.tap("liMedicine/row1");
        QCOMPARE(scene.requests.size(), 2u);
        QCOMPARE(std::get<ShowMedicine>(scene.requests.back()).medicine->name, "Vlies");
        QCOMPARE(scene.ui.text("txtTitle"), "Artikel: Vlies");

        scene.screen.activate();
        QCOMPARE(scene.ui.text("txtTitle"), "Artikel");
        QCOMPARE(scene.ui.text("tiSearch"), "");
        QVERIFY(!scene.ui.property("btnFilterTypeA", "selected").toBool());
        QCOMPARE(scene.listed(), "ALV");
    }

    void detailsShowAnArticleAsItIsNow()
    {
        Scene<MedicineDialog> scene;
        const auto article = scene.model.medicine.find(1);
        // Gross is net plus 19 percent: 10 gives 11.90, and later 20 gives 23.80. The same article
        // is requested twice, so a dialog that ignored a repeated request would show old figures.
        scene.screen.setRequest({article});
        QCOMPARE(scene.ui.text("grossPrice1"), "11,90 €");
        QCOMPARE(scene.ui.text("txtWaitingTimeMeat"), "10");

        article->set(&MedicineVO::salesPrice1, 20);
        article->set(&MedicineVO::idleTimeMeat, 12);
        scene.screen.setRequest({article});
        QCOMPARE(scene.ui.text("grossPrice1"), "23,80 €");
        QCOMPARE(scene.ui.text("txtWaitingTimeMeat"), "12");
    }
};

QTEST_MAIN(TestArticleScreens)
#include "tst_ArticleScreens.moc"
