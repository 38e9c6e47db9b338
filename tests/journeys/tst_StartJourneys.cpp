/*
 * Plays through registering, logging in and out and restarting, with the alerts met on the way.
 * Several journeys call restart() on the same AppDriver, and what they check afterwards is what
 * the device has kept: the user name, the records, the pictures or the font size. Changes to the
 * server, the connection or the model are made before the restart that is meant to meet them. One
 * journey runs in a shrunken window and compares its pixels with the device's own.
 */
#include "support/AppDriver.h"
#include "utils/Items.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// Fills in the form and taps, without checking the outcome: a login may end in an alert or in the
// app, and the caller has to say which it expects.
void logIn(AppDriver &app, const QString &user, const QString &password)
{
    app.enter("tiUser", user);
    app.enter("tiPassword", password);
    app.tap("btLogin");
}

} // namespace

class TestStartJourneys : public QObject
{
    Q_OBJECT

private slots:
    void firstStart_data() { AppSetup::addDevices(); }
    void firstStart()
    {
        AppSetup setup = AppSetup::ofThisRow();
        // Screen and font size stay those of the row; what changes is that the app begins at the
        // terms instead of with a registered user.
        setup.start = AppSetup::Start::FirstStart;
        AppDriver app(setup);

        app.screenshot("terms");
        // Without the tick the button raises an alert; after the tick the same button leads on to
        // the menu.
        app.tap("btnAGB");
        QVERIFY(app.isShown("alert"));
        app.tap("cbConfirm");
        app.tap("btnAGB");
        app.screenshot("first-start-menu");
        // There is no registration yet that could be reset.
        QVERIFY(!app.isShown("slideMenu/btReset"));
        app.tap("btContinue");

        app.enter("tiGUID", "FALSCH");
        app.screenshot("register");
        app.tap("btRegister");
        app.screenshot("help-alert");
        app.answer("Sicherheitsabfrage fehlerhaft");
        // The blanks around the code must not matter: it is accepted where the wrong one above was
        // refused.
        app.enter("tiGUID", " DEMO ");
        app.tap("btRegister");
        app.answer("Sicherheitsabfrage erfolgreich");
        app.screenshot("login");
        logIn(app, "anna", "demo");

        // A first login finds no data on the device and asks before fetching it. Confirming runs
        // the synchronisation whose status is read next.
        app.answer("Keine Daten vorhanden", "btnConfirm");
        QVERIFY(app.text("synchronizeView/txtInfo").endsWith("Status: Erfolgreich."));
        app.screenshot("synchronize");
        app.navigate("btnCustomer");
        QCOMPARE(app.property("liCustomers", "count"), 48);
        app.tapRow("liCustomers", "Brinkhoff");
        app.screenshot("customers");
        // The search ignores case and matches inside a name as well, which is how "MÜ" finds
        // Aumüller.
        app.enter("tiSearch", "MÜ");
        QCOMPARE(app.property("liCustomers", "count"), 2);
        app.tapRow("liCustomers", "Aumüller");
        QVERIFY(app.text("customerView/txtTitle").contains("Aumüller"));
    }

