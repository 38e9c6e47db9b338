/*
 * Walks through the app at several screen sizes, densities and font sizes and measures the item
 * tree for captions, texts, lists and calendar bars that do not fit. Tour::look is the centre: it
 * lets the screen settle, runs the checks and takes a numbered screenshot. The stage functions
 * share one Tour and run in a fixed order, since later ones build on the data and the customer
 * that earlier ones leave. A second test crowds one day with overlapping appointments. A failed
 * check in a helper is recorded and ends that helper alone, so the tour goes on.
 */
#include "calendarmobile/GVCalendarMobile.h"
#include "calendarmobile/interfaces/ICalendarMobileDataRenderer.h"
#include "calendarmobile/skins/CalendarStyle.h"
#include "calendarmobile/skins/Label.h"
#include "calendarmobile/views/MonthDayCellMobile.h"
#include "calendarmobile/views/MonthViewMobile.h"
#include "support/AppDriver.h"
#include "utils/Items.h"
#include "views/cash/CashRules.h"

#include <QTest>

// Lets the data tables below hold an AppSetup as a column and QFETCH read it back.
Q_DECLARE_METATYPE(AppSetup)

using namespace std::chrono_literals;

namespace {

// In window coordinates, so that items with different parents can be compared.
QRectF sceneRect(const QQuickItem &item)
{
    return item.mapRectToScene(item.boundingRect());
}

/// Fails for a button that leaves the window where nothing scrolls, for a caption of a button or a switch
/// that is cut off, and for a dialog's footer that takes more than one line.
void checkButtons(const QQuickItem &item, bool scrolls = false)
{
    if (item.objectName() == "dialogFooter") {
        // Buttons on one line share their y, so the number of distinct values is the number of
        // lines. Hidden buttons and those without width take no room and are left out.
        QSet<qreal> lines;
        for (const QQuickItem *button : item.childItems()) {
            if (button->isVisible() && button->width() > 0)
                lines << button->y();
        }
        // The message names the item two levels above the footer, so a footer must have both a
        // parent and a grandparent.
        QVERIFY2(lines.size() <= 1, qPrintable(item.parentItem()->parentItem()->objectName()));
    }
    const QStringList captions{"buttonLabel", "navigationLabel", "switchState"};
    if (captions.contains(item.objectName())) {
        const QString caption = item.property("text").toString();
        const QRectF area = item.mapRectToScene(item.boundingRect());
        // Inside a scrolling area a caption may lie outside the window until it is scrolled to, so
        // the position is not checked there. Being cut off counts as a failure in either case.
        QVERIFY2(scrolls || QRectF({}, item.window()->size()).contains(area), qPrintable(caption));
        QVERIFY2(!item.property("truncated").toBool(), qPrintable(caption));
    }
    for (const QQuickItem *child : item.childItems()) {
        // Once a flickable has been passed, the flag stays set for everything beneath it.
        if (child->isVisible())
            checkButtons(*child, scrolls || item.inherits("QQuickFlickable"));
    }
}

/// The letters of a text, without the blanks and hyphens at which it may have been broken into lines.
QString letters(const QString &text)
{
    // Works on a copy, since remove() changes the string in place. "Klauen-" and "pflege Huber",
    // joined, become "KlauenpflegeHuber", the same as the unbroken "Klauenpflege Huber".
    return QString(text).remove(u' ').remove(u'-');
}

/// Fails for a text that runs past the edge of its box, is cut without ending in an ellipsis, or is turned.
void checkLabels(const QQuickItem &item)
{
    const QString text = item.property("text").toString();
    if (item.inherits("QQuickText")) {
        // The extra pixel allows for rounding of the text's width.
        QVERIFY2(item.property("contentWidth").toReal() <= item.width() + 1, qPrintable(text));
        // Qt may cut a text only where the item has an elide mode, because the reader then sees
        // the ellipsis.
        QVERIFY2(!item.property("truncated").toBool() || item.property("elide").toInt() != Qt::ElideNone,
                 qPrintable(text));
    } else if (item.inherits("Calendar::Label")) {
        // The label's lines, joined and stripped, must give back the whole text. simplified()
        // first turns line breaks in the text into blanks, which letters() then removes as well. A
        // shortened text passes if its last line ends in the ellipsis.
        const QStringList lines = item.property("lines").toStringList();
        // A box too narrow for any letter shows nothing.
        const bool isWhole = letters(lines.join(QString())) == letters(text.simplified());
        QVERIFY2(isWhole || lines.isEmpty() || lines.constLast().endsWith(u'…'), qPrintable(text));
        QVERIFY2(item.rotation() == 0, qPrintable(text));
    }
    for (const QQuickItem *child : item.childItems()) {
        if (child->isVisible())
            checkLabels(*child);
    }
}

class Tour : public AppDriver
{
public:
    using AppDriver::AppDriver;

