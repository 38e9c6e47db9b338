/*
 * Tests what a list row says and does, from the texts that a row format makes of a record to the
 * delegates on screen. The text tests go through shown(), which joins role values into one string
 * to compare. The model tests change or filter a list and then compare the row model with it,
 * while a QAbstractItemModelTester watches the model's notices. The screen tests add a
 * RecordListView through loadList() and let the scene settle before they look at its items. They
 * unload the scene at the end because the row models are declared after it and so are destroyed
 * before it.
 */
#include "collections/PatientCollection.h"
#include "support/QmlScene.h"
#include "utils/Filters.h"
#include "views/renderer/Rows.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QBuffer>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

/// The named roles of a record's row, joined by "|".
template <class T>
QString shown(const RowFormat<T> &format, const std::type_identity_t<T> &record,
              const QByteArrayList &roles = {"topText", "bottomText"})
{
    // T is deduced from the format alone, because type_identity_t keeps the record out of
    // deduction. The record therefore only has to convert to T.
    QStringList values;
    for (const QByteArray &name : roles) {
        // The result is used without a check, so a name passed in must be one of the format's
        // roles.
        const auto role = std::find_if(format.roles.begin(), format.roles.end(),
                                       [&](const auto &each) { return name == each.name; });
        // A bool role reads as "true" or "false". An empty value still gets its separator, so
        // "Voß|" means a row with nothing in its second line.
        values << role->value(record).toString();
    }
    return values.join(u'|');
}

// The name serves as searchName too, the field that the customer lists here are ordered by. Tests
// that need another order than that of the names overwrite searchName before they fill the list.
std::shared_ptr<CustomerVO> customer(int key, const QString &name)
{
    auto record = std::make_shared<CustomerVO>();
    record->customerId = key;
    record->name = record->searchName = name;
    return record;
}

// The model is handed over by pointer under the name "rows", so it has to outlive the loaded view:
// callers run scene.unload() before their model goes out of scope.
void loadList(QmlScene &scene, RowModel &rows, const QByteArray &renderer)
{
    scene.load("RecordListView { anchors.fill: parent; delegate: " + renderer + " {} }",
               {{u"rows"_s, QVariant::fromValue(&rows)}});
}

// Day and month have one digit, so that the expected "04.03.2025" also proves the leading zeros.
// The hour appears in none of the expected texts.
const QDateTime day(QDate(2025, 3, 4), QTime(9, 0));

} // namespace