    void aPhoneOnASmallDesktopIsDrawnSmallerAndTakesTapsWhereItIsDrawn()
    {
        constexpr double scale = 0.4;
        AppSetup setup = AppSetup::phone();
        setup.windowScale = scale;
        AppDriver app(setup);
        // The window is the device's screen times the scale: 1080 * 0.4 = 432 and 1920 * 0.4 =
        // 768. The model and the stage must go on reckoning in the unscaled 1080 by 1920.
        QCOMPARE(app.window().size(), QSize(432, 768));
        QCOMPARE(QSizeF(app.model().applicationWidth, app.model().applicationHeight), QSizeF(1080, 1920));
        const QQuickItem *stage = app.find("stage");
        QCOMPARE(stage->size(), QSizeF(1080, 1920));

        // A control's centre on the device's screen, shrunk by the scale, is where the finger goes.
        const auto tapAsDrawn = [&](const QString &path) {
            app.reach(path);
            const QQuickItem *item = app.find(path);
            // Maps to the stage and multiplies by hand instead of asking for scene coordinates, so
            // the expected spot does not depend on the transformation under test. A centre at
            // (500, 1000) on the stage is tapped at (200, 400) in the window.
            const QPointF onDevice = item->mapToItem(stage, QPointF(item->width() / 2, item->height() / 2));
            app.WindowDriver::tap((onDevice * scale).toPoint());
            app.wait();
        };
        tapAsDrawn("btnAddCustomer");
        QVERIFY(app.isShown("cmbCountries"));
        tapAsDrawn("cmbCountries/arrowButton");

        // The drop-down list lies in Qt's own layer for popups: drawn at the same scale, beneath its field.
        const QQuickItem *field = app.find("cmbCountries");
        const QQuickItem *list = app.find("typeList");
        QVERIFY(list && list->isVisible());
        const QRectF fieldDrawn = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
        const QRectF listDrawn = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        // The list's rectangle is measured in the scene and so includes any scaling, whereas
        // field->width() is the unscaled width and has to be multiplied.
        QCOMPARE(listDrawn.width(), field->width() * scale);
        QCOMPARE(listDrawn.left(), fieldDrawn.left());
        // The list may open below its field or above it; either way the two edges must meet to
        // within a pixel.
        QVERIFY(qAbs(listDrawn.top() - fieldDrawn.bottom()) < 1
                || qAbs(listDrawn.bottom() - fieldDrawn.top()) < 1);
        // The label is read from the model before the tap, to be compared with what the field
        // shows once the list has closed.
        const auto *rows = list->property("model").value<QAbstractItemModel *>();
        const QString label = rows->index(1, 0).data(rows->roleNames().key("label")).toString();
        tapAsDrawn("typeList/row1");
        QVERIFY(!list->isVisible());
        QVERIFY(app.texts("cmbCountries").contains(label));

        // The user turns the window on its side: the device's screen turns with it.
        app.window().resize(768, 432);
        // The new size reaches the stage with a delay, hence the retry. Dividing by the scale
        // gives 768 / 0.4 = 1920 and 432 / 0.4 = 1080.
        QTRY_COMPARE(stage->size(), QSizeF(1920, 1080));
        QCOMPARE(QSizeF(app.model().applicationWidth, app.model().applicationHeight), QSizeF(1920, 1080));
    }

    void logsInOfflineAfterARestart()
    {
        AppDriver app;
        app.navigate("btnLogout");
        logIn(app, "x", "x");
        app.answer("Login fehlerhaft");
        // Goes offline before the restart, so both the start and the logins after it have to
        // manage with what the device holds.
        app.setOnline(false);
        app.restart();

        // The failed attempt as "x" must not replace the remembered user name.
        QCOMPARE(app.text("tiUser"), "anna");
        logIn(app, "x", "x");
        app.answer("Login fehlerhaft");
        logIn(app, "anna", "demo");
        QCOMPARE(app.property("liCustomers", "count"), 48);

        // Without a logout in between, the restart leads straight to the customers.
        app.restart();
        QVERIFY(app.isShown("customerView"));
    }

    void logoutLeavesNeitherPasswordNorSelection()
    {
        AppDriver app;
        app.navigate("btnLogout");
        logIn(app, "anna", "demo");
        // Leaves both a selected customer and a search text behind, the two things that the second
        // login must not find again.
        app.tapRow("liCustomers", "Rehbein");
        app.enter("tiSearch", "Reh");
        app.navigate("btnLogout");
        QCOMPARE(app.text("tiPassword"), "");
        QVERIFY(!app.isShown("navigationBar") && !app.isShown("editDialog"));

        logIn(app, "anna", "demo");
        // The bare title "Kunden" shows that no customer is selected, and the full count of 48
        // that the search no longer filters.
        QCOMPARE(app.text("customerView/txtTitle"), "Kunden");
        QCOMPARE(app.property("liCustomers", "count"), 48);
    }

    void renamedAndDisabledVeterinarianStaysOutOffline()
    {
        AppDriver app;
        // The change is made in the device's own data and must outlast the restart. Being offline,
        // the app cannot fetch the veterinarian anew from the server.
        app.model().medic->user = "anna.neu";
        app.model().medic->disabled = true;
        app.setOnline(false);
        app.restart();
        app.answer("Arzt deaktiviert");
        // The old user name must lead to the same refusal although the record now carries another.
        logIn(app, "anna", "demo");
        app.answer("Arzt deaktiviert");
        QVERIFY(app.isShown("welcomeView"));
    }

