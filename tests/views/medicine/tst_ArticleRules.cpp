/*
 * Checks the rules that turn articles, waiting times and packages into treatment positions,
 * together with the article filters and the figures shown for an article. Practice puts articles,
 * waiting times and package lines into a model with a current customer, patient and treatment, and
 * the rules read discount, species and line numbers from there. ArticlePosition changes a request
 * or position in place, whereas ScalePositions::build returns new positions, which
 * ScalePositions::add stores once its questions about tax are answered. Tests alter the model
 * between calls, so the order of their steps matters.
 */
#include "support/PracticeFixture.h"
#include "utils/Filters.h"
#include "views/medicine/ArticleDetails.h"
#include "views/medicine/ArticleFilters.h"
#include "views/treatment/picker/ArticlePosition.h"
#include "views/treatment/picker/ScalePositions.h"

#include <QTest>

using namespace WendrixUtils;

namespace {

/// A German practice with a current customer, patient and treatment.
struct Practice : PracticeFixture
{
    Practice()
        : PracticeFixture(2)
    {
        // Steps in as the time of application when an article's own is blank.
        model->office->aabTime = "morgens";
    }

    std::shared_ptr<MedicineVO> addArticle(const QString &name, const QString &type)
    {
        // Keys follow the size of the list, so the first article gets 1. The tax of 19 and the
        // first price of 10 are behind many expected amounts below.
        return PracticeFixture::addArticle(double(model->medicine.source().size() + 1), name, type,
                                           [](MedicineVO &article) {
                                               article.tax = 19;
                                               article.salesPrice1 = 10;
                                           });
    }

    std::shared_ptr<ScalePositionVO> addLine(const MedicineVO &article, const QString &type,
                                             double quantity = 1)
    {
        auto line = std::make_shared<ScalePositionVO>();
        line->medicineId = article.medicineId;
        line->type = type;
        line->quantity = quantity;
        // Lines are kept in the order of the calls, and the positions built from them follow it.
        // The caller can still change the line through the returned pointer.
        scale.positions.push_back(line);
        return line;
    }

    std::shared_ptr<WaitingTimeVO> addWaitingTime(double key, const QString &article, const QString &species)
    {
        auto entry = std::make_shared<WaitingTimeVO>();
        entry->timeId = key;
        // The entry is tied to its article by name, not by key.
        entry->identifier = article;
        entry->species = species;
        model->waitingTimes.add(entry);
        return entry;
    }

    QString listed(ListFilter<MedicineVO> filter)
    {
        // The filter stays set after the names are read, so the steps that follow run under it.
        model->medicine.setFilter(std::move(filter));
        model->medicine.refresh();
        QStringList names;
        for (const auto &article : model->medicine.view())
            names << article->name;
        return names.join(' ');
    }

    ScaleVO scale;
};

SystemEvent::EditPosition newRequest()
{
    return {std::make_shared<TreatmentPositionVO>()};
}

} // namespace