    void look(const QString &screen)
    {
        // Comes before the checks, so that they and the screenshot see a screen at rest instead of
        // one still sliding in.
        settle();
        checkButtons(*window().contentItem());
        checkLabels(*window().contentItem());
        // The counter is padded to two digits so that the names sort in the order of the visit:
        // the first screen of the row "tablet" becomes "tablet-01-terms".
        screenshot(
            QString("%1-%2-%3").arg(QTest::currentDataTag()).arg(++m_step, 2, 10, QChar('0')).arg(screen));
    }

    /// Taps a button, looks at what it opens, and leaves that by another.
    void visit(const QString &button, const QString &screen, const QString &exit)
    {
        // The exit must be a control that the opened screen offers, as the tap follows directly on
        // the look.
        tap(button);
        look(screen);
        tap(exit);
    }

    /// Looks at a long form down to each of these fields.
    void scrollThrough(const QString &screen, const QStringList &fields)
    {
        // One look at the top and one after each field is reached. The pictures share the screen's
        // name and differ by their number.
        look(screen);
        for (const QString &field : fields) {
            reach(field);
            look(screen);
        }
    }

private:
    int m_step = 0;
};

/// Fails for an open drop-down list that is not as high as its rows, unless it is short of room and scrolls,
/// that covers its field or the footer of its dialog, or that does not mark the field's choice.
void checkDropDown(Tour &app, const QString &field)
{
    // The list must be open already, and the field must sit in a dialog with a footer.
    const QQuickItem *list = app.find("typeList");
    const QQuickItem *box = app.find(field)->property("box").value<QQuickItem *>();
    const QRectF shown = sceneRect(*list);
    QVERIFY(!shown.intersects(sceneRect(*box)));
    QVERIFY(!shown.intersects(sceneRect(*app.find("dialogFooter"))));
    const int rows = list->property("count").toInt();
    const qreal rowHeight = app.find("typeList/row0")->height();
    // Ten rows of 48 should give a height of 480. A list short of room may be lower, but has to
    // show at least three rows, here 144.
    if (list->height() != rows * rowHeight) {
        QCOMPARE_LT(list->height(), rows * rowHeight);
        QCOMPARE_GE(list->height(), 3 * rowHeight);
    }
    const QString choice = app.text(field);
    for (int row = 0; row < rows; ++row) {
        const QString path = QString("typeList/row%1").arg(row);
        // Checked in both directions: the row with the field's text must be marked, and the others
        // must not be.
        QCOMPARE(app.property(path, "current").toBool(), app.property(path, "label").toString() == choice);
    }
}

void signUp(Tour &app)
{
    app.look("terms");
    app.tap("cbConfirm");
    app.visit("btnAGB", "menu", "btContinue");
    app.look("register");
    // A wrong code comes first because it is what brings up the help alert.
    app.enter("tiGUID", "FALSCH");
    app.visit("btRegister", "help", "alert/btnOk");
    app.enter("tiGUID", "DEMO");
    app.tap("btRegister");
    app.tap("alert/btnOk");
    app.look("login");
    app.enter("tiUser", "anna");
    app.enter("tiPassword", "demo");
    // Confirming the question loads the data on which the later stages depend.
    app.visit("btLogin", "question", "alert/btnConfirm");
    app.look("synchronize");
}

/// A farm with several animals and much to pay.
void selectFarm(Tour &app)
{
    const Model &model = app.model();
    // Ranks a customer by the number of unpaid rows. Those without a company and entrepreneurs
    // abroad count as 0 and win only if nobody has anything to pay.
    const auto interest = [&](const auto &customer) {
        const bool isFarm = !model.companies.where(&CompanyVO::customerId, customer->customerId).empty();
        return isFarm && !customer->entrepreneurAbroad ? CashRules::unpaidRows(*customer).size() : 0;
    };
    const auto &customers = model.customers.view();
    // With equal counts max_element keeps the first, so 2, 5 and 5 unpaid rows select the second
    // customer. The list must not be empty, since the result is dereferenced at once.
    const auto farm =
        *std::max_element(customers.begin(), customers.end(),
                          [&](const auto &a, const auto &b) { return interest(a) < interest(b); });
    app.tapRow("liCustomers", farm->name);
}

void browseCustomers(Tour &app)
{
    app.navigate("btnCustomer");
    selectFarm(app);
    app.look("customers");
    app.visit("btnCallCustomer", "call", "btnAbort");
    app.tap("btnEditCustomer");
    app.scrollThrough("customer", {"taMemo"});
    app.tap("btnAbort");
    // Sends the event directly with a text of its own, so the dialog does not depend on a customer
    // who happens to have a memo.
    emit app.model().eventShowContentDialog(
        SystemEvent::ShowMemo{"Zufahrt über den Feldweg, Hund läuft frei."});
    app.wait();
    app.look("memo");
    app.tap("btnAbort");

    app.navigate("btnPatientSearch");
    app.look("patient-search");
    app.navigate("btnPatient");
    app.tap("patientView/liPatients/row0");
    app.look("patients");
    app.tap("btnEditPatient");
    app.scrollThrough("patient", {"taMemo"});
    app.visit("btnInfo", "info", "btnAbort");
}

void recordTreatment(Tour &app)
{
    app.navigate("btnTreatment");
    app.tap("btnAddTreatment");
    // The dialog's name is part of the path because the treatment view beneath may hold fields of
    // the same name.
    app.enter("treatmentEditDialog/tiType", "Festliegen");
    app.scrollThrough("treatment", {"treatmentEditDialog/taInfo"});
    app.visit("btnIdentities", "identities", "treatmentIdentitiesDialog/btnContinue");
    app.tap("treatmentEditDialog/btnComplete");

    app.tap("btnAddPosition");
    app.tap("btnFilterTypeV");
    app.look("picker");
    // The medicine leads on to its waiting times, and the choice there to the form of the
    // position.
    app.tapRow("liMedicine", "Demicillin");
    app.look("waiting-times");
    app.tap("liWaitingTimes/row0");
    app.scrollThrough("position", {"tiIdleTimeMilk", "tiApplicationTime", "taThvInfo"});
    app.tap("treatmentPositionsDialog/btnComplete");
    // The picker is opened a second time for the two other ways to add a position: free text and a
    // package with a quantity.
    app.tap("btnAddPosition");
    app.visit("btnFreeText", "free-text", "treatmentMemoDialog/btnAbort");
    app.tap("btnAddScale");
    app.look("packages");
    app.tapRow("liScales", "Milchfieber");
    app.look("quantity");
    app.answer("Staffel Menge", "btnContinue");
    app.look("treatments");
    // Opens a position that has already been saved, whose dialog may look different from that of a
    // new one.
    app.visit("liPositions/row0", "position-stored", "treatmentPositionsDialog/btnAbort");
    // The deletion is looked at but cancelled, since the following steps still need the treatment.
    app.visit("btnRemoveTreatment", "delete", "alert/btnCancel");
    app.visit("liPositions/row0/moneyIcon", "transfer", "treatmentPositionsRowDialog/btnAbort");
}

void takePhoto(Tour &app)
{
    app.takePhoto("Vor der Infusion");
    app.look("capture");
    app.tap("cameraView/btnSave");
    app.visit("liImages/row0", "photo", "thumbnailDialog/btnClose");
    app.look("photos");
}

void takePayment(Tour &app)
{
    app.model().office->abschlBES = WendrixUtils::getToday();
    app.navigate("btnCash");
    // Relies on the customer chosen by selectFarm, who was picked for having the most to pay, so
    // that there is a first row to tap.
    app.tap("liCashItems/row0");
    app.look("cash");
    app.tap("btnContinue");
    app.scrollThrough("payment", {"tsReceipt"});
    app.visit("cashView/btnCash", "closing-day", "btnBillingDateConfirm");
    app.look("cash-summary");
    app.tap("btnCashConfirmed");
    app.answer("Barzahlung erfaßt");
}

/// Fails for a month that shows no bar where a lane fits a cell, or any where none does, for a day that
/// counts appointments without a bar although a lane fits, for a bar that leaves its row or covers a day's
/// header strip, and for a count that leaves its cell.
void checkMonth(Tour &app)
{
    const auto &calendar = *qobject_cast<Calendar::GVCalendarMobile *>(app.find("calendar"));
    const auto &month = *calendar.monthView();
    const Calendar::MonthViewStyle &view = calendar.style().monthView;
    const qreal header = calendar.style().monthDayCell.dayCellHeaderHeight;
    // Gathers the visible parts of the appointments, as one appointment may be drawn in several.
    // The rectangles are in window coordinates, like those of the cells they are compared with.
    QList<QRectF> bars;
    for (auto *renderer : month.itemRenderers()) {
        for (const auto *part : renderer->allParts()) {
            if (part->isVisible())
                bars << sceneRect(*part);
        }
    }
    bool laneFits = false;
    for (const QQuickItem *cell : month.childItems()) {
        if (!cell->isVisible() || !qobject_cast<const Calendar::MonthDayCellMobile *>(cell))
            continue;
        // A lane needs its height and both paddings: with 20 + 18 + 2, a cell of 40 has room for
        // one and a cell of 39 for none. The value of the last cell is used again after the loop,
        // which presumes that the cells are equally high.
        laneFits = cell->height() >= view.itemPaddingTop + view.itemHeight + view.itemPaddingBottom;
        const QRectF box = sceneRect(*cell);
        const QRectF strip(box.topLeft(), QSizeF(box.width(), header));
        const auto *count = cell->findChild<Calendar::Label *>("notDisplayedItemLabel");
        const bool counts = !count->text().isEmpty();
        // The letters of the count, which stand in the middle of its line.
        QRectF countBox = sceneRect(*count);
        // Trims the label's box to the height of its text: a box of 30 around text of 14 loses 8
        // at the top and 8 at the bottom. Empty space that sticks out of the cell is thus no
        // failure.
        const qreal letters = count->preferredSize().height();
        countBox.adjust(0, (countBox.height() - letters) / 2, 0, -(countBox.height() - letters) / 2);
        QVERIFY2(!counts || box.contains(countBox), qPrintable(cell->objectName()));
        bool hasBar = false;
        for (const QRectF &bar : bars) {
            // The part of the bar inside this cell, empty if they do not meet. A bar across three
            // days counts for each of them, while an overlap of up to a pixel is taken for a
            // neighbour's edge.
            const QRectF within = bar & box;
            hasBar = hasBar || within.width() > 1;
            // A bar that reaches into this cell by a pixel or more belongs to its week and must
            // keep within the top and bottom of the row, give or take a pixel.
            QVERIFY2(within.height() < 1 || (bar.top() >= box.top() - 1 && bar.bottom() <= box.bottom() + 1),
                     qPrintable(cell->objectName()));
            QVERIFY2((bar & strip).height() < 1, qPrintable(cell->objectName()));
        }
        // A day may count hidden appointments without showing a bar only where the cell is too low
        // for a lane.
        QVERIFY2(!counts || !laneFits || hasBar, qPrintable(cell->objectName()));
    }
    // Holds both ways and so needs a month with at least one appointment: no bars although a lane
    // fits is a failure too.
    QCOMPARE(bars.isEmpty(), !laneFits);
}

void planWeek(Tour &app)
{
    app.navigate("btnSchedule");
    app.look("week");
    app.tap("btnMonthView");
    app.look("month");
    // Measured after look(), which has let the month view settle.
    checkMonth(app);
    app.tap("btnDayView");
    app.look("day");
    app.visit("btnFilterMedics", "medics", "scheduleMedicsDialog/btnContinue");
    app.tap("btnAddSchedule");
    app.scrollThrough("schedule", {"taNotice"});
    app.tap("cmbMedics/arrowButton");
    // Runs while the list is open, since tapping a row closes it.
    checkDropDown(app, "cmbMedics");
    app.look("drop-down-chosen");
    app.tap("typeList/row0");
    app.tap("cmbTypes/arrowButton");
    checkDropDown(app, "cmbTypes");
    app.look("drop-down");
    app.tap("typeList/row0");
    // Nothing is saved, so the calendar is left as it was.
    app.tap("scheduleDialog/btnAbort");
}

void browseTheRest(Tour &app)
{
    app.navigate("btnMedicine");
    app.look("catalogue");
    app.enter("medicineView/tiSearch", "Euter");
    app.visit("medicineView/liMedicine/row0", "article", "medicineDialog/btnAbort");
    app.navigate("btnAbout");
    app.look("about");
    app.tap("alert/btnOk");
    // Raised directly on the model, so that the fault and its details can be looked at without a
    // failing server.
    app.model().alert.addShowFaultAlert("Datensynchronisierung fehlgeschlagen", "Der Server antwortet nicht.",
                                        "Zeitüberschreitung");
    app.wait();
    app.look("fault");
    app.visit("alert/btnDetails", "details", "alert/btnOk");
    app.navigate("btnSynchronize");
    app.look("pending");
    app.navigate("btnSettings");
    app.look("settings");
    // Not every setup offers this button, so its absence is no failure.
    if (app.isShown("btCallout")) {
        app.tap("btCallout");
        app.look("callout");
    }
}

} // namespace

