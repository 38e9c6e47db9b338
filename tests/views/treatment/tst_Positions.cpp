/*
 * Checks how treatment lines are priced, validated, saved, deleted and relieved of their amount. A
 * test opens a dialog on a picked or stored line, types into it with enter(), and saves; the
 * result is read from the editor's fields, or from the model as a compact text made by lines().
 * The dialog's own requests for further dialogs are only collected, so a test opens the next one
 * itself. Answers and follow-up requests may need settle() before they show.
 */
#include "support/PracticeFixture.h"
#include "utils/TreatmentLines.h"
#include "views/treatment/AmountTransfer.h"
#include "views/treatment/TreatmentFreeTextDialog.h"
#include "views/treatment/TreatmentPositionRowDialog.h"
#include "views/treatment/position/TreatmentPositionDialog.h"

#include <QTest>

using namespace SystemEvent;
using Position = TreatmentPositionVO;

namespace {

/// The position dialog without a window, over the open treatment 3 and four articles.
struct Practice : PracticeFixture
{
    Practice()
    {
        model->office->vSum = true;
        // Requests are kept, not carried out; an empty list therefore proves that no further
        // dialog was asked for.
        QObject::connect(model.get(), &Model::eventShowContentDialog, &dialog,
                         [this](const ContentDialog &request) { requests.push_back(request); });

        // Saft is a pack of 10 ml with three price tiers: 12 at first, 0.125 from 5 packs and 0.1
        // from 10. With 0.125 the cents come out in halves and quarters, so the moment of rounding
        // shows in the result.
        article->basePrice = 9;
        article->quantity = 10;
        article->salesPrice1 = 12;
        article->salesQuantity2 = 5;
        article->salesPrice2 = 0.125;
        article->salesQuantity3 = 10;
        article->salesPrice3 = 0.1;
        // The service costs the same as the second tier of Saft, so the two can be compared for
        // rounding.
        addArticle(2, "Besuch", "L")->salesPrice1 = 0.125;
        // Tabs has a price of its own for single units; Lose has neither that nor a pack quantity
        // from which one could be worked out.
        addArticle(3, "Tabs", "A")->partialQuantityPrice = 1.1;
        addArticle(4, "Lose", "A")->basePrice = 9;
    }

    std::shared_ptr<MedicineVO> addArticle(double key, const QString &name, const QString &type)
    {
        // The base class method is named in full because this one hides it.
        return PracticeFixture::addArticle(key, name, type, [](MedicineVO &added) {
            added.unit = "ml";
            added.description = "Text";
        });
    }

    /// As the article picker hands it over.
    static std::shared_ptr<Position> picked(const QString &name, const QString &type = "A", double net = 0)
    {
        const auto line = std::make_shared<Position>();
        line->treatmentId = 3;
        line->name = name;
        line->type = type;
        line->basePrice = net;
        line->tax = 19;
        return line;
    }

    /// Its key is its running number.
    std::shared_ptr<Position> stored(int lineNo, const QString &type, double net, const QString &name = {})
    {
        const auto line = picked(name, type, net);
        line->positionId = line->lineNo = lineNo;
        model->treatmentPositions.add(line);
        return line;
    }

    void open(const EditPosition &request)
    {
        dialog.setRequest(request);
        dialog.show();
    }

    /// Types into fields and leaves each: "quantity=5 factor=150". "single" turns the switch on.
    void enter(const QString &inputs)
    {
        for (const QString &input : inputs.split(' ', Qt::SkipEmptyParts)) {
            if (input == "single") {
                dialog.setSingleQuantity(true);
                continue;
            }
            // The part before the equals sign has to name a text field among the editor's
            // properties, as the pointer is used unchecked.
            auto *field = editor.property(qPrintable(input.section('=', 0, 0))).value<FieldText *>();
            // Takes everything after the first equals sign; "factor=" empties the field.
            field->edit(input.section('=', 1));
            emit field->focusLeft();
        }
    }

    // An empty net leaves the separating blank in front, so " 0,00" means no net, while "0,00
    // 0,00" means a net of zero.
    QString netAndGross() const { return editor.price->text() + ' ' + editor.grossPrice->text(); }
    // Needs at least one line in the model, and gives the one stored last, whatever its line
    // number.
    std::shared_ptr<Position> newest() const { return model->treatmentPositions.source().back(); }

    /// "10A=12 11T=0", with "x" after a deleted line.
    static QString lines(const Records<Position> &positions = WendrixUtils::positionsOfTreatment(3))
    {
        QStringList texts;
        for (const auto &line : positions) {
            texts << QString::number(line->lineNo) + line->type + '='
                    + WendrixUtils::getNumberString(line->basePrice) + (line->deleted ? "x" : "");
        }
        return texts.join(' ');
    }

