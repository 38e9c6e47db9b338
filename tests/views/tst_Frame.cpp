#include "Options.h"
#include "support/AppDriver.h"
#include "support/CoreFixture.h"
#include "utils/DeviceDPI.h"
#include "utils/Items.h"
#include "views/NavigationBar.h"
#include "views/StartScreen.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(AppSetup)

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void badOptionGetsOneLine_data()
    {
        QTest::addColumn<QString>("named");
        QTest::newRow("--screen 12x") << "--screen";
        QTest::newRow("--screen 100x100") << "--screen";
        QTest::newRow("--density dicht") << "--density";
        QTest::newRow("--server ftp://host") << "--server";
        QTest::newRow("--camera-file missing.jpg") << "--camera-file";
        QTest::newRow("--colour") << "colour";
        QTest::newRow("stray") << "stray";
    }

    void badOptionGetsOneLine()
    {
        QFETCH(QString, named);
        const auto parsed = Options::parse(("wendrix " + QString(QTest::currentDataTag())).split(' '));
        const auto *exit = std::get_if<Options::Exit>(&parsed);
        QVERIFY(exit && exit->code != 0);
        QVERIFY2(exit->text.contains(named) && !exit->text.contains('\n'), qPrintable(exit->text));
    }

    void serverAddressIsEncryptedAndCarriesNoPassword_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("taken");
        QTest::newRow("https") << "https://praxis.example" << true;
        QTest::newRow("https, port and path") << "https://praxis.example:8443/wendrix" << true;
        QTest::newRow("http, loopback") << "http://127.0.0.1:8480" << true;
        QTest::newRow("http, loopback net") << "http://127.8.0.1" << true;
        QTest::newRow("http, localhost") << "http://localhost:8480" << true;
        QTest::newRow("http, IPv6 loopback") << "http://[::1]:8480" << true;
        QTest::newRow("http") << "http://praxis.example" << false;
        QTest::newRow("http, local network") << "http://192.168.1.10:8480" << false;
        QTest::newRow("http, localhost in a name") << "http://localhost.praxis.example" << false;
        QTest::newRow("https, password") << "https://anna:geheim@praxis.example" << false;
        QTest::newRow("https, user") << "https://anna@praxis.example" << false;
        QTest::newRow("http, loopback, password") << "http://anna:geheim@127.0.0.1" << false;
        QTest::newRow("password, no host") << "https://anna:geheim@" << false;
    }

    void serverAddressIsEncryptedAndCarriesNoPassword()
    {
        QFETCH(QString, address);
        QFETCH(bool, taken);
        const auto parsed = Options::parse({"wendrix", "--server", address});
        if (taken) {
            QVERIFY(std::holds_alternative<Options>(parsed));
            QCOMPARE(std::get<Options>(parsed).server, address);
            return;
        }
        const auto *exit = std::get_if<Options::Exit>(&parsed);
        QVERIFY(exit && exit->code != 0);
        QVERIFY2(exit->text.startsWith("wendrix: --server wants ") && !exit->text.contains('\n'),
                 qPrintable(exit->text));
        QVERIFY2(!exit->text.contains("geheim"), "The refusal would show the password.");
    }

    void dpiClass()
    {
        const auto classOf = [](QSize screen, int density, const char *os = "Linux") {
            FakeDevice device;
            device.resolution = screen;
            device.density = density;
            device.osText = os;
            return DeviceDPI::screenDPI(device);
        };
        QCOMPARE(classOf({1500, 1500}, 96), 160);
        QCOMPARE(classOf({800, 1501}, 96), 480);
        QCOMPARE(classOf({2048, 1400}, 264), 240);
        QCOMPARE(classOf({2048, 1400}, 264, "iOS iPad7,5"), 480);
        QCOMPARE(classOf({2560, 1440}, 560), 640);
    }

    void startWaitsForTheDataButNotForTheNetwork()
    {
        CoreFixture core;
        QSignalSpy started(core.model.get(), &Model::eventStartApplication);
        StartScreen screen;
        screen.start();
        core.model->appInitComplete = true;
        core.model->appDataComplete = false;
        core.device.clock.advance(1min);
        QCOMPARE(started.count(), 0);
        core.model->appDataComplete = true;
        core.device.clock.advance(1min);
        QCOMPARE(started.count(), 1);
    }

    void navigationBarSplitsByWidthAndRefuses()
    {
        AppDriver app(AppSetup::phone());
        QVERIFY(app.isShown("btnPatientSearch") && !app.isShown("cameraButton"));
        app.tap("btCallout");
        app.screenshot("call-out");
        app.tap("btnCalloutCash");
        app.answer("Kein aktiver Kunde");
        QVERIFY(!app.isShown("calloutTile"));
        app.navigate("cameraButton");
        app.answer("Keine aktive Behandlung");

        app.tap("btCallout");
        app.window().resize(1920, 1080);
        app.wait();
        app.screenshot("sideways");
        QVERIFY(!app.isShown("calloutTile"));
        QVERIFY(app.isShown("btnMedicine") && !app.isShown("navigationBar/btnSynchronize"));

        app.navigate("btnAbout");
        app.tap("btnEMail");
        app.screenshot("about");
        QCOMPARE(app.device().device.openedUrls.value(0).scheme(), "mailto");
        QCOMPARE(app.text("txtScreen"), "1080 x 1920 (480dpi)");
        app.answer("Version 1.3.8", "btnClose");
        QVERIFY(!app.isShown("alert"));
    }

    void navigationButtonsKeepTheirSize_data()
    {
        QTest::addColumn<AppSetup>("setup");
        QTest::addColumn<int>("places");
        QTest::newRow("phone320") << AppSetup{.screen = {1080, 1920},
                                              .density = 320,
                                              .fontSize = Model::CONST_FONT_SIZE_MEDIUM}
                                  << 4;
        QTest::newRow("phone480") << AppSetup::phone() << 5;
        QTest::newRow("tablet") << AppSetup() << 12;
    }
    void navigationButtonsKeepTheirSize()
    {
        QFETCH(AppSetup, setup);
        QFETCH(int, places);
        AppDriver app(setup);
        app.screenshot(QString("bar-") + QTest::currentDataTag());
        const auto shownButtons = [&](const char *key) {
            QList<QRectF> shown;
            QStringList names{"btCallout"};
            for (const QVariant &button : NavigationBar::buttons())
                names.append(button.toMap().value(key).toString());
            for (const QString &name : names) {
                if (app.isShown("navigationBar/" + name)) {
                    const QQuickItem *item = app.find("navigationBar/" + name);
                    shown.append(item->mapRectToScene(item->boundingRect()));
                }
            }
            std::sort(shown.begin(), shown.end(), [](QRectF a, QRectF b) { return a.left() < b.left(); });
            return shown;
        };
        const DeviceMetrics &metrics = app.model().metrics;
        const QSizeF size(metrics.navigationButtonWidth, metrics.navigationButtonHeight);
        const QList<QRectF> bar = shownButtons("name");
        QCOMPARE(bar.size(), places);

        QList<double> gaps{bar.front().left()};
        for (qsizetype i = 0; i < bar.size(); ++i) {
            QCOMPARE(bar[i].size(), size);
            gaps.append((i + 1 < bar.size() ? bar[i + 1].left() : app.window().width()) - bar[i].right());
        }
        const auto [narrowest, widest] = std::minmax_element(gaps.begin(), gaps.end());
        QVERIFY2(*narrowest >= 0 && *widest - *narrowest <= 1, qPrintable(QDebug::toString(gaps)));

        app.tap("btCallout");
        app.screenshot(QString("call-out-") + QTest::currentDataTag());
        const QList<QRectF> callout = shownButtons("calloutName");
        QCOMPARE(callout.size(), 12 - places + 2);
        for (const QRectF &button : callout)
            QCOMPARE(button.size(), size);
    }

    void dialogIsCreatedOnceBehindTheOverlay()
    {
        AppDriver app;
        emit app.model().eventShowContentDialog(SystemEvent::ShowMemo{"Erstes"});
        emit app.model().eventShowContentDialog(SystemEvent::ShowMemo{"<b>Zweites</b>"});
        app.pass(950ms);
        app.screenshot("busy");
        QCOMPARE(app.text("splashScreen/txtInfo"), "Initialisiere Memofeld Dialog");
        QVERIFY(!app.isShown("memoDialog"));
        app.pass(50ms);
        QVERIFY(!app.isShown("splashScreen"));
        QCOMPARE(app.text("taMemo"), "<b>Zweites</b>");
        app.screenshot("memo");

        app.key(Qt::Key_Escape);
        app.tap("memoDialog/btnAbort");
        QVERIFY(!app.isShown("memoDialog"));
        emit app.model().eventShowContentDialog(SystemEvent::ShowMemo{"Drittes"});
        QVERIFY(app.isShown("memoDialog") && !app.isShown("splashScreen"));
    }

    /// A view that an alert's answer changes closes the dialogs, also one still being created for the old
    /// view.
    void viewChangeLeavesNoDialogOpen()
    {
        AppDriver app;
        emit app.model().eventShowContentDialog(SystemEvent::ShowMemo{"Erstes"});
        app.wait();
        QVERIFY(app.isShown("memoDialog"));
        emit app.model().eventChangeView({Model::SETTINGS_VIEW});
        QVERIFY(!app.isShown("memoDialog"));

        emit app.model().eventChangeView({Model::CUSTOMER_VIEW});
        emit app.model().eventShowContentDialog(SystemEvent::EditCustomer{std::make_shared<CustomerVO>()});
        app.pass(600ms);
        emit app.model().eventChangeView({Model::SETTINGS_VIEW});
        app.wait();
        QVERIFY(!app.isShown("customerEditDialog") && !app.isShown("splashScreen"));
        QVERIFY(app.isShown("settingsView"));
        emit app.model().eventShowContentDialog(SystemEvent::EditCustomer{std::make_shared<CustomerVO>()});
        QVERIFY(app.isShown("customerEditDialog"));
    }

    void upperLayersTakeTouchAndKeys()
    {
        AppDriver app;
        const auto tryToWork = [&] {
            app.type("x");
            app.WindowDriver::tap("liCustomers/row0");
        };
        app.tap("tiSearch");
        BusyCall busy = app.model().busy.begin();
        tryToWork();
        busy.release();
        app.type("h");

        app.model().alert.addConfirmAlert("Frage", "Text", Alert::Button::Normal);
        tryToWork();
        QVERIFY(!app.isShown("alert/btnClose"));
        app.answer("Frage", "btnCancel");
        emit app.model().eventShowContentDialog(SystemEvent::ShowMemo{"Memo"});
        app.wait();
        tryToWork();

        QCOMPARE(app.text("tiSearch"), "h");
        QVERIFY(!app.model().currentCustomer());
    }

    void panelsShowAndAnswer()
    {
        AppDriver app(AppSetup::phone());
        Alert &alert = app.model().alert;
        double quantity = 0;
        alert.addQuantityAlert("Staffel Menge", [&](double typed) { quantity = typed; });
        alert.addCashAlert("Barzahlung buchen", {100, 2, 0, 90});
        alert.addShowFaultAlert("Verbindungsfehler", QString("Ein langer Text. ").repeated(200), "Ursache");

        app.enter("tiQuantity", "2,5");
        app.screenshot("quantity");
        QCOMPARE(app.text("tiQuantity"), "2.5");
        app.tap("btnContinue");
        QCOMPARE(quantity, 2.5);
        app.screenshot("cash-summary");
        QCOMPARE(app.text("txtRemainder"), "8,00");
        app.tap("btnCashAbort");
        app.screenshot("long-alert");
        app.answer("Verbindungsfehler", "btnDetails");
        QVERIFY(app.text("detailsText").endsWith("] Ursache"));
    }

    void callCellFollowsTheCustomersNumbers()
    {
        AppDriver app;
        const auto customer =
            CoreFixture::add(app.model().customers, WendrixUtils::temporaryPkId(),
                             [](CustomerVO &added) { added.name = added.searchName = "Aaberg"; });
        app.tapRow("liCustomers", "Aaberg");
        QCOMPARE(app.property("btnCallCustomer", "enabled"), false);
        const auto edited = deepCopy(customer);
        edited->mobile = "0171";
        edited->dunningAmount = 12.5;
        customer->setProperties(*edited);
        QCOMPARE(app.property("btnCallCustomer", "enabled"), true);
        QCOMPARE(app.text("customerView/txtTitle"), "Kunde: Aaberg (12,50 € offen)");
    }

    void onlyNewCustomersCanBeDeleted()
    {
        AppDriver app;
        CoreFixture::add(app.model().customers, WendrixUtils::temporaryPkId(),
                         [](CustomerVO &added) { added.name = "Aaberg"; });
        app.model().customers.find(1)->removeItem();
        app.wait();
        app.tapRow("liCustomers", "Achleitner");
        app.answer("Kunde wiederherstellen?", "btnConfirmRed");
        QVERIFY(!app.model().currentCustomer()->deleted);
        app.tap("btnRemoveCustomer");
        app.answer("Kunde nicht löschbar");

        app.tapRow("liCustomers", "Aaberg");
        app.tap("btnRemoveCustomer");
        app.answer("Kunde löschen", "btnConfirmRed");
        QCOMPARE(app.property("liCustomers", "count"), 48);
        QCOMPARE(app.text("customerView/txtTitle"), "Kunden");
    }

    void remindsOncePerInterval()
    {
        AppDriver app;
        app.server().settings().currentAppVersion = "1.4";
        app.device().clock.setNow(app.device().clock.now() + 48h + 1min);
        app.navigate("btnCustomer");
        QVERIFY(app.alertText().startsWith("Sie haben seit 3 Tagen"));
        app.answer("Synchronisation", "btnSync");
        app.answer("Updates verfügbar");
        QVERIFY(app.isShown("synchronizeView"));
        app.navigate("btnCustomer");
        QCOMPARE(app.alertTitle(), "");
    }

    void remindsAlsoAfterADateAhead_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("last synchronisation a year ahead") << "synchronizeDate"
                                                           << "Das Datum Ihrer letzten Synchronisierung";
        QTest::newRow("last reminder a year ahead") << "synchronizeReminderDate"
                                                    << "Sie haben seit 3 Tagen";
    }

    // A clock that was ahead once must not keep the reminder silent until it is reached again.
    void remindsAlsoAfterADateAhead()
    {
        QFETCH(QString, date);
        QFETCH(QString, text);
        AppDriver app;
        app.server().settings().currentAppVersion = "1.4";
        ConfigurationVO &configuration = *app.model().configuration;
        const Instant yearAhead = app.device().clock.now() + 365 * 24h;
        if (date == "synchronizeDate")
            configuration.synchronizeDate = yearAhead;
        else
            configuration.synchronizeReminderDate = yearAhead;
        app.device().clock.setNow(app.device().clock.now() + 48h + 1min);
        app.navigate("btnCustomer");
        QVERIFY2(app.alertText().startsWith(text), qPrintable(app.alertText()));
        app.answer("Synchronisation", "btnCancel");
        app.answer("Updates verfügbar");
        app.navigate("btnMedicine");
        app.navigate("btnCustomer");
        QCOMPARE(app.alertTitle(), "");
    }
};

QTEST_MAIN(TestFrame)
#include "tst_Frame.moc"