class TestArticleRules : public QObject
{
    Q_OBJECT

private slots:
    void filtersByTypeAndText_data()
    {
        QTest::addColumn<QString>("pickerType");
        QTest::addColumn<QString>("catalogueTypes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("listed");
        const auto row = [](const char *name, QString picker, QString catalogue, QString text,
                            QString listed) { QTest::newRow(name) << picker << catalogue << text << listed; };
        row("all", "", "", "", "Öl Gebühr Kanüle Lohn Vlies Sonstiges Ohne");
        // For the picker, type A covers A, K and V, and K means the same set; the catalogue gets
        // the set spelled out. Ohne has no type and passes whichever type is asked for.
        row("A", "A", "A,K,V", "", "Öl Kanüle Vlies Ohne");
        row("K is A", "K", "A,K,V", "", "Öl Kanüle Vlies Ohne");
        row("G", "G", "G", "", "Gebühr Ohne");
        row("name in any case", "", "", "öL", "Öl");
        row("search name", "", "", "NADEL", "Kanüle");
        row("description", "", "", "stunde", "Lohn");
        // The text is taken as typed: the blank after the l counts, so nothing matches, and the
        // dot in the next row is no wildcard.
        row("blanks count", "", "", "l ", "");
        row("no pattern", "", "", ".", "");
        // Lohn contains ohn as well, but its type L rules it out.
        row("both", "V", "A,K,V", "ohn", "Ohne");
    }

    void filtersByTypeAndText()
    {
        QFETCH(QString, pickerType);
        QFETCH(QString, catalogueTypes);
        QFETCH(QString, text);
        QFETCH(QString, listed);
        Practice practice;
        practice.addArticle("Öl", "A");
        practice.addArticle("Gebühr", "G");
        // The small k must count as K, and the search name is the reason why NADEL finds this
        // article.
        practice.addArticle("Kanüle", "k")->searchName = "Nadel";
        practice.addArticle("Lohn", "L")->description = "je Stunde";
        practice.addArticle("Vlies", "V");
        practice.addArticle("Sonstiges", "S");
        practice.addArticle("Ohne", "");

        QCOMPARE(practice.listed(ArticleFilters::medicineFilter(pickerType, text)), listed);
        QCOMPARE(practice.listed(ArticleFilters::catalogueFilter(catalogueTypes, text)), listed);
    }

    void onlyThePickerHidesWhatThePatientMustNotGet()
    {
        Practice practice;
        practice.addArticle("any", "A");
        practice.addArticle("prohibited", "A")->foodProviderProhibited = true;
        practice.addArticle("cattle", "A")->species = "Rind";
        practice.addArticle("dogs", "A")->species = "Hund";
        // Made once and used under three states of the patient, so it has to read the patient when
        // the list is refreshed, not when the filter is created.
        const auto picker = ArticleFilters::medicineFilter({}, {});

        // As long as the patient's species is unknown, articles meant for one species are listed
        // as well.
        QCOMPARE(practice.listed(picker), "any prohibited cattle dogs");
        practice.patient->foodProvider = true;
        QCOMPARE(practice.listed(picker), "any cattle dogs");
        practice.patient->species = "Rind";
        QCOMPARE(practice.listed(picker), "any cattle");
        // The catalogue ignores the patient, so the articles hidden from the picker are back.
        QCOMPARE(practice.listed(ArticleFilters::catalogueFilter({}, {})), "any prohibited cattle dogs");
    }

    void offersWaitingTimesBySpecies()
    {
        Practice practice;
        const auto article = practice.addArticle("Pen", "A");
        practice.addWaitingTime(1, "Pen", "Rind");
        practice.addWaitingTime(2, "Pen", "Schwein");
        practice.addWaitingTime(3, "Pen", "");
        practice.addWaitingTime(4, "pen", "Rind");
        const auto offered = [&] {
            QString keys;
            for (const auto &entry : ArticlePosition::offeredWaitingTimes(*article))
                keys += getNumberString(entry->timeId);
            return keys;
        };

        // Entry 4 is left out because pen and Pen differ in case. With no species known, the other
        // three are offered.
        QCOMPARE(offered(), "123");
        practice.patient->species = "Rind";
        // Going by the patient's species, the entry without a species stays on offer. Once the
        // treatment itself names the species, only the exact match remains.
        QCOMPARE(offered(), "13");
        practice.treatment->animalSpecies = "Rind";
        QCOMPARE(offered(), "1");
        practice.model->setCurrentTreatment(nullptr);
        QCOMPARE(offered(), "");
    }

    void fillsAPositionFromAnArticle()
    {
        Practice practice;
        practice.model->office->state = "AT";
        practice.customer->discount = 5;
        practice.customer->discountTypes = "K";
        const auto article = practice.addArticle("Pen", "A");
        article->basePrice = 4;
        article->quantity = 100;
        article->factor = 120;
        article->aabTime = "  ";
        article->description2 = "kühl lagern";
        article->qsIndicationId = 8;

        auto request = newRequest();
        // Refers to the position inside the request, so the checks below see later changes to it.
        const TreatmentPositionVO &position = *request.position;
        // Leftovers that taking an article must reset: the batch text is emptied and the quantity
        // returns to 1. The article's own quantity of 100 goes to unitQuantity instead.
        request.position->individualBatch = "E";
        request.position->quantity = 3;
        // The type passed in overrides the article's A. It also decides the discount, which this
        // customer gets for K.
        ArticlePosition::takeArticle(request, *article, "K");
        QCOMPARE(position.type, "K");
        QCOMPARE(position.tax, 19);
        QCOMPARE(position.discount, 5);
        QCOMPARE(position.individualBatch, "");
        QCOMPARE(position.quantity, 1);
        QCOMPARE(position.basePrice, 4);
        QCOMPARE(position.unitQuantity, 100);
        QCOMPARE(position.factor, 120);
        QCOMPARE(position.applicationTime, "morgens");
        QCOMPARE(position.treatmentId, 3);
        QVERIFY(position.changed && request.calculateNewPrice);
        QCOMPARE(request.description, "kühl lagern");
        QCOMPARE(request.qsIndicationId, 8);

        // A discount and a treatment key that the position already has stay.
        request.position->treatmentId = -77;
        article->aabTime = " abends ";
        // An empty type falls back to the article's own A. With the office state AT that means a
        // tax of 7, where K kept the article's 19.
        ArticlePosition::takeArticle(request, *article, "");
        QCOMPARE(position.type, "A");
        QCOMPARE(position.tax, 7);
        QCOMPARE(position.discount, 5);
        QCOMPARE(position.treatmentId, -77);
        QCOMPARE(position.applicationTime, "abends");
    }

    void aWaitingTimeReplacesNumbersAlwaysAndTextsUnlessBlank()
    {
        Practice practice;
        const auto article = practice.addArticle("Pen", "A");
        article->applicationType = "i.m.";
        article->applicationDose = "5 ml";
        article->idleTimeMeat = article->idleTimeMilk = 10;
        article->qsApplicationId = article->qsIndicationId = 8;
        WaitingTimeVO entry;
        entry.application = " ";
        entry.dosage = " 9 ml ";
        entry.waitingTimeMeat = 28;
        entry.aabOperateDuration = 4;

        auto request = newRequest();
        const TreatmentPositionVO &position = *request.position;
        ArticlePosition::takeArticle(request, *article, "");
        // Must follow takeArticle, as the entry is laid over the article's values. Texts are
        // replaced unless blank, but numbers even by an unset one: the milk time goes from 10 to
        // -1.
        ArticlePosition::takeWaitingTime(request, entry);
        QCOMPARE(position.applicationType, "i.m.");
        QCOMPARE(position.applicationDose, "9 ml");
        QCOMPARE(position.idleTimeMeat, 28);
        QCOMPARE(position.idleTimeMilk, -1);
        QCOMPARE(position.qsApplicationId, -1);
        QCOMPARE(position.hitOperateDuration, 4);
        QCOMPARE(position.hitTreatmentDuration, 0);
        // The indication is the exception among the numbers: an unset one leaves the article's 8,
        // and a set one such as 9 replaces it.
        QCOMPARE(request.qsIndicationId, 8);

        entry.qsIndicationId = 9;
        ArticlePosition::takeWaitingTime(request, entry);
        QCOMPARE(request.qsIndicationId, 9);
    }

    void preparesOnlyNewPositionsForManualEntry()
    {
        Practice practice;
        practice.customer->discount = 5;
        practice.customer->discountTypes = "A";
        TreatmentPositionVO position;
        position.type = "L";

        // Without a type given, A is used, even over the L that the position already has.
        ArticlePosition::prepareManual(position, "");
        QCOMPARE(position.type, "A");
        QCOMPARE(position.discount, 5);
        QCOMPARE(position.treatmentId, 3);
        // Unlike takeArticle, this works out the discount again, so the 5 for type A falls to 0
        // for T.
        ArticlePosition::prepareManual(position, "T");
        QCOMPARE(position.type, "T");
        QCOMPARE(position.discount, 0);

        // With a key of its own the position is no longer new and is left as it is.
        position.positionId = 12;
        ArticlePosition::prepareManual(position, "A");
        QCOMPARE(position.type, "T");
    }

    void pricesAPackageLine_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("packages");
        QTest::addColumn<int>("factor");
        QTest::addColumn<double>("pack");
        QTest::addColumn<double>("special");
        QTest::addColumn<QString>("position");
        const auto row = [](const char *name, QString type, double quantity, double packages, int factor,
                            double pack, double special, QString position) {
            QTest::newRow(name) << type << quantity << packages << factor << pack << special << position;
        };
        // The expected text lists type, quantity, line price and description. Three at the first
        // price of 10 make 30,00.
        row("first tier", "A", 3, 1, 100, 30, -1, "A 3 30,00 30 ml Lösung");
        // The price tier depends on the quantity over all packages: 3 times 2 is 6, which reaches
        // the tier starting at 5, so 6 times 8.25 gives 49,50. Factor 115 turns that into 56.925,
        // rounded to 56,93.
        row("tier of the whole amount", "A", 3, 2, 100, 30, -1, "A 6 49,50 30 ml Lösung");
        row("factor", "V", 3, 2, 115, 2.5, -1, "V 6 56,93 2.5 ml Lösung");
        row("single units", "AE", 5, 1, 100, 30, -1, "AE 5 1,33 ml Lösung");
        // The 1,33 of the row above is rounded before factor 300 triples it to 3,99. A type in
        // small letters is accepted and comes out in capitals.
        row("rounded before the factor", "ae", 5, 1, 300, 30, -1, "AE 5 3,99 ml Lösung");
        // A special price applies per package and ignores the factor: 12.5 times 2 is 25,00. Zero
        // is a real price, as the next row shows, while -1 means that none is set.
        row("special price", "A", 3, 2, 150, 30, 12.5, "A 6 25,00 30 ml Lösung");
        row("free of charge", "A", 3, 2, 100, 30, 0, "A 6 0,00 30 ml Lösung");
        // A text line costs nothing even with a special price, and a pack quantity that is not a
        // number is printed as 0.
        row("text", "T", 1, 2, 100, NaN, 12.5, "T 2 0,00 0 ml Lösung");
        row("no packages", "A", 3, 0, 100, 30, 12.5, "A 0 0,00 30 ml Lösung");
        // Single units have no price without a pack quantity, so 0 must give 0,00 rather than an
        // infinite amount. A special price does not need the pack, hence 7,00 in the next row.
        row("no pack quantity", "AE", 5, 1, 100, 0, -1, "AE 5 0,00 ml Lösung");
        row("no pack quantity, special price", "AE", 5, 1, 100, 0, 7, "AE 5 7,00 ml Lösung");
        // A quantity that is not a number counts as 0, so it does not spread into the price.
        row("no quantity", "A", NaN, 1, 100, 30, -1, "A 0 0,00 30 ml Lösung");
    }