/// Opens every screen. With WENDRIX_SHOTS it leaves a picture of each, for what only a person can judge.
class TestTour : public QObject
{
    Q_OBJECT

private slots:
    void everyScreenFits_data()
    {
        QTest::addColumn<AppSetup>("setup");
        // The row's name also begins the names of its screenshots. Every row is a first start,
        // because signUp expects the terms on screen.
        const auto add = [](const char *name, QSize screen, int density, int fontSize) {
            QTest::newRow(name) << AppSetup{AppSetup::Start::FirstStart, screen, density, fontSize};
        };
        add("tablet", {1280, 800}, 160, Model::CONST_FONT_SIZE_SMALL);
        add("tablet-large", {1280, 800}, 160, Model::CONST_FONT_SIZE_LARGE);
        add("upright", {800, 1280}, 160, Model::CONST_FONT_SIZE_LARGE);
        add("phone", {1080, 1920}, 480, Model::CONST_FONT_SIZE_LARGE);
        add("phone-small", {1080, 1920}, 480, Model::CONST_FONT_SIZE_SMALL);
        add("phone-medium", {1080, 1920}, 480, Model::CONST_FONT_SIZE_MEDIUM);
        add("sideways", {1920, 1080}, 480, Model::CONST_FONT_SIZE_MEDIUM);
        add("class240", {480, 800}, 240, Model::CONST_FONT_SIZE_MEDIUM);
        add("class320", {720, 1280}, 320, Model::CONST_FONT_SIZE_SMALL);
    }