class TestRows : public QObject
{
    Q_OBJECT

private slots:
    // The fields stand in the order in which customerTexts() assigns them: customerIsPrivat,
    // street, postCode, city.
    void customerTexts_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("row");
        // The blanks around "P" and "Weg 1" must not reach the row, neither inside the parentheses
        // nor before the comma.
        QTest::newRow("all") << u" P | Weg 1 |123|Ort"_s.split(u'|') << "Voß (P)|Weg 1, 123 Ort";
        // A street of one blank counts as no street, so the line starts with the postcode and not
        // with a comma. The "G" adds no mark to the name.
        QTest::newRow("no street") << u"G| |123|Ort"_s.split(u'|') << "Voß|123 Ort";
        // With the postcode gone, one blank is left between the comma and the city.
        QTest::newRow("no postcode") << u"|Weg 1||Ort"_s.split(u'|') << "Voß|Weg 1, Ort";
        // Three separators split into four empty fields, so fields[3] exists here too.
        QTest::newRow("none") << u"|||"_s.split(u'|') << "Voß|";
    }

    void customerTexts()
    {
        QFETCH(QStringList, fields);
        const auto record = customer(1, u"Voß"_s);
        record->customerIsPrivat = fields[0];
        record->street = fields[1];
        record->postCode = fields[2];
        record->city = fields[3];
        QTEST(shown(Rows::customer(), *record), "row");
    }

    // Each case gives one patient and the rows expected of two formats: the patient row has race
    // and gender in its second line, while the search row puts them behind the name and leaves the
    // second line to the address.
    void patientTexts_data()
    {
        QTest::addColumn<QString>("race");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("searchRow");
        QTest::newRow("both") << "Angus"
                              << "w"
                              << "Bella|Angus (w)"
                              << "Bella - Angus (w)|Hof";
        QTest::newRow("race") << "Angus"
                              << ""
                              << "Bella|Angus"
                              << "Bella - Angus|Hof";
        // Without a race the dash goes as well: "Bella (w)", not "Bella - (w)".
        QTest::newRow("gender") << ""
                                << "w"
                                << "Bella|(w)"
                                << "Bella (w)|Hof";
    }

    void patientTexts()
    {
        QFETCH(QString, race);
        QFETCH(QString, gender);
        PatientVO patient;
        patient.name = u"Bella"_s;
        patient.customerAddress = u"Hof"_s;
        patient.race = race;
        patient.gender = gender;
        QTEST(shown(Rows::patient(), patient), "row");
        // The search item is made only now, from a patient whose fields are all set.
        QTEST(shown(Rows::patientSearch(), PatientSearchItemVO(patient)), "searchRow");
    }

    // One treatment passes through three states, and each builds on the fields set before it, so
    // the order of the blocks matters.
    void treatmentTextsAndColours()
    {
        // Rows::treatment() is given no model, yet its hasPhotos role follows
        // scene.model.rendererImageCollection. The scene therefore has to exist while the rows are
        // read.
        QmlScene scene;
        TreatmentVO treatment;
        treatment.treatmentId = 7;
        treatment.treatmentDate = day;
        treatment.patient = u"Bella"_s;
        treatment.medicCode = u" "_s;
        treatment.aabNo = 12;
        // The treatment is captured by reference, so each call shows its fields as they are at
        // that moment.
        const auto row = [&] {
            return shown(Rows::treatment(), treatment, {"topText", "bottomText", "topStyle", "hasPhotos"});
        };
        // A medicCode of one blank gives no "( )" after the date, and the missing treatment type
        // leaves no comma before the number. With no settlement date the style is red.
        QCOMPARE(row(), u"04.03.2025 Bella|AAB-Nr: 12|treatmentRendererLabel red|false");

        treatment.medicCode = u"JB"_s;
        treatment.treatmentType = u"Impfung"_s;
        // Zero is still a number to show, as "AAB-Nr: 0" below proves; the -1 further down is the
        // value that hides it.
        treatment.aabNo = 0;
        treatment.settlementDate = day;
        treatment.deleted = true;
        QCOMPARE(row(),
                 u"04.03.2025 (JB) Bella|Impfung, AAB-Nr: 0|treatmentRendererLabel deleted darkGreen|false");

        // The photo belongs to the treatment by its treatmentId alone, 7 on both sides, and turns
        // hasPhotos to true without a change to the treatment.
        const auto photo = std::make_shared<TreatmentImageVO>();
        photo->treatmentId = 7;
        scene.model.rendererImageCollection.add(photo);
        treatment.aabNo = -1;
        // The settlement date is still set, so the expected purple shows that an origin number
        // goes before the dark green of a settled treatment.
        treatment.aabOriginNo = u"3"_s;
        QCOMPARE(row(), u"04.03.2025 (JB) Bella|Impfung|treatmentRendererLabel deleted purple|true");
    }

    // The cases vary what decides the row's parts. Price 12.5, tax 19 and quantity 2.5 are fixed
    // in positionTexts(), so a part missing from the expected text was left out by the format and
    // not for want of a value.
    void positionTexts_data()
    {
        QTest::addColumn<int>("lineNo");
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("row");
        // The price, tax and discount are written with a decimal comma and two places, but the
        // quantity with a point: 12.5 becomes "12,50 €" while 2.5 stays "2.5".
        QTest::newRow("discount") << 1 << "L" << 5.0 << "Text"
                                  << "1 L 12,50 € (19,00 % MwSt. 5,00 % Rabatt)|2.5 * Text|true";
        // A discount of NaN is left out just as one of 0 is. The second line stays empty although
        // the quantity is 2.5.
        QTest::newRow("single units") << 2 << "AE" << NaN << ""
                                      << "2 AE 12,50 € (19,00 % MwSt.)||true";
        // For type T the description stands without its quantity, and the row has no icon.
        QTest::newRow("free text") << 3 << "T" << 0.0 << "Text"
                                   << "3 T 12,50 € (19,00 % MwSt.)|Text|false";
        // Type K shows neither tax nor discount, although 19 and 5.0 are set.
        QTest::newRow("K") << 4 << "K" << 5.0 << "Text"
                           << "4 K 12,50 €|2.5 * Text|true";
        QTest::newRow("VSum") << 9999 << "K" << 0.0 << "Text"
                              << "9999 K 12,50 €|Text|true";
    }

    void positionTexts()
    {
        QFETCH(int, lineNo);
        QFETCH(QString, type);
        QFETCH(double, discount);
        QFETCH(QString, description);
        TreatmentPositionVO position;
        position.lineNo = lineNo;
        // The first letter is the type and the rest the batch mark: "AE" gives "A" and "E", while
        // "L" gives "L" and an empty mark. A case therefore needs at least one letter.
        position.type = type.first(1);
        position.individualBatch = type.sliced(1);
        position.basePrice = 12.5;
        position.tax = 19;
        position.discount = discount;
        position.quantity = 2.5;
        position.description = description;
        QTEST(shown(Rows::treatmentPosition(), position, {"topText", "bottomText", "hasIcon"}), "row");
    }

    // One format serves every kind of record that can wait for synchronisation. The label names
    // the kind and the state, and the style repeats the state for the colours.
    void pendingChangeTexts()
    {
        const QmlScene scene;
        // The parameter is the common base, so the format itself has to find out which kind of
        // record it was given.
        const auto row = [](const IWendrixItem &item) {
            return shown(Rows::synchronize(), item, {"label", "labelStyle"});
        };
        // The sign of the key tells the two states apart: -9 is a customer that is new, 9 one that
        // was changed.
        QCOMPARE(row(*customer(-9, u"Voß"_s)), u"Kunde: Voß (neu)|synchronizeLabel new");
        QCOMPARE(row(*customer(9, u"Voß"_s)), u"Kunde: Voß (geändert)|synchronizeLabel changed");

        PatientVO patient;
        patient.name = u"Bella"_s;
        // The deleted mark decides the label here, with no key assigned to the patient.
        patient.deleted = true;
        QCOMPARE(row(patient), u"Patient: Bella (gelöscht)|synchronizeLabel syncDeleted");

        CashVO cash;
        // A cash record is expected as new in spite of its positive key and its deleted mark,
        // unlike the customer and the patient above.
        cash.cashId = 3;
        cash.deleted = true;
        cash.amount = 12.5;
        cash.cashDate = day;
        QCOMPARE(row(cash), u"Barzahlung: 12,50€ am 04.03.2025 (neu)|synchronizeLabel new");
        // The payment type changes only the name of the kind; amount, day and state stay as they
        // were.
        cash.paymentType = u"X"_s;
        QCOMPARE(row(cash),
                 u"Barzahlung (Skonto/Ausbuchen): 12,50€ am 04.03.2025 (neu)|synchronizeLabel new");

        // The label of a bundle comes from its treatment: the day and the name, and below also the
        // medicCode and the key that makes it "geändert".
        TreatmentAndPositionsVO bundle;
        bundle.treatment = std::make_shared<TreatmentVO>();
        bundle.treatment->treatmentDate = day;
        bundle.treatment->patient = u"Bella"_s;
        QCOMPARE(row(bundle), u"Behandlung: 04.03.2025 Bella (neu)|synchronizeLabel new");
        // An empty part leaves no second blank.
        bundle.treatment->treatmentId = 5;
        bundle.treatment->patient.clear();
        QCOMPARE(row(bundle), u"Behandlung: 04.03.2025 (geändert)|synchronizeLabel changed");
        bundle.treatment->medicCode = u"AB"_s;
        QCOMPARE(row(bundle), u"Behandlung: 04.03.2025 (AB) (geändert)|synchronizeLabel changed");

        ScheduleVO schedule;
        schedule.name = u"Impfen"_s;
        // The start time includes nine o'clock, but the label is expected to give the day only.
        schedule.setStartTime(day);
        QCOMPARE(row(schedule), u"Termin: 04.03.2025 Impfen (neu)|synchronizeLabel new");
        schedule.name.clear();
        QCOMPARE(row(schedule), u"Termin: 04.03.2025 (neu)|synchronizeLabel new");

        TreatmentImageVO photo;
        photo.description = u"Klaue"_s;
        QCOMPARE(row(photo), u"Bild: Klaue (neu)|synchronizeLabel new");
    }

    // The model must keep up with its list through single notices, even when a listener changes
    // the list again while a notice is being delivered.
    void rowsFollowTheirListEvenWhenNoticesNest()
    {
        QmlScene scene;
        auto &list = scene.model.customers;
        // The names leave gaps in the alphabet, so that "A" can be added in front later and "C" in
        // the middle.
        list.setSource({customer(1, u"B"_s), customer(2, u"D"_s), customer(3, u"F"_s)});
        scene.model.refreshCustomerCollection();
        // Qt calls slots in the order in which they were connected. As this one is connected
        // before rows.setList(), it removes customer 2 while the notice about customer 5 has still
        // to reach the slots connected later.
        connect(&list, &ObservableList::collectionChanged, &list, [&](const CollectionChange &change) {
            if (change.kind == CollectionChange::Kind::Add && change.record == list.find(5))
                list.remove(*list.find(2));
        });
        RecordModel<CustomerVO> rows(Rows::customer());
        // The tester is attached before the list, so it also sees the model being filled.
        const QAbstractItemModelTester tester(&rows);
        rows.setList(list);
        rows.setCurrent(list.find(1));
        const QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);

        // The order goes from B1 D2 F3 to A4 B1 D2 F3. The new search name then sends customer 1
        // to the end, and removing customer 3 leaves A4 D2 Z1.
        list.add(customer(4, u"A"_s));
        list.find(1)->set(&CustomerVO::searchName, u"Z"_s);
        list.remove(*list.find(3));
        list.refresh();
        QCOMPARE(rows.records(), list.view());
        // The selection belongs to the record and not to the place: customer 1 was chosen at row 0
        // and is now at row 2.
        QCOMPARE(rows.currentIndex(), 2);
        // Counted before the nested change below, for which only the resulting rows are compared.
        QCOMPARE(resets.size(), 0);

        // Sets off the nested removal of customer 2, which should leave A4 C5 Z1.
        list.add(customer(5, u"C"_s));
        QCOMPARE(rows.records(), list.view());
    }

    // The cases differ in where rows leave or enter, as each gap needs a step of its own. None of
    // them may fall back on a reset.
    void aSearchChangesOnlyTheRowsThatDiffer_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("resets");
        // "a0" is found in the search names A00 to A09 only, which are the first ten rows.
        QTest::newRow("narrowed to the top") << ""
                                             << "a0" << false;
        QTest::newRow("widened again") << "a0"
                                       << "" << false;
        // Ten single rows are left, A05 to A95, each with nine removed between it and the next.
        QTest::newRow("a few gaps") << ""
                                    << "grün" << false;
        // Every second row goes, so that no two of the fifty removed rows are neighbours.
        QTest::newRow("gaps everywhere") << ""
                                         << "rot" << false;
        // With no row to start from there is no first item to follow, and only the rows themselves
        // are compared.
        QTest::newRow("from nothing") << "nobody"
                                      << "blau" << false;
    }

    /// A row that stays keeps its item, so that typing a letter builds only the rows that come into view.
    void aSearchChangesOnlyTheRowsThatDiffer()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, resets);
        QmlScene scene;
        auto &list = scene.model.customers;
        Records<CustomerVO> customers;
        for (int key = 0; key < 100; ++key) {
            // Of the 100 customers, the ten whose key ends in 5 are "grün", the other forty odd
            // ones "blau" and the fifty even ones "rot".
            customers.push_back(customer(key, key % 10 == 5 ? u"grün"_s : key % 2 ? u"blau"_s : u"rot"_s));
            // Two digits with a leading zero make the alphabetical order the same as that of the
            // keys.
            customers.back()->searchName = u"A%1"_s.arg(key, 2, 10, QChar(u'0'));
        }
        list.setSource(customers);
        RecordModel<CustomerVO> rows(Rows::customer());
        const QAbstractItemModelTester tester(&rows);
        rows.setList(list);
        loadList(scene, rows, "CustomerRenderer");
        // The filter takes effect with the refresh, and the scene has to settle afterwards because
        // the view makes and drops its items when it is laid out.
        const auto search = [&](const QString &text) {
            list.setFilter(WendrixUtils::filterCustomers(text));
            scene.model.refreshCustomerCollection();
            scene.ui.settle();
        };
        const auto itemOf = [&](const std::shared_ptr<CustomerVO> &record) {
            // Stays null for a record that has no item, because it was filtered out or lies
            // outside the view.
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(&scene.root(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                      Q_ARG(int, rows.indexOf(record)));
            return item;
        };

        search(from);
        // The record is kept, not its row number, since the second search may move it or take it
        // out.
        const auto first = rows.at(0);
        QQuickItem *const firstItem = itemOf(first);
        // Created after the first search, so that only the step from one text to the other is
        // counted.
        const QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        search(to);
        QCOMPARE(rows.records(), list.view());
        QCOMPARE(reset.size(), int(resets));
        // The same item has to show the record again, not an equal one built anew. From "" to
        // "rot", A00 stays and is checked; from "" to "grün" it disappears and the check is
        // skipped.
        if (!resets && first && rows.indexOf(first) >= 0)
            QCOMPARE(itemOf(first), firstItem);
        QCOMPARE(scene.ui.texts(u"row0"_s).value(0), rows.at(0)->name);
        scene.unload();
    }

    // In each case the first text gives the picture to compare with and the others are typed after
    // it. The last text must equal the first, or the pictures at the end could not match.
    void aRowShownAgainKeepsItsLabels_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("untouched");
        // Both renderers run through the same cases, fourteen in all.
        for (const QByteArray renderer : {"CustomerRenderer", "PatientSearchRenderer"}) {
            const auto row = [&](const char *name, const QStringList &texts, bool untouched) {
                QTest::addRow("%s, %s", renderer.constData(), name) << renderer << texts << untouched;
            };
            // The flag is false where the rows in between need labels for other records, so that
            // some texts have to be laid out again on the way back.
            row("all, most, all", {u""_s, u"erle"_s, u""_s}, false);
            row("most, others, most", {u"erle"_s, u"birke"_s, u"erle"_s}, false);
            // Nothing is shown in between, so the labels can wait with their texts until their
            // records return.
            row("most, none, most", {u"erle"_s, u"nobody"_s, u"erle"_s}, true);
            row("most, none, none, most", {u"erle"_s, u"nobody"_s, u"zz"_s, u"erle"_s}, true);
            row("all, none, all", {u""_s, u"nobody"_s, u""_s}, true);
            // "0001" finds one row that "erle" already had on screen, so no label needs a new
            // text.
            row("most, one of them, most", {u"erle"_s, u"0001"_s, u"erle"_s}, true);
            // The row far down takes the labels of one that comes back.
            row("most, one far down, most", {u"erle"_s, u"1999"_s, u"erle"_s}, false);
        }
    }

    /// A row that a keystroke shows again comes back with the labels that showed it before, its texts laid
    /// out as they were, whichever item the list takes from its pool for it: a label that must lay out
    /// another record's text is most of what a row costs.
    void aRowShownAgainKeepsItsLabels()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(QStringList, texts);
        QFETCH(bool, untouched);
        // Both lists are filled whichever renderer is tested, but only the chosen one is loaded
        // into the scene and searched.
        QmlScene scene;
        PatientCollection patients;
        patients.sort(&PatientSearchItemVO::patient);
        RecordList<CustomerVO> customers;
        Records<PatientSearchItemVO> rows;
        // Every seventh name is a birch's, so that "erle" leaves gaps all over the list.
        for (int key = 0; key < 2000; ++key) {
            // Four digits with leading zeros keep text order and number order alike, and let
            // "0001" find a single name.
            const QString name =
                u"Hof %1 %2"_s.arg(key % 7 ? u"Erle"_s : u"Birke"_s).arg(key, 4, 10, QChar(u'0'));
            customers.add(customer(key, name));
            PatientVO patient;
            patient.patientId = key;
            patient.name = name;
            rows.push_back(std::make_shared<PatientSearchItemVO>(patient));
        }
        customers.setSort(
            [](const CustomerVO &a, const CustomerVO &b) { return a.searchName < b.searchName; });
        customers.setTexts(CustomerVO::searchTexts);
        patients.setSource(rows);
        RecordModel<CustomerVO> customerRows(Rows::customer());
        customerRows.setList(customers);
        RecordModel<PatientSearchItemVO> patientRows(Rows::patientSearch());
        patientRows.setList(patients.dataCollection());
        const bool ofCustomers = renderer == "CustomerRenderer";
        // The cast gives both branches the common type RowModel.
        RowModel &shown = ofCustomers ? static_cast<RowModel &>(customerRows) : patientRows;
        const QAbstractItemModelTester tester(&shown);
        loadList(scene, shown, renderer);
        const auto search = [&](const QString &text) {
            // An empty text is a filter like any other for the customers, while the patients go
            // back to all rows through resetFilter().
            if (ofCustomers) {
                customers.setFilter(WendrixUtils::filterCustomers(text));
                customers.refresh();
            } else if (text.isEmpty()) {
                patients.resetFilter();
            } else {
                patients.filter(text);
            }
            scene.ui.settle();
        };
        // The bare address stands for the record, so that customers and patients fit into the same
        // map. It is asked for only when a row has an item.
        const auto recordOf = [&](int row) -> const void * {
            return ofCustomers ? static_cast<const void *>(customerRows.at(row).get())
                               : patientRows.at(row).get();
        };
        // The items on screen, each by a number of its own, with the record that it shows; or the same of
        // the top label that each shows it with, which is among the items under the row, not its children.
        int items = 0;
        const auto labelIn = [](QQuickItem *item) {
            // Goes through the items level by level: one is taken from the front and its children
            // are put at the back. An item without a top label gives null.
            for (QList<QQuickItem *> under = item->childItems(); !under.isEmpty();) {
                QQuickItem *each = under.takeFirst();
                if (each->objectName() == u"topLabel"_s)
                    return each;
                under += each->childItems();
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        const auto onScreen = [&](bool byLabel = false) {
            std::map<int, const void *> shown;
            // indexAt() expects a position in the whole content, so the scrolled distance is added
            // to the height within the window.
            const qreal top = scene.root().property("contentY").toReal();
            // Steps of ten pixels hit a row more than once. That does no harm, because emplace()
            // keeps the entry that is already there.
            for (qreal y = 0; y < scene.root().height(); y += 10) {
                int row = -1;
                QMetaObject::invokeMethod(&scene.root(), "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, 1),
                                          Q_ARG(qreal, top + y));
                QQuickItem *item = nullptr;
                QMetaObject::invokeMethod(&scene.root(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                                          Q_ARG(int, row));
                if (item && byLabel)
                    item = labelIn(item);
                if (!item)
                    continue;
                // The number is stored on the item itself at first sight. An address would not do,
                // since a new item can get that of a deleted one. Rows and labels draw from the
                // same counter, so their numbers never meet.
                if (!item->property("serial").isValid())
                    item->setProperty("serial", ++items);
                shown.emplace(item->property("serial").toInt(), recordOf(row));
            }
            return shown;
        };
        // The labels of all items, those in the pool too, as a keystroke may take more from it.
        std::map<QQuickItem *, std::pair<QPointer<QQuickItem>, std::unique_ptr<QSignalSpy>>> textChanges;
        // Collects the changes of labels that were deleted and whose address now belongs to a new
        // label, as their spies are replaced.
        qsizetype ofGoneLabels = 0;
        const auto countTextChanges = [&] {
            for (auto *label : scene.root().findChildren<QQuickItem *>()) {
                if (!label->objectName().endsWith(u"Label"_s))
                    continue;
                auto &[tracked, spy] = textChanges[label];
                // The pointer becomes null when its label is deleted, so a new label at the same
                // address is not mistaken for the old one.
                if (tracked == label)
                    continue;
                ofGoneLabels += spy ? spy->size() : 0;
                tracked = label;
                // The label is known here as a QQuickItem only, which has no such signal, so it is
                // connected by name.
                spy = std::make_unique<QSignalSpy>(label, SIGNAL(textChanged(QString)));
            }
        };
        // The sum starts with the changes of the replaced spies, so that none is lost.
        const auto relaidOut = [&] {
            return std::accumulate(
                textChanges.begin(), textChanges.end(), ofGoneLabels,
                [](qsizetype sum, const auto &spy) { return sum + spy.second.second->size(); });
        };

        search(texts.first());
        // With an empty screen the comparisons below would have nothing to compare and would pass.
        QVERIFY(!onScreen().empty());
        const auto before = onScreen(true);
        const QImage drawn = scene.ui.window().grabWindow();
        // The spies start after the first search, so the layout of the starting rows does not
        // count.
        countTextChanges();
        for (const QString &text : texts.sliced(1)) {
            const auto was = onScreen();
            search(text);
            // Called again because the keystroke may have made labels that have no spy yet.
            countTextChanges();
            // A row on screen before and after the keystroke keeps its item, however many rows differ.
            for (const auto &shown : onScreen()) {
                const auto before = std::find_if(
                    was.begin(), was.end(), [&](const auto &each) { return each.second == shown.second; });
                if (before != was.end())
                    QCOMPARE(shown.first, before->first);
            }
        }
        // A label that a reused row is given keeps its text as its accessible name.
        for (auto *label : scene.root().findChildren<QQuickItem *>()) {
            // Labels that are not visible, such as those of pooled rows, are left out.
            if (label->objectName().endsWith(u"Label"_s) && label->isVisible())
                QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                         label->property("text").toString());
        }
        // The list pools the rows that one frame removes from the last to the first, and takes them back
        // from the first, so that a row shown again comes back in the item of its mirror row every second
        // time; its labels come back with it all the same.
        if (untouched) {
            // Each label must again be with the record it had at the start. Where other rows
            // needed the labels meanwhile, only the picture below has to match.
            QCOMPARE(onScreen(true), before);
            QCOMPARE(relaidOut(), 0);
        }
        // Rows that came back in other items with their labels look as they did.
        QVERIFY(scene.ui.window().grabWindow() == drawn);
        scene.unload();
    }

    // Ten customers are named "Hof", fifty "Meier" and forty "Heck". So "e" finds 90 and "er" the
    // 50 of "Meier".
    void aKeystrokeTouchesNoCustomer_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("listed");
        QTest::newRow("all to most") << ""
                                     << "e" << 90;
        QTest::newRow("nothing to most") << "nobody"
                                         << "e" << 90;
        QTest::newRow("most to some") << "e"
                                      << "er" << 50;
        QTest::newRow("most to nothing") << "e"
                                         << "nobody" << 0;
        QTest::newRow("most to all") << "e"
                                     << "" << 100;
    }

    /// The customer search lists the places of the customers in the list's kept order, which the list on
    /// screen shares: a keystroke counts no customer's pointer, a write to each customer's memory, and
    /// still shows the customers that the search finds, in their order.
    void aKeystrokeTouchesNoCustomer()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QmlScene scene;
        auto &list = scene.model.customers;
        Records<CustomerVO> customers;
        for (int key = 0; key < 100; ++key) {
            customers.push_back(customer(key, key % 10 == 0 ? u"Hof"_s : key % 2 ? u"Meier"_s : u"Heck"_s));
            // The search names run against the keys, from X99 for key 0 to X00 for key 99, so that
            // showing the customers in source order would be noticed.
            customers.back()->searchName = u"X%1"_s.arg(99 - key, 2, 10, QChar(u'0'));
        }
        list.setSource(customers);
        RecordModel<CustomerVO> rows(Rows::customer());
        const QAbstractItemModelTester tester(&rows);
        rows.setList(list);
        const auto search = [&](const QString &text) {
            list.setFilter(WendrixUtils::filterCustomers(text));
            scene.model.refreshCustomerCollection();
        };
        // The references of the loop add no count of their own, so the numbers tell who else holds
        // a customer.
        const auto counts = [&] {
            std::vector<long> uses;
            for (const auto &record : customers)
                uses.push_back(record.use_count());
            return uses;
        };

        search(from);
        const std::vector<long> before = counts();
        search(to);
        const std::vector<long> after = counts();
        // mismatch() stops at the first customer whose count has changed. Reaching 100 means that
        // there is none, and a smaller number names the customer.
        QCOMPARE(std::mismatch(after.begin(), after.end(), before.begin()).first - after.begin(), 100);
        QTEST(rows.rowCount(), "listed");
        // Copied only after both counts, because the copy holds another pointer to each customer.
        Records<CustomerVO> found = customers;
        std::erase_if(found, [&](const auto &record) { return !record->name.toLower().contains(to); });
        // The source runs by key and the list by search name, which is the opposite direction.
        std::reverse(found.begin(), found.end());
        QCOMPARE(rows.records(), found);
        QCOMPARE(list.view(), found);
    }

    void theSearchListSharesTheShownRows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("resets");
        QTest::newRow("all to a few gaps") << ""
                                           << "grün" << false;
        QTest::newRow("gaps everywhere") << ""
                                         << "rot" << false;
        QTest::newRow("a few in") << "blau"
                                  << "u" << false;
        // "Tier 15 Grün" is the only row in both results: nine rows go and nine others come around
        // it.
        QTest::newRow("some out, others in") << "grün"
                                             << "tier 1" << false;
        // Rows 10 to 19 leave as one block and 20 to 29 enter as another, with no row in common.
        QTest::newRow("one run out, one in") << "tier 1"
                                             << "tier 2" << false;
        QTest::newRow("from nothing") << "nobody"
                                      << "rot" << false;
        QTest::newRow("to nothing") << "rot"
                                    << "nobody" << false;
        // "ro" finds the same fifty rows as "rot", so the model gets a new result without any
        // difference.
        QTest::newRow("the same rows") << "rot"
                                       << "ro" << false;
    }

    /// The search's list on screen shows a slice of the rows' own array instead of a copy, and still goes
    /// over to new rows by the few steps that leave the others alone.
    void theSearchListSharesTheShownRows()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, resets);
        Records<PatientSearchItemVO> all;
        for (int key = 0; key < 100; ++key) {
            PatientVO patient;
            patient.patientId = key;
            // The leading zero keeps "Tier 01" out of a search for "tier 1", which then finds
            // exactly 10 to 19.
            patient.name = u"Tier %1 %2"_s.arg(key, 2, 10, QChar(u'0'))
                               .arg(key % 10 == 5 ? u"Grün"_s
                                        : key % 2 ? u"Blau"_s
                                                  : u"Rot"_s);
            all.push_back(std::make_shared<PatientSearchItemVO>(patient));
        }
        PatientCollection patients;
        patients.sort(&PatientSearchItemVO::patient);
        patients.setSource(all);
        RecordModel<PatientSearchItemVO> rows(Rows::patientSearch());
        const QAbstractItemModelTester tester(&rows);
        rows.setList(patients.dataCollection());
        const auto search = [&](const QString &text) {
            if (text.isEmpty())
                patients.resetFilter();
            else
                patients.filter(text);
        };

        const auto showsTheShownRows = [&] {
            // source() holds the rows left by the filter, not all 100. A wrong count leaves the
            // lambda here, before the loop uses it as an index.
            QCOMPARE(std::size_t(rows.rowCount()), patients.source().size());
            for (int row = 0; row < rows.rowCount(); ++row)
                QCOMPARE(rows.at(row), patients.source()[std::size_t(row)]);
        };
        search(from);
        showsTheShownRows();
        const QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
        // The rows that the notices announce, as a view counts them.
        int announced = rows.rowCount();
        // Both ends belong to the range, hence the one added: rows 10 to 19 are ten rows.
        connect(&rows, &QAbstractItemModel::rowsInserted, &rows,
                [&](const QModelIndex &, int first, int last) { announced += last - first + 1; });
        connect(&rows, &QAbstractItemModel::rowsRemoved, &rows,
                [&](const QModelIndex &, int first, int last) { announced -= last - first + 1; });
        // A reset announces no single rows, so the count starts over from what the model has now.
        connect(&rows, &QAbstractItemModel::modelReset, &rows, [&] { announced = rows.rowCount(); });
        search(to);
        showsTheShownRows();
        // The rows may be right while a notice was wrong or missing, which would leave a view with
        // another number of rows than the model.
        QCOMPARE(announced, rows.rowCount());
        QCOMPARE(reset.size(), int(resets));
        for (const auto &row : patients.source())
            QVERIFY2(row->patient.toLower().contains(to) || to.isEmpty(), qPrintable(row->patient));
        // The loop above shows that no wrong row is listed; this count shows that no matching one
        // is missing.
        QCOMPARE(rows.rowCount(), qsizetype(std::count_if(all.begin(), all.end(), [&](const auto &row) {
                     return row->patient.toLower().contains(to);
                 })));
    }

    void aSearchLeavesTheScriptEngineNothingToCollect_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::newRow("customers") << QByteArray("CustomerRenderer");
        QTest::newRow("patients of all customers") << QByteArray("PatientSearchRenderer");
    }

    /// A row that the list takes from its pool for another record writes its texts without making objects of
    /// the script engine, so that no collection, which takes milliseconds, lands in a keystroke's frame.
    void aSearchLeavesTheScriptEngineNothingToCollect()
    {
        QFETCH(QByteArray, renderer);
        // The engine reports its collections only when asked for it before it is made.
        QLoggingCategory::setFilterRules(u"qt.qml.gc.allocatorStats.debug=true"_s);
        // Static, because the handler below has to be a plain function and a lambda with captures
        // cannot become one.
        static int collections = 0;
        const QtMessageHandler before =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &message) {
                if (qstrcmp(context.category, "qt.qml.gc.allocatorStats") == 0
                    && message.contains(u"== GC =="))
                    ++collections;
            });
        // Also runs when a failed check returns early. It is declared before the scene, so the
        // handler stays in place until the scene is gone.
        const auto restore = qScopeGuard([&] {
            qInstallMessageHandler(before);
            QLoggingCategory::setFilterRules({});
        });

        QmlScene scene;
        PatientCollection patients;
        patients.sort(&PatientSearchItemVO::patient);
        RecordList<CustomerVO> customers;
        Records<PatientSearchItemVO> rows;
        for (int key = 0; key < 2000; ++key) {
            const QString name =
                u"Hof %1 %2"_s.arg(key % 7 ? u"Erle"_s : u"Birke"_s).arg(key, 4, 10, QChar(u'0'));
            customers.add(customer(key, name));
            PatientVO patient;
            patient.patientId = key;
            patient.name = name;
            rows.push_back(std::make_shared<PatientSearchItemVO>(patient));
        }
        customers.setSort(
            [](const CustomerVO &a, const CustomerVO &b) { return a.searchName < b.searchName; });
        customers.setTexts(CustomerVO::searchTexts);
        patients.setSource(rows);
        RecordModel<CustomerVO> customerRows(Rows::customer());
        customerRows.setList(customers);
        RecordModel<PatientSearchItemVO> patientRows(Rows::patientSearch());
        patientRows.setList(patients.dataCollection());
        const bool ofCustomers = renderer == "CustomerRenderer";
        loadList(scene, ofCustomers ? static_cast<RowModel &>(customerRows) : patientRows, renderer);

        // Each text shows other rows than the one before it, or none.
        const QStringList texts{u"nobody"_s, u"erle"_s, u"nobody"_s, u"birke"_s, u"hof 1"_s, u"hof 0"_s};
        const auto search = [&](int keystroke) {
            // The texts are repeated in a circle, so any number of keystrokes can be asked for.
            const QString &text = texts[keystroke % texts.size()];
            if (ofCustomers) {
                customers.setFilter(WendrixUtils::filterCustomers(text));
                customers.refresh();
            } else {
                patients.filter(text);
            }
            scene.ui.settle();
        };
        // Two rounds through the six texts build the items and fill the pool before the counting
        // starts.
        for (int keystroke = 0; keystroke < 12; ++keystroke)
            search(keystroke);
        // Clears what loading and the first rounds left behind. This collection is reported too,
        // so the counter is set to zero after it.
        QQmlEngine::contextForObject(&scene.root())->engine()->collectGarbage();
        collections = 0;
        // A hundred rounds, enough for small leftovers of each keystroke to add up to a
        // collection.
        for (int keystroke = 0; keystroke < 600; ++keystroke)
            search(keystroke);
        QCOMPARE(collections, 0);
        scene.unload();
    }

    // The view must make items for what it shows and not for what the list holds, and a row used
    // again must not keep parts of its former record.
    void aLongListReusesItsRows()
    {
        QmlScene scene;
        Records<CustomerVO> customers;
        for (int key = 0; key < 40'000; ++key)
            customers.push_back(customer(key, u"Hof %1"_s.arg(key)));
        // Only the first customer gets a memo, and a single blank is enough for the icon to be
        // shown.
        customers.front()->memo = u" "_s;
        RecordModel<CustomerVO> rows(Rows::customer());
        rows.setRecords(customers);
        loadList(scene, rows, "CustomerRenderer");

        QString memo;
        connect(&scene.model, &Model::eventShowContentDialog, &rows,
                [&](const auto &request) { memo = std::get<SystemEvent::ShowMemo>(request).memo; });
        // The tap on the icon opens the memo but must not choose the row as well, so the current
        // index stays at -1.
        scene.ui.tap(u"row0/memoIcon"_s);
        QCOMPARE(memo, u" ");
        QCOMPARE(rows.currentIndex(), -1);
        scene.ui.tap(u"row2"_s);
        QCOMPARE(rows.current(), customers[2]);

        // Moves the list first, so that rows have already left the screen before the jump to the
        // end.
        scene.ui.drag({600, 750}, {600, 50});
        // Choosing the last record has to bring it into view, as its text is looked up on screen
        // right after.
        rows.setCurrent(customers.back());
        QCOMPARE(scene.ui.texts(u"row39999"_s), {u"Hof 39999"_s});
        // The last customer has no memo, so an icon here would be left over from another record.
        QVERIFY(!scene.ui.isShown(u"memoIcon"_s));
        // The limit is far below the 40,000 records.
        QVERIFY(scene.root().property("contentItem").value<QQuickItem *>()->childItems().size() < 40);
        scene.unload();
    }

    /// A row shows a photo only where the viewer would: a file that is no whole photo leaves the placeholder,
    /// as a missing one does.
    void aPhotoLoadsAtTheSizeShownOrLeavesThePlaceholder()
    {
        // The sides are 3 to 2 and far larger than a row, so both the shape and the reduction can
        // be checked below.
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray whole;
        QBuffer buffer(&whole);
        QVERIFY(picture.save(&buffer, "jpeg"));
        QByteArray png;
        QBuffer pngBuffer(&png);
        QVERIFY(picture.save(&pngBuffer, "png"));
        const QTemporaryDir folder;
        QFile onDisk(folder.filePath(u"whole.jpg"_s));
        QVERIFY(onDisk.open(QIODevice::WriteOnly) && onDisk.write(whole) == whole.size());
        // Closing writes out what is still buffered, before the view opens the file by its name.
        onDisk.close();

        QmlScene scene;
        // Closed with an end marker where a full disk cut it: Qt's decoder would fill the rest in grey.
        scene.fakes.files.files.insert(u"Wendrix/whole.jpg"_s, whole);
        scene.fakes.files.files.insert(u"Wendrix/cut.jpg"_s, whole.left(whole.size() / 2) + "\xFF\xD9");
        // A complete picture, but not a JPEG in spite of its name: it must leave the placeholder
        // like the cut one.
        scene.fakes.files.files.insert(u"Wendrix/png.jpg"_s, png);
        RowFormat<TreatmentImageVO> format = Rows::image();
        // The fake storage has no files that an Image could open: the whole one is opened on the disk.
        format.roles.front().value = [&, stored = format.roles.front().value](const TreatmentImageVO &photo) {
            // The format's own function is kept in the lambda before it is replaced. Its empty
            // answer is passed on, so the format still decides which photo may be shown; only the
            // address of a good one is exchanged.
            const QVariant url = stored(photo);
            return url.toUrl().isEmpty() ? url : QUrl::fromLocalFile(onDisk.fileName());
        };
        Records<TreatmentImageVO> photos;
        // The order fixes the row numbers used below: row0 is whole, row1 missing, row2 cut and
        // row3 the PNG.
        for (const QString &uuid : {u"whole"_s, u"missing"_s, u"cut"_s, u"png"_s}) {
            photos.push_back(std::make_shared<TreatmentImageVO>());
            photos.back()->uuid = uuid;
        }
        RecordModel<TreatmentImageVO> rows(format);
        rows.setRecords(photos);
        loadList(scene, rows, "ImageRenderer");

        // Waits, as the picture may load some time after the row is there. At 3 to 2, a width of
        // 133 goes with a height of about 89.
        QTRY_COMPARE(qRound(scene.ui.property(u"row0/photo"_s, "paintedWidth").toReal()), 133);
        // The picture must have been read at a reduced size, since a full one would report its
        // 1200 pixels here.
        QVERIFY(scene.ui.find(u"row0/photo"_s)->implicitWidth() < 200);
        QVERIFY(!scene.ui.isShown(u"row0/noImage"_s));
        for (const QString &row : {u"row1"_s, u"row2"_s, u"row3"_s})
            QVERIFY2(scene.ui.isShown(row + u"/noImage"_s), qPrintable(row));
        scene.unload();
    }

    // A tap must travel from the delegate through the model into the record, and the box must show
    // the value afterwards.
    void aCashRowWritesItsTick()
    {
        QmlScene scene;
        TreatmentVO treatment;
        treatment.treatmentDate = day;
        RecordModel<CashItemVO> rows(Rows::cash());
        rows.setRecords({std::make_shared<CashItemVO>(u"Voß"_s, treatment)});
        loadList(scene, rows, "CashRenderer");

        scene.ui.tap(u"cashListCheckbox"_s);
        QVERIFY(rows.at(0)->selected);
        QVERIFY(scene.ui.property(u"cashListCheckbox"_s, "checked").toBool());
        // No amount was assigned to the treatment, and the row writes it as "0,00 €" and not as an
        // empty text.
        QCOMPARE(shown(Rows::cash(), *rows.at(0), {"topText", "bottomText", "amount"}),
                 u"04.03.2025|Voß|0,00 €");
        scene.unload();
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// after it.
QTEST_MAIN(TestRows)
#include "tst_Rows.moc"