    void pricesAPackageLine()
    {
        QFETCH(QString, type);
        QFETCH(double, quantity);
        QFETCH(double, packages);
        QFETCH(int, factor);
        QFETCH(double, pack);
        QFETCH(double, special);
        Practice practice;
        const auto article = practice.addArticle("Pen", "A");
        article->description = "Lösung";
        article->unit = "ml";
        article->basePrice = 4;
        // None of the expected texts is based on this price, so its use would be noticed.
        article->partialQuantityPrice = 99;
        article->salesQuantity2 = 5;
        article->salesPrice2 = 8.25;
        article->factor = factor;
        article->quantity = pack;
        practice.addLine(*article, type, quantity)->specialPrice = special;

        const auto built = ScalePositions::build(practice.scale, packages).at(0);
        // Type and batch text are joined, so the AE in an expected text covers both fields
        // together.
        const QStringList parts{built->type + built->individualBatch, getNumberString(built->quantity),
                                formatDecimalNumber(built->basePrice), built->description};
        QTEST(parts.join(' '), "position");
    }

    void numbersThePackageAfterTheTreatmentsLines()
    {
        Practice practice;
        const auto deleted = practice.addPosition(9, 3);
        // A deleted line still occupies its number: numbering goes on after 40, and the package
        // begins at 50.
        deleted->lineNo = 40;
        deleted->deleted = true;
        practice.customer->discount = 5;
        practice.customer->discountTypes = "L";
        const auto service = practice.addArticle("Besuch", "L");
        service->description = "tags";
        const auto medicine = practice.addArticle("Pen", "A");
        medicine->description2 = "kühl lagern";
        practice.addLine(*service, "L");
        // This article is not in the model, so its line yields no position and uses up no number.
        // The same holds for the deleted line after it.
        practice.addLine(MedicineVO(), "A");
        practice.addLine(*service, "L")->deleted = true;
        practice.addLine(*medicine, "A");
        practice.addLine(*service, "G");
        // Leaves a filter on the medicine list while the package is built: the positions must not
        // depend on what the list currently shows.
        practice.listed(clearCollectionFilter);

        QStringList lines;
        QSet<QString> keys;
        for (const auto &position : ScalePositions::build(practice.scale, 1)) {
            lines << QString("%1 %2 %3% %4")
                         .arg(position->lineNo)
                         .arg(position->type)
                         .arg(position->discount)
                         .arg(position->description.trimmed());
            keys << position->appPkId;
            // New positions get temporary keys, which lie below NO_KEY, and are marked as changed.
            QVERIFY(position->changed && position->positionId < NO_KEY && position->treatmentId == 3);
        }
        // Numbers advance in tens, and an article's second description follows as a text line with
        // the next number: 60 for the medicine, 61 for its note. The discount covers type L, so
        // the same service billed as G gets none.
        QCOMPARE(lines, QStringList({"50 L 5% tags", "60 A 0% 0", "61 T 0% kühl lagern", "70 G 0% tags"}));
        QCOMPARE(keys.size(), 4);
    }