    void everyScreenFits()
    {
        QFETCH(AppSetup, setup);
        Tour app(setup);
        // The order matters: signUp loads the data, browseCustomers selects the farm, and the
        // treatment, photo and payment stages work on that farm.
        for (const auto stage :
             {signUp, browseCustomers, recordTreatment, takePhoto, takePayment, planWeek, browseTheRest}) {
            stage(app);
        }
    }

    // Short appointments side by side have boxes a few letters wide.
    void crowdedDayFits_data()
    {
        QTest::addColumn<AppSetup>("setup");
        // Takes the setup by value, so the font size of one row does not carry over to another.
        const auto add = [](const char *name, AppSetup setup, int fontSize) {
            setup.fontSize = fontSize;
            QTest::newRow(name) << setup;
        };
        add("tablet", {}, Model::CONST_FONT_SIZE_SMALL);
        add("tablet-medium", {}, Model::CONST_FONT_SIZE_MEDIUM);
        add("tablet-large", {}, Model::CONST_FONT_SIZE_LARGE);
        add("phone-small", AppSetup::phone(), Model::CONST_FONT_SIZE_SMALL);
        add("phone-medium", AppSetup::phone(), Model::CONST_FONT_SIZE_MEDIUM);
        add("phone", AppSetup::phone(), Model::CONST_FONT_SIZE_LARGE);
    }