    // Initialised before the constructor body, which fills in the prices, and after the base
    // fixture with its model.
    std::shared_ptr<MedicineVO> article = addArticle(1, "Saft", "A");
    TreatmentPositionDialog dialog;
    PositionEditor &editor = *dialog.editor();
    std::vector<ContentDialog> requests;
};

// Adds the dialog that moves the amount of one line to another.
struct Transfer : Practice
{
    void offer(const std::shared_ptr<Position> &source)
    {
        // The possible targets are worked out when the dialog is opened, so lines stored later
        // need a new offer.
        transfer.setRequest({source, AmountTransfer::targetsOf(*source)});
        transfer.show();
    }

    TreatmentPositionRowDialog transfer;
};

} // namespace

class TestPositions : public QObject
{
    Q_OBJECT

private slots:
    void articleLineIsPricedToTheCent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("netAndGross");
        QTest::addColumn<QString>("description");
        // The last column defaults to the text for a pack; rows for services, single units or a
        // lost quantity give their own.
        const auto row = [](const char *title, const char *name, const char *inputs, const char *amounts,
                            const char *description = "10 ml Text") {
            QTest::newRow(title) << name << inputs << amounts << description;
        };
        row("as opened", "Saft", "", "12,00 14,28");
        row("first tier", "Saft", "quantity=4", "48,00 57,12");
        // The tier price holds for the whole quantity, not just for the packs above the limit: 12
        // times 0.1 is 1.20, with 1.428 gross.
        row("third tier", "Saft", "quantity=12", "1,20 1,43");
        // 5 times 0.125 is 0.625, rounded to 0.63; times 1.5 that is 0.945, rounded to 0.95.
        row("packs round twice", "Saft", "quantity=5 factor=150", "0,95 1,13");
        // 0.625 times 1.5 is 0.9375, rounded only now to 0.94, a cent less than for packs.
        row("a service rounds once", "Besuch", "quantity=5 factor=150", "0,94 1,12", "Text");
        // The field shows 1,01, and 1.01 times 12 is 12.12; the typed 1.006 would give 12.07.
        row("the quantity counts as shown", "Saft", "quantity=1,006", "12,12 14,42");
        // The share comes from the base price, not the sales price: 9 divided by 10 ml is 0.90,
        // doubled 1.80, times 3 is 5.40.
        row("units at twice their share", "Saft", "single quantity=3", "5,40 6,43", "ml Text");
        row("units at their own price", "Tabs", "quantity=3 single", "3,30 3,93", "ml Text");
        row("units of no pack", "Lose", "single", " 0,00", "ml Text");
        row("units with a factor", "Saft", "single quantity=3 factor=150", "8,10 9,64", "ml Text");
        // 3.30 times 1.15 is 3.795, and the expected net is 3,79, not 3,80; the gross 4,51 follows
        // from the 3,79.
        row("units at their own price with a factor", "Tabs", "quantity=3 single factor=115", "3,79 4,51",
            "ml Text");
        row("units with a factor below 100", "Saft", "factor=85 single quantity=3", "4,59 5,46", "ml Text");
        // An empty factor counts as 100, and so does one that is not a whole number.
        row("no factor", "Saft", "factor=", "12,00 14,28");
        row("a factor with a comma is none", "Saft", "factor=1,5", "12,00 14,28");
        // For packs an unreadable quantity empties the net, for a service it gives zero.
        row("no quantity of packs", "Saft", "quantity=abc", " 0,00", "0 ml Text");
        row("no quantity of a service", "Besuch", "quantity=abc", "0,00 0,00", "Text");
        row("a typed net", "Saft", "price=5", "5,00 5,95");
        // A new quantity brings back the price and the description of the article, so both typed
        // texts are lost.
        row("a typed net is replaced", "Saft", "price=5 description=Eigen quantity=2", "24,00 28,56");
        row("a payment", "Saft", "price=-5", "-5,00 -5,95");
        // A dot between thousands is not understood: the text stays in the field, but there is no
        // number to work out the gross from.
        row("thousands separator", "Saft", "price=1.000,50", "1.000,50 0,00");
        // 9.99 divided by 1.07 is 9.336, rounded to 9.34, and that gives 9.99 again.
        row("net from gross", "Saft", "tax=7 grossPrice=9,99", "9,34 9,99");
        // 0.22 divided by 1.19 rounds to 0.18, whose gross is 0.21; a net of 0.19 would give 0.23.
        // The net decides, so the typed gross is corrected.
        row("a gross that no net gives", "Saft", "grossPrice=0,22", "0,18 0,21");
        // A tax of -100 makes the divisor 1 + tax / 100 zero, so there is no net.
        row("division by zero", "Saft", "tax=-100 grossPrice=5", " 0,00");
        row("the discount is only stored", "Saft", "discount=50", "12,00 14,28");
        // The line keeps calculating with Saft although the typed name belongs to no article.
        row("the article stays", "Saft", "name=Anders quantity=2", "24,00 28,56");
    }
    void articleLineIsPricedToTheCent()
    {
        QFETCH(QString, name);
        QFETCH(QString, inputs);
        Practice practice;
        practice.open({Practice::picked(name, name == "Besuch" ? "L" : "A")});
        practice.enter(inputs);
        QTEST(practice.netAndGross(), "netAndGross");
        QTEST(practice.editor.description->text(), "description");
    }

    void manualLineIsRescaledFromItsOpening_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("expected");
        // The price of one unit is taken from the opening, 2 divided by 2, so a quantity of 3
        // costs 3.00.
        QTest::newRow("quantity") << 2.0 << 2.0 << "quantity=3"
                                  << "3,00";
        // 3 units at 1 with half the factor give 1.50; the 9 typed in between has no influence.
        QTest::newRow("factor") << 2.0 << 2.0 << "quantity=3 price=9 factor=50"
                                << "1,50";
        QTest::newRow("no quantity") << 2.0 << 2.0 << "quantity="
                                     << "0,00";
        // Without a net at the opening there is nothing to scale from, so the typed 9 survives
        // both the quantity and the factor. The same goes for a missing quantity.
        QTest::newRow("opened without a net") << 0.0 << 1.0 << "price=9 quantity=3 factor=50"
                                              << "9,00";
        QTest::newRow("opened without a quantity") << 2.0 << 0.0 << "price=9 quantity=3"
                                                   << "9,00";
    }
    void manualLineIsRescaledFromItsOpening()
    {
        QFETCH(double, net);
        QFETCH(double, quantity);
        QFETCH(QString, inputs);
        Practice practice;
        // No article has this name, so the line has no list price to fall back on.
        const auto line = practice.stored(10, "L", net, "Eigenes");
        line->quantity = quantity;
        practice.open({line});
        practice.enter(inputs);
        QTEST(practice.editor.price->text(), "expected");
    }

    // Opening a stored line must not reprice it, even if the article costs something else by now.
    void storedLineKeepsItsPriceUnlessItsArticleWasChosenAnew()
    {
        Practice practice;
        const auto line = practice.stored(10, "A", 77, "Saft");
        line->quantity = 5;
        line->factor = 150;
        practice.open({line});
        QCOMPARE(practice.netAndGross(), "77,00 91,63");
        practice.enter("price=1");
        practice.dialog.abort();
        QCOMPARE(line->basePrice, 77);

        practice.open({.position = line, .calculateNewPrice = true});
        // 5 times 0.125 times 1.5 is 0.9375. It is rounded once here, unlike the 0,95 that typing
        // the same quantity and factor gives.
        QCOMPARE(practice.netAndGross(), "0,94 1,12");
    }

    void rowsFollowTypeAndArticle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<bool>("offersSwitch");
        QTest::addColumn<bool>("offersDate");
        QTest::addColumn<QString>("savedMarker");
        // The type has two letters, of which the editor shows and uses the first.
        QTest::newRow("article") << "Saft"
                                 << "AB"
                                 << "" << true << true << "E";
        // With an unknown article the switch is not offered, and the stored small "e" is left as
        // it is; where it is offered, saving writes a capital "E".
        QTest::newRow("unknown article") << "Alt"
                                         << "A"
                                         << "" << false << false << "e";
        QTest::newRow("no name") << ""
                                 << "V"
                                 << "" << true << false << "E";
        // Without the switch a service must not keep the mark for single units, so saving clears
        // it.
        QTest::newRow("made a service") << "Saft"
                                        << "A"
                                        << "type=l" << false << false << "";
        QTest::newRow("made a medicine") << "Besuch"
                                         << "L"
                                         << "type=a" << true << true << "E";
    }
    void rowsFollowTypeAndArticle()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, inputs);
        Practice practice;
        const auto line = practice.stored(10, type, 5, name);
        line->individualBatch = "e";
        practice.open({line});
        QCOMPARE(practice.editor.type->text(), type.left(1));
        practice.enter(inputs);
        QTEST(practice.editor.offersSingleQuantity(), "offersSwitch");
        QTEST(practice.editor.offersDate(), "offersDate");
        practice.dialog.save();
        QTEST(line->individualBatch.text(), "savedMarker");
        // The examination date is filled in by saving exactly where the editor offers it.
        QTEST(line->examinationDate.isValid(), "offersDate");
    }

    void fieldsAreShownAndSaved()
    {
        Practice practice;
        Model &model = *practice.model;
        // Batches 1 and 2 belong to the article Saft, the later one being 2; batch 3 belongs to
        // another article and must not be offered.
        for (const int key : {1, 2, 3}) {
            const auto batch = std::make_shared<ChargeVO>();
            batch->medicineId = key == 3 ? 2 : 1;
            batch->identifier = "C" + QString::number(key);
            batch->deliveryDate = QDate(2024, key, 1).startOfDay();
            model.chargeHistory.add(batch);
        }
        const auto unit = std::make_shared<QSAmountUnitVO>();
        unit->unitId = 4;
        model.qsAmountUnits.add(unit);
        const auto line = practice.stored(10, "A", 5, "Saft");
        line->factor = 0;
        line->idleTimeMeat = 0;
        line->qsAmount = 1.5;
        // No record has the key 77. The application is not touched and has to keep it, while the
        // unit is replaced by the tap below.
        line->qsApplicationId = line->qsAmountUnitId = 77;
        line->posGUID = "guid";

        practice.open({line});
        PositionEditor &editor = practice.editor;
        // A stored factor of 0 is shown as 100. A waiting time of 0 is a real value and shown as
        // "0", whereas one that was never set stays empty.
        QCOMPARE((QStringList{editor.factor->text(), editor.idleTimeMeat->text(), editor.idleTimeMilk->text(),
                              editor.qsAmount->text(), editor.qsApplicationDuration->text()}),
                 (QStringList{"100", "0", "", "1,500", ""}));
        QCOMPARE(editor.charge->count(), 2);
        // The latest delivery comes first, so row 0 is C2.
        editor.charge->tap(0);
        editor.qsAmountUnit->tap(0);
        practice.enter("lineNo=25.7 factor= discount=2,555 idleTimeMeat= idleTimeMilk=2,5 qsAmount= "
                       "qsApplicationDuration=3.9 hitOperateDuration=6 applicationDose=5ml");
        practice.dialog.save();
        practice.settle();
        QVERIFY(!practice.dialog.isShown());

        // Whole numbers lose their fraction without rounding up: 25.7 becomes 25 and 3.9 becomes
        // 3. The emptied factor is stored as 0 again.
        QCOMPARE((QList{line->lineNo, line->factor, line->qsApplicationDuration, line->hitOperateDuration,
                        line->qsApplicationId, line->qsAmountUnitId}),
                 (QList{25, 0, 3, 6, 77, 4}));
        // The edits reprice the line from its article, from 5 to 12. The discount keeps its three
        // decimals, and an emptied waiting time is stored as -1, apart from a real 0.
        QCOMPARE((QList{line->basePrice, line->discount, line->idleTimeMeat, line->idleTimeMilk}),
                 (QList{12.0, 2.555, -1.0, 2.5}));
        QCOMPARE((QStringList{line->charge, line->applicationDose, line->posGUID}),
                 (QStringList{"C2", "5ml", "guid"}));
        // An empty amount is stored as NaN, which equals nothing, not even itself, and so needs
        // isnan.
        QVERIFY(line->changed && std::isnan(line->qsAmount));
        // Loading the lines again shows that the save reached the local storage and not just the
        // object in memory.
        QVERIFY(model.loadLocalTreatmentPositions());
        QCOMPARE(Practice::lines(), "25A=12");
    }

    void checksComeInOrder()
    {
        Practice practice;
        // Even a deleted line keeps its number occupied.
        practice.stored(20, "L", 1)->deleted = true;
        practice.open({Practice::picked("Eigenes", "L")});
        // Everything is wrong from the start. The factor is 4294967396, that is 2 to the power of
        // 32 plus 100: cut to 32 bits it would pass as 100, so it has to be checked before it is
        // narrowed.
        practice.enter("lineNo=2x quantity=1.000.000 price=1e999 tax= discount= factor=4294967396 "
                       "qsApplicationDuration=1000000 qsAmount=999999,5");
        // Each step names the message expected now and the input that mends it. Some inputs mend
        // one fault and cause the next, such as line number 9999, which is refused even though no
        // line has it.
        const std::pair<const char *, const char *> steps[] = {
            {"eine laufende Nummer ein", "lineNo=20"},
            {"Nummer \"20\" ist bereits vergeben", "lineNo=9999"},
            {"Nummer \"9999\" ist bereits vergeben", "lineNo=21"},
            {"eine Menge ein", "quantity=1000000"},
            {"Menge darf den Wert 999.999", "quantity=-1"},
            {"eine Nettowert ein", "price=10000000"},
            {"Preis darf", "price=9999999"},
            {"eine Mehrwertsteuer ein", "tax=101"},
            {"Mwst. darf", "tax=100"},
            {"Rabatt (0-100)", "discount=150"},
            {"Rabatt (0-100)", "discount=-5"},
            {"Faktor darf", "factor=999999"},
            {"QS-Applikationsdauer darf", "qsApplicationDuration=999999.9"},
            {"QS-Menge darf", "qsAmount=999999"},
        };
        for (const auto &[message, mend] : steps) {
            practice.dialog.saveAndContinue();
            QVERIFY2(practice.alertText().contains(message), message);
            // The alert is closed before the next attempt, otherwise its text could be taken for
            // the new one.
            practice.model->alert.closeAlert();
            practice.settle();
            practice.enter(mend);
        }
        practice.dialog.save();
        practice.settle();
        // The line was opened without a net, so the typed price survives the later factor.
        QCOMPARE(Practice::lines(), "20L=1x 21L=9999999");
        // The refused attempts came from saveAndContinue(), so none of them may have asked for a
        // next line.
        QVERIFY(practice.requests.empty());
    }

    void vatQuestionsSettleTheRate_data()
    {
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<bool>("abroad");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<double>("tax");
        QTest::addColumn<int>("version");
        const QString payment = "Handelt es sich hier um eine Zahlung?";
        // The answer decides the rate that is stored: yes makes a payment free of tax, no keeps
        // the 19 of the line.
        QTest::newRow("a payment") << "price=-2" << false << payment << true << 0.0 << 0;
        QTest::newRow("no payment") << "price=-2" << false << payment << false << 19.0 << 0;
        QTest::newRow("an exception") << "tax=0" << false << "0%-MwSt." << true << 0.0 << 5;
        // Denying the exception cannot leave the typed 0, so the rate becomes 7.
        QTest::newRow("no exception") << "tax=0" << false << "0%-MwSt." << false << 7.0 << 0;
        QTest::newRow("an export") << "" << true << "Nachweise" << true << 0.0 << 3;
        QTest::newRow("no proof") << "" << true << "Nachweise" << false << 19.0 << 0;
    }
    void vatQuestionsSettleTheRate()
    {
        QFETCH(QString, inputs);
        QFETCH(bool, abroad);
        QFETCH(bool, yes);
        Practice practice;
        practice.model->currentCustomer()->entrepreneurAbroad = abroad;
        practice.open({Practice::picked("Saft")});
        practice.enter(inputs);
        practice.dialog.save();
        QTEST(practice.alertTitle(), "question");
        // Nothing is stored while the question is open; the answer completes the save.
        QCOMPARE(Practice::lines(), "");
        practice.answer(yes);
        QCOMPARE(practice.model->treatmentPositions.source().size(), 1u);
        QTEST(practice.newest()->tax, "tax");
        QTEST(practice.newest()->chargeReverseVersion, "version");
    }

    // The question belongs to the first opening, which was aborted. Its answer must not save the
    // line that the dialog shows by then.
    void lateAnswerDoesNotSaveAnotherOpening()
    {
        Practice practice;
        practice.open({Practice::picked("Saft")});
        practice.enter("tax=0");
        practice.dialog.save();
        practice.dialog.abort();
        practice.open({Practice::picked("Besuch", "L")});
        practice.answer(true);
        QVERIFY(practice.dialog.isShown());
        QCOMPARE(Practice::lines(), "");
    }

    void newLineBringsItsTextLineAndCompletesTheTreatment()
    {
        Practice practice;
        practice.article->aabObligation = true;
        std::shared_ptr<Position> announced;
        connect(practice.model.get(), &Model::eventAddTreatmentPosition,
                [&](const auto &position) { announced = position; });
        EditPosition request{Practice::picked("Saft", "V"), false, "Husten", "Rind", true, 8, "Kühl lagern"};
        practice.open(request);
        practice.dialog.save();
        practice.settle();
        // The text gets the number after its line. The V sum at 9999 holds the gross amount, 12
        // times 1.19.
        QCOMPARE(Practice::lines(), "10V=12 11T=0 9999K=14.28");
        const auto lines = WendrixUtils::positionsOfTreatment(3);
        // Compares pointers: the announced line is the stored object itself.
        QCOMPARE(announced, lines[0]);
        QVERIFY(lines[0]->aabObligation && lines[0]->positionId < NO_KEY && lines[1]->positionId < NO_KEY);
        QCOMPARE(lines[1]->description, "Kühl lagern");

        const TreatmentVO &treatment = *practice.treatment;
        // Each further save brings other details for the treatment, so the checks at the end can
        // show that the first ones stay.
        const auto save = [&](const std::shared_ptr<Position> &position, const QString &inputs) {
            practice.open({position, false, "Fieber", "Pferd", false, 9, "Schütteln"});
            practice.enter(inputs);
            practice.dialog.save();
        };
        // Reset so that the next check proves that saving an existing line marks the treatment as
        // changed.
        practice.treatment->changed = false;
        save(lines[0], "lineNo=5");
        QVERIFY(treatment.changed);
        save(Practice::picked("Saft"), "lineNo=4");
        save(Practice::picked("Saft"), "lineNo=9998");
        // No text line joins 5, which is followed by the text 11, nor 4 and 9998, whose next
        // number is taken. The A lines leave the V sum at 14.28.
        QCOMPARE(Practice::lines(), "4A=12 5V=12 11T=0 9998A=12 9999K=14.28");
        save(lines[0], "lineNo=30");
        // Moved to 30, the same line does get a new text at 31, and the old text stays at 11.
        QCOMPARE(Practice::lines(), "4A=12 11T=0 30V=12 31T=0 9998A=12 9999K=14.28");
        QCOMPARE(treatment.aabDiagnosis + treatment.aabAnimalQuantity, "HustenRind");
        QCOMPARE(treatment.qsIndicationId, 8);
    }

    void longPressOpensTheNextLine()
    {
        Practice practice;
        practice.open({Practice::picked("Saft")});
        practice.enter("price=-2");
        practice.dialog.saveAndContinue();
        QVERIFY(!practice.dialog.isShown() && practice.requests.empty());
        // The dialog closes at once, but the request for the next line comes only with settle().
        practice.settle();
        practice.open(std::get<EditPosition>(practice.requests.at(0)));
        // The next number is the next multiple of ten. The price typed for the first line must not
        // show up in the new one.
        QCOMPARE(practice.editor.lineNo->text(), "20");
        QCOMPARE(practice.netAndGross(), " 0,00");
        practice.enter("price=4 tax=19 quantity=3");
        practice.dialog.save();
        QCOMPARE(Practice::lines(), "10A=-2 20A=4");
    }

    void fastEntryCollectsWithoutKeys()
    {
        Practice practice;
        Model &model = *practice.model;
        // Fast entry works without a current treatment; its lines are tied together by the
        // treatment key -50 and kept in a list of their own.
        model.setCurrentTreatment(nullptr);
        const auto position = Practice::picked("Saft");
        position->treatmentId = -50;
        practice.open({.position = position, .fastEntry = true, .description = "Kühl lagern"});
        practice.dialog.deletePosition();
        practice.dialog.saveAndContinue();
        practice.settle();

        TreatmentFreeTextDialog freeText;
        freeText.setRequest({position, true});
        freeText.show();
        freeText.freeText->edit("Hinweis");
        freeText.save();
        QCOMPARE(Practice::lines(model.fastEntryPositions.source()), "10A=12 11T=0 20T=0");
        // Without keys the lines are not records of the model yet, so they must not appear among
        // its treatment positions.
        for (const auto &line : model.fastEntryPositions.source())
            QVERIFY(line->positionId == NO_KEY && line->treatmentId == -50);
        QVERIFY(model.treatmentPositions.source().empty() && practice.requests.empty());

        practice.open({position, true});
        QCOMPARE(practice.editor.lineNo->text(), "30");
        // Number 11 belongs to the collected text line, so the check for taken numbers covers this
        // list as well.
        practice.enter("lineNo=11");
        practice.dialog.save();
        QCOMPARE(practice.alertTitle(), "Fehlerhafte Angabe");
    }

    void listButtonHandsOverTheLineAsOpened()
    {
        Practice practice;
        practice.open({practice.stored(10, "L", 5, "Besuch")});
        // Name and type go along to the list, the type cut to one capital letter, but the price
        // stays the 5 of the opening.
        practice.enter("name=Sa type=vk price=99");
        practice.dialog.openMedicineList();
        const auto handed = std::get<PickMedicine>(practice.requests.at(0)).position;
        QCOMPARE(Practice::lines({handed}) + handed->name, "10V=5Sa");
        QCOMPARE(handed->positionId, 10);
        // The handed line is a copy with the same key; the stored one keeps its type until
        // something is saved.
        QCOMPARE(Practice::lines(), "10L=5");
        QVERIFY(!practice.dialog.isShown());
    }

    void lineTurnedIntoAServiceLosesItsSingleUnitsOnTheWayToTheList()
    {
        Practice practice;
        const auto line = practice.stored(10, "A", 5, "Salbe");
        line->individualBatch = "E";
        practice.open({line});
        practice.enter("type=l");
        practice.dialog.openMedicineList();
        // The mark is dropped already on the way to the list, without a save.
        QCOMPARE(std::get<PickMedicine>(practice.requests.at(0)).position->individualBatch, "");
    }

    void readOnlyLineCannotBeChanged_data()
    {
        QTest::addColumn<QString>("reason");
        for (const char *reason : {"closed", "billed", "reported"})
            QTest::newRow(reason) << reason;
    }
    void readOnlyLineCannotBeChanged()
    {
        QFETCH(QString, reason);
        Practice practice;
        const auto line = practice.stored(10, "A", 5, "Saft");
        // A treatment can be locked as a whole, by being closed or billed, or a single line by
        // having been reported.
        if (reason == "closed")
            practice.treatment->aabNoRange = "1";
        else
            (reason == "billed" ? practice.treatment->settlementDate : line->hitNotifyDate) =
                practice.device.clock.now();
        practice.open({line});
        // Typing goes through the same fields as elsewhere, so the values below show that a locked
        // editor ignores it.
        practice.enter("quantity=3 single name=Anders");
        practice.dialog.save();
        practice.dialog.saveAndContinue();
        practice.dialog.openMedicineList();
        QCOMPARE(practice.netAndGross() + practice.editor.name->text(), "5,00 5,95Saft");
        QVERIFY(practice.dialog.isShown() && !practice.editor.singleQuantity());
        QVERIFY(!line->changed && practice.requests.empty());

        practice.dialog.deletePosition();
        // Deleting is refused with a reason: closed and billed treatments share one text, a
        // reported line has another.
        QCOMPARE(practice.alertText().contains("bereits abgerechnet"), reason != "reported");
    }

    void deletingRecalculatesTheVSumLineUnlessItIsThatLine()
    {
        Practice practice;
        const auto first = practice.stored(10, "V", 10);
        practice.stored(20, "V", 100);
        // 130.9 is the gross amount of both V lines, 110 times 1.19.
        const auto sum = practice.stored(9999, "K", 130.9);
        const auto remove = [&](const std::shared_ptr<Position> &line, bool yes) {
            practice.open({line});
            practice.dialog.deletePosition();
            practice.answer(yes);
            QCOMPARE(practice.dialog.isShown(), !yes);
        };
        remove(first, false);
        QCOMPARE(Practice::lines(), "10V=10 20V=100 9999K=130.9");
        remove(first, true);
        // The deleted line stays with its mark but no longer counts, so the sum falls to 100 times
        // 1.19.
        QCOMPARE(Practice::lines(), "10V=10x 20V=100 9999K=119");
        QVERIFY(practice.treatment->changed);

        practice.open({sum});
        // An existing sum line may be saved under 9999, the number that is refused for a new line.
        practice.dialog.save();
        QVERIFY(!practice.dialog.isShown());
        remove(sum, true);
        // Deleting the sum must not set it up again; it keeps its last amount.
        QCOMPARE(Practice::lines(), "10V=10x 20V=100 9999K=119x");
    }

    void freeTextIsAFreshLine()
    {
        Practice practice;
        const auto line = practice.stored(25, "A", 50, "Saft");
        line->posGUID = "guid";
        line->examinationDate = practice.device.clock.now();
        practice.stored(9999, "K", 1);
        TreatmentFreeTextDialog dialog;
        dialog.setRequest({deepCopy(line)});
        dialog.show();
        // Blanks and tabs alone are refused, while the blanks around a real text are stored as
        // typed.
        dialog.freeText->edit(" \t");
        dialog.save();
        QCOMPARE(practice.alertText(), "Bitte geben Sie einen Text ein.");
        dialog.freeText->edit(" Ruhe ");
        dialog.save();
        // The second save must not store the text twice.
        dialog.save();

        QCOMPARE(Practice::lines(), "25A=50 30T=0 9999K=1");
        const Position &text = *practice.newest();
        // Name and GUID are empty although the line handed in has both; only details such as the
        // examination date are carried over.
        QCOMPARE(text.name + text.posGUID + text.description, " Ruhe ");
        QVERIFY(text.changed && text.positionId < NO_KEY && text.examinationDate == line->examinationDate);
        QVERIFY(text.quantity == 0 && text.tax == 0 && text.factor == 0);
        QCOMPARE(dialog.freeText->text(), "");
    }

    void transferIsChecked_data()
    {
        QTest::addColumn<bool>("separated");
        QTest::addColumn<QString>("types");
        // The two letters are the types of the giving and the receiving line.
        QTest::addColumn<double>("targetTax");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("moves");
        QTest::newRow("same rate") << false << "AL" << 19.0 << "" << false << true;
        QTest::newRow("lower rate") << false << "AL" << 7.0 << "ist geringer" << false << false;
        // A missing rate is treated like a lower one and not like an equal one.
        QTest::newRow("no rate") << false << "AL" << NaN << "ist geringer" << false << false;
        QTest::newRow("higher rate, agreed") << false << "AL" << 20.0 << "dennoch" << true << true;
        QTest::newRow("higher rate, declined") << false << "AL" << 20.0 << "dennoch" << false << false;
        // With separate companies no amount may cross between type A and the other types, whatever
        // the rates are.
        QTest::newRow("out of the pharmacy") << true << "AL" << 7.0 << "Trennung" << false << false;
        QTest::newRow("into the pharmacy") << true << "LA" << 19.0 << "Trennung" << false << false;
        QTest::newRow("within the practice") << true << "LG" << 19.0 << "" << false << true;
    }
    void transferIsChecked()
    {
        QFETCH(bool, separated);
        QFETCH(QString, types);
        QFETCH(double, targetTax);
        QFETCH(QString, message);
        QFETCH(bool, yes);
        QFETCH(bool, moves);
        Transfer practice;
        practice.model->office->differentCompanies = separated;
        const auto source = practice.stored(10, types.left(1), 2.5);
        const auto target = practice.stored(20, types.right(1), 10);
        target->tax = targetTax;
        practice.offer(source);
        practice.transfer.positions->tap(0);
        QCOMPARE(practice.transfer.showConfirmButton(), message.isEmpty());
        // An empty message is contained in every text, so for the rows without one the confirm
        // button above is the real check.
        QVERIFY(practice.alertText().contains(message));
        if (message == "dennoch")
            practice.answer(yes);
        // Called in every row, also after a refusal or a "no", where it must leave both lines as
        // they are and the dialog open.
        practice.transfer.moveAmount();
        QCOMPARE(source->basePrice, moves ? 0 : 2.5);
        QCOMPARE(target->basePrice, moves ? 12.5 : 10);
        QCOMPARE(source->changed && target->changed, moves);
        QCOMPARE(practice.transfer.isShown(), !moves);
    }

    /// The question names the line that gives the amount, and stays readable however long its name.
    void transferNamesTheGivingLineReadably()
    {
        Transfer practice;
        // The name of 300 letters is cut to 200 and ends in an ellipsis.
        const auto material = practice.stored(10, "V", 10, QString(300, 'S'));
        practice.stored(40, "L", 5);
        practice.offer(material);
        QCOMPARE(practice.transfer.question(),
                 "Welche Position soll 10,00 € netto von Position 10 (" + QString(200, 'S')
                     + "…) übernehmen?");
    }

    void transferLosesAndDoublesNothing()
    {
        Transfer practice;
        const auto material = practice.stored(10, "V", 10);
        practice.stored(20, "T", 0);
        const auto deleted = practice.stored(30, "L", 1);
        deleted->deleted = true;
        practice.stored(40, "L", 5);
        const auto sum = practice.stored(9999, "K", 11.9);
        // The text line, the deleted line, the sum and the giving line itself are no targets,
        // which leaves 40.
        QCOMPARE(Practice::lines(AmountTransfer::targetsOf(*material)), "40L=5");
        QVERIFY(AmountTransfer::targetsOf(*deleted).empty() && AmountTransfer::targetsOf(*sum).empty());

        practice.offer(material);
        practice.transfer.positions->tap(0);
        // Closing drops the choice. After the new offer nothing is selected, so moving asks for a
        // position first.
        practice.transfer.close();
        practice.offer(material);
        practice.transfer.moveAmount();
        QCOMPARE(practice.alertTitle(), "Position auswählen");
        practice.transfer.positions->tap(0);
        practice.transfer.moveAmount();
        practice.settle();
        QVERIFY(practice.model->loadLocalTreatmentPositions());
        QCOMPARE(Practice::lines(), "10V=0 20T=0 30L=1x 40L=15 9999K=0");
    }
};

// Runs with a plain QCoreApplication, so nothing in these tests may need a GUI application.
QTEST_GUILESS_MAIN(TestPositions)
#include "tst_Positions.moc"