    void takesAPackageLinesWaitingTimesFromItsEntryElseFromTheArticle()
    {
        Practice practice;
        const auto article = practice.addArticle("Pen", "A");
        article->idleTimeMeat = 10;
        article->idleTimeMilk = 3;
        article->waitingTimeInfo = "article";
        // A meat time of 0 is a set value and beats the article's 10. The milk time is left unset,
        // so the article's 3 shows through.
        practice.addWaitingTime(5, "", "")->waitingTimeMeat = 0;
        const auto line = practice.addLine(*article, "A");
        line->waitingTimeId = 5;
        line->waitingTimeInfo = "line";
        // No entry has key 6, so both times and the info come from the article.
        practice.addLine(*article, "A")->waitingTimeId = 6;

        QStringList times;
        for (const auto &position : ScalePositions::build(practice.scale, 1)) {
            times << QString("%1 %2 %3")
                         .arg(position->idleTimeMeat)
                         .arg(position->idleTimeMilk)
                         .arg(position->waitingTimeInfo);
        }
        QCOMPARE(times, QStringList({"0 3 line", "10 3 article"}));
    }

    void asksAboutVatLineByLineThenSumsAndSaves()
    {
        Practice practice;
        practice.customer->entrepreneurAbroad = true;
        practice.model->office->vSum = true;
        const auto medicine = practice.addArticle("Pen", "A");
        medicine->description2 = "kühl lagern";
        practice.addLine(*medicine, "A");
        practice.addLine(*practice.addArticle("Besuch", "L"), "L");
        practice.addLine(*practice.addArticle("Vlies", "V"), "V", 2);

        bool done = false;
        ScalePositions::add(ScalePositions::build(practice.scale, 1), [&] { done = true; });
        // The questions come one at a time in the order of the lines, and settling brings up the
        // next. The callback must wait for the third answer, whether the answers are yes or no.
        for (const auto &[name, yes] : {std::pair("Pen", true), {"Besuch", false}, {"Vlies", false}}) {
            Alert &alert = practice.model->alert;
            QVERIFY(!done && alert.current() && alert.current()->text.contains(name));
            yes ? alert.accept() : alert.cancel();
            practice.settle();
        }
        QVERIFY(done);

        practice.restart();
        QStringList stored;
        for (const auto &position : practice.model->treatmentPositions.source())
            stored << QString("%1 %2% %3")
                          .arg(position->lineNo)
                          .arg(position->tax)
                          .arg(position->chargeReverseVersion);
        QCOMPARE(stored, QStringList({"10 0% 3", "11 0% 0", "20 19% 0", "30 19% 0", "9999 19% 0"}));
        // Equals the gross price of the Vlies line: 2 times 10 times 1.19.
        QCOMPARE(practice.model->treatmentPositions.source().back()->basePrice, 23.8);
    }