    void crowdedDayFits()
    {
        QFETCH(AppSetup, setup);
        Tour app(setup);
        Model &model = app.model();
        const auto &schedules = model.schedules.source();
        // An appointment of the demo data on the 14th serves as the pattern for the short ones.
        const auto visit = std::find_if(schedules.begin(), schedules.end(), [](const auto &schedule) {
            return schedule->name == "Holzapfel, Stefan" && schedule->startTime().localDate().day() == 14;
        });
        // Stops here if the demo data no longer has it, before the iterator is dereferenced.
        QVERIFY(visit != schedules.end());
        for (const QString name :
             {"Trächtigkeitskontrolle mit Ultraschall", "Klauenpflege Bergmoser", "Impfen"}) {
            // A deep copy, so that changing the name and the end leaves the original appointment
            // as it is.
            const auto brief = deepCopy(*visit);
            // Each copy gets an id of its own, or it would pass for the appointment it was copied
            // from.
            brief->scheduleId = WendrixUtils::temporaryPkId();
            brief->name = name;
            // The start stays that of the pattern. All three therefore run side by side for the
            // same 25 minutes and have to share the width of the day.
            brief->setEndTime(brief->startTime() + 25min);
            model.schedules.add(brief);
        }
        // Called once after the last addition, so that the calendar opens with all three.
        model.refreshScheduleCollection();

        app.navigate("btnSchedule");
        app.look("crowded-week");
        // Labels count from 0 on Monday the 10th, so number 4 is Friday the 14th, the crowded day.
        app.tap("dayLabel4");
        app.look("crowded-day");
        app.tap("btnMonthView");
        app.look("crowded-month");
        checkMonth(app);
    }
};

QTEST_MAIN(TestTour)
#include "tst_Tour.moc"