    /// The server refuses every call of this version. The app still opens on what the device holds, beneath
    /// the alert that asks for the new one, and each refused call asks again.
    void outdatedVersionOpensTheAppBeneathItsAlert_data() { AppSetup::addDevices(); }
    void outdatedVersionOpensTheAppBeneathItsAlert()
    {
        const QString title = "Veraltete App Version";
        // Compared letter for letter with the alert, including the version number that is set on
        // the server below.
        const QString text =
            "Bitte installieren Sie jetzt die Version 2.0.0 der Wendrix App aus dem Google Play "
            "Store.\n\nNeue Programmversionen enhalten häufig elementare Erweiterungen und "
            "Fehlerbehebungen, um eine produktive und fehlerfreie Arbeit zu gewährleisten.";
        AppDriver app(AppSetup::ofThisRow());
        // Raised once the app is running, so that the restart is the first to meet the new
        // minimum.
        app.server().settings().minimumVersion = 200;
        app.server().settings().currentAppVersion = "2.0.0";
        app.restart();

        QVERIFY(!app.isShown("startScreen"));
        QVERIFY(app.isShown("customerView"));
        QCOMPARE(app.alertTitle(), title);
        QCOMPARE(app.alertText(), text);
        app.screenshot("outdated-start");
        app.answer(title);
        QVERIFY(!app.isShown("alert"));
        QCOMPARE(app.property("liCustomers", "count"), 48);
        app.tapRow("liCustomers", "Brinkhoff");
        QVERIFY(app.text("customerView/txtTitle").contains("Brinkhoff"));

        app.synchronize();
        app.answer(title);
        // A refused call must also release the busy state, or the app would stay blocked behind
        // the dismissed alert.
        QVERIFY(!app.model().busy.isBusy());

        app.navigate("btnLogout");
        logIn(app, "anna", "demo");
        app.screenshot("outdated-login");
        app.answer(title);
        // Unlike the restart, which opened the app on its stored data, a refused login leaves the
        // user at the welcome screen.
        QVERIFY(app.isShown("welcomeView"));
        logIn(app, "anna", "demo");
        app.answer(title);
    }

    void registeringAnewWaitsForTheUpload()
    {
        AppDriver app;
        // Marks a customer as not yet uploaded, which is what makes the reset below refuse.
        app.model().customers.find(1)->setChanged(true);
        app.navigate("btnLogout");
        app.tap("btReset");
        app.answer("Datensynchronisierung erforderlich");

        logIn(app, "anna", "demo");
        app.navigate("btnSynchronize");
        app.screenshot("pending");
        app.synchronize();
        app.navigate("btnLogout");
        app.tap("btReset");
        // With the change uploaded, the same button now asks for confirmation instead of refusing.
        app.answer("Neu registrieren", "btnConfirmRed");
        QVERIFY(app.isShown("tiGUID"));

        app.restart();
        // The reset has to outlast the restart: the app begins at the terms again, without
        // customers and without any stored picture.
        QVERIFY(app.isShown("btnAGB") && app.model().customers.source().empty());
        QVERIFY(app.files().list("Wendrix").filter(".jpg").isEmpty());
    }

    void fontSizeEndsTheAppWithEverythingSaved()
    {
        AppDriver app;
        app.navigate("btnSettings");
        app.screenshot("settings");
        app.tap("btnSmall");
        QVERIFY(!app.isShown("alert"));
        app.tap("btnLarge");
        // Made while the alert is already open, so it survives only if confirming saves the data
        // before the app ends.
        app.model().customers.find(1)->set(&CustomerVO::memo, QString("Noch nicht gespeichert"));
        app.answer("App Neustart erforderlich", "btnExecute");
        QVERIFY(app.device().device.exitRequested);

        app.restart();
        // The new font size shows in the metrics after the restart, not before.
        QCOMPARE(app.model().metrics.buttonHeight, 70);
        QCOMPARE(app.model().customers.find(1)->memo, "Noch nicht gespeichert");
    }
};

QTEST_MAIN(TestStartJourneys)
#include "tst_StartJourneys.moc"