    void computesAnArticlesDetails()
    {
        Practice practice;
        const auto article = practice.addArticle("Pen", "A");
        article->idleTimeMeat = 0;
        article->salesPrice2 = NaN;
        article->salesPrice5 = 0.125;

        const ArticleDetails details(*article);
        // A waiting time of 0 is a statement and is shown, while an unset one gives an empty text.
        QCOMPARE(details.waitingTimeMeat, "0");
        QCOMPARE(details.waitingTimeMilk, "");
        QCOMPARE(details.grossPrices[0], 11.9);
        // A price that is not a number is shown as 0.
        QCOMPARE(details.grossPrices[1], 0);
        // Gross prices are not rounded here: 0.125 times 1.19 stays 0.14875.
        QCOMPARE(details.grossPrices[4], 0.14875);

        practice.model->office->state = "AT";
        article->idleTimeMilk = 2.5;
        // With the state AT, the tax of 7 for type A applies again instead of the article's 19: 10
        // times 1.07 is 10.7. The details are built anew to pick up the change.
        QCOMPARE(ArticleDetails(*article).grossPrices[0], 10.7);
        QCOMPARE(ArticleDetails(*article).waitingTimeMilk, "2.5");
        article->tax = NaN;
        // A tax that is not a number gives a gross price of 0, not the net price.
        QCOMPARE(ArticleDetails(*article).grossPrices[0], 0);
    }
};

QTEST_GUILESS_MAIN(TestArticleRules)
#include "tst_ArticleRules.moc"
