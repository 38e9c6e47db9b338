/*
 * Checks the record lists behind customers and patients: their filtered and sorted view, the
 * lookups by key, the change notices and the search. Records are shared between a list and the
 * test, so setting a field on a record must reach the list's view, indices and listeners without a
 * further call. The larger tests apply random changes with a fixed seed and compare the list with
 * a plain search, filter and sort of an ordinary array after each step. Two tests measure the heap
 * to hold the list to a small cost for each record. The search tests compare the shortened texts
 * of the index with what the whole texts would find.
 */
#include "collections/PatientCollection.h"
#include "support/CoreFixture.h"
#include "utils/Filters.h"

#include <QRandomGenerator>
#include <QTest>

#include <malloc.h>

using namespace Qt::StringLiterals;
using Kind = CollectionChange::Kind;

// The tests share no list: each builds the records and lists it needs, so their order does not
// matter.
class TestRecordList : public QObject
{
    Q_OBJECT

private slots:
    // An umlaut sorts with its base letter, so "Öztürk" stands among the names with O, after
    // "Otto". "müller" and "MÜLLER" count as equal and keep the order in which they were added, 2
    // before 6. "Mueller" comes before both, since "mue" sorts before "mul".
    void sortsGermanNamesIgnoringCase()
    {
        CoreFixture core;
        double key = 0;
        for (const char *name : {"Zander", "müller", "Öztürk", "Mueller", "Otto", "MÜLLER", "adam"})
            core.addCustomer(++key, name);
        core.model->refreshCustomerCollection();
        QCOMPARE(core.describe(core.model->customers.view()), "7 4 2 6 5 3 1");

        // The change alone moves customer 1 from the end to the place after "adam"; no refresh is
        // called here.
        core.model->customers.find(1)->set(&CustomerVO::searchName, "Berg");
        QCOMPARE(core.describe(core.model->customers.view()), "7 1 4 2 6 5 3");
    }

    // A notice is written as field:old>new. Changes to a deep copy must not reach the listeners of
    // the list, since the copy is not a member of it.
    void reportsWhichFieldChanged()
    {
        CoreFixture core;
        const auto customer = core.addCustomer(-5, "Alt");
        QStringList notices;
        connect(&core.model->customers, &ObservableList::collectionChanged, this,
                [&](const CollectionChange &change) {
                    notices << QString::fromUtf8(change.field.field) + ':' + change.field.oldValue.toString()
                            + '>' + change.field.newValue.toString();
                });

        const auto copy = deepCopy(customer);
        copy->set(&CustomerVO::name, "Neu");
        QVERIFY(notices.isEmpty());
        // Copies all properties, but only the name differs, so just one notice comes.
        customer->setProperties(*copy);
        // No notice is expected for this. A plain comparison would find NaN unequal to itself and
        // report a change.
        customer->set(&CustomerVO::discount, NaN);
        // The record's key is its customerId, so one call gives two notices, one for the field and
        // one for pkId.
        customer->setPkId(8);
        QCOMPARE(notices, QStringList({"name:Alt>Neu", "customerId:-5>8", "pkId:-5>8"}));
    }

    // While a batch is open the listeners hear nothing; when it ends they get a single refresh,
    // whatever happened in between.
    void batchReportsOneRefresh()
    {
        CoreFixture core;
        QList<Kind> kinds;
        connect(&core.model->customers, &ObservableList::collectionChanged, this,
                [&](const CollectionChange &change) { kinds << change.kind; });
        {
            // The batch lasts as long as this variable. It needs a name and its own block, because
            // a temporary would end the batch on the same line.
            const auto batch = core.model->customers.batch();
            core.addCustomer(1)->set(&CustomerVO::name, "A");
            core.addCustomer(2);
            core.model->customers.remove(*core.model->customers.find(1));
            QVERIFY(kinds.isEmpty());
        }
        QCOMPARE(kinds, {Kind::Refresh});
        QCOMPARE(core.describe(core.model->customers.view()), "2");
    }

    /// After each random operation, indices and view must agree with a plain search of the stored array,
    /// and a mirror that knows only the notices with the view.
    void indicesViewAndNoticesStayInStep()
    {
        const CoreFixture core;
        // Two indices: patientId serves as the key for find(), customerId as the one for where().
        // Neither is unique in this test.
        RecordList<PatientVO> list{&PatientVO::patientId, &PatientVO::customerId};
        const auto alive = [](const PatientVO &patient) { return !patient.dead; };
        // Holds the same record objects as the list, in the order of adding. Each expected result
        // is worked out from it by plain search.
        Records<PatientVO> stored;
        Records<Record> mirror;
        connect(&list, &ObservableList::collectionChanged, this, [&](const CollectionChange &change) {
            // A refresh or reset names no single place, so the mirror takes over the whole view.
            if (change.kind == Kind::Refresh || change.kind == Kind::Reset)
                mirror.assign(list.view().begin(), list.view().end());
            // A replacement is played back as removing and inserting at the same index, a move as
            // removing at the old index and inserting at the new one. The removal has to come
            // first, because the new index counts places in the list without the moved record.
            if (change.kind == Kind::Remove || change.kind == Kind::Replace)
                mirror.erase(mirror.begin() + change.index);
            if (change.kind == Kind::Move)
                mirror.erase(mirror.begin() + change.oldIndex);
            if (change.kind == Kind::Add || change.kind == Kind::Move || change.kind == Kind::Replace)
                mirror.insert(mirror.begin() + change.index, change.record);
        });
        list.setFilter({alive});

        // The fixed seed gives the same changes on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        // Numbers from -1 to 5; the upper bound is left out. No patientId is ever -1, so searching
        // for that key also covers the case of nothing found.
        const auto small = [&] { return random.bounded(-1, 6); };
        for (int step = 0; step < 3000; ++step) {
            // The first half runs in the order of adding, the second with a sort set. The refresh
            // applies it to the records already there.
            if (step == 1500) {
                list.setSort(Model::sort<PatientVO>);
                list.refresh();
            }
            const auto fresh = std::make_shared<PatientVO>();
            fresh->patientId = random.bounded(6);
            fresh->customerId = small();
            fresh->name = QString::number(random.bounded(4));
            fresh->dead = random.bounded(4) == 0;

            // Valid until the array changes. An empty array gives begin(), which is not used then,
            // because the switch below adds a record.
            const auto chosen = stored.begin() + (stored.empty() ? 0 : random.bounded(int(stored.size())));
            // Below ten records the step is an add, so the other cases have a record to work on.
            // From ten on, each of the five cases is equally likely.
            switch (stored.size() < 10 ? 0 : random.bounded(5)) {
            case 0:
                list.add(stored.emplace_back(fresh));
                break;
            case 1:
                // Several records may share a patientId, so the list has to remove this very
                // object and not the first with its key. The later comparison with the array would
                // show a mistake.
                QVERIFY(list.remove(**chosen));
                stored.erase(chosen);
                break;
            case 2:
                QVERIFY(list.replace(**chosen, fresh));
                *chosen = fresh;
                break;
            case 3:
                (*chosen)->set(&PatientVO::customerId, small());
                break;
            // Also changes the key itself, so the record has to move to another place in the index
            // while it stays where it is in the source.
            default:
                (*chosen)->setProperties(*fresh);
            }

            const double key = small();
            Records<PatientVO> owned = stored;
            std::erase_if(owned, [=](const auto &patient) { return patient->customerId != key; });
            // The records of a customer come in the order of the source, whatever the sort of the
            // view, and include the dead ones that the filter hides.
            QCOMPARE(list.where(&PatientVO::customerId, key), owned);

            Records<PatientVO> keyed = stored;
            std::erase_if(keyed, [=](const auto &patient) { return patient->patientId != key; });
            // With several records under one key, find() gives the first in source order and
            // findLast() the last. Without any, both give null.
            QCOMPARE(list.find(key), keyed.empty() ? nullptr : keyed.front());
            QCOMPARE(list.findLast(key), keyed.empty() ? nullptr : keyed.back());

            Records<PatientVO> shown = stored;
            std::erase_if(shown, [&](const auto &patient) { return !alive(*patient); });
            // The names are single digits, so the plain comparison here agrees with the list's own
            // sort. The stable sort keeps equal names in source order, which the view must do too.
            if (step >= 1500)
                std::stable_sort(shown.begin(), shown.end(),
                                 [](auto a, auto b) { return a->name < b->name; });
            QCOMPARE(list.view(), shown);
            QCOMPARE(mirror, Records<Record>(shown.begin(), shown.end()));
            // Asking for the source just every seventh step lets the list go through several
            // changes without being asked.
            if (step % 7 == 0)
                QCOMPARE(list.source(), stored);
        }
    }

    /// The indices hold a record's place in a few bytes, not a node of its own: in a large practice a node
    /// for each position, treatment and patient took more than their texts.
    void indicesTakeAFewBytesARecord()
    {
        const CoreFixture core;
        constexpr int count = 20000;
        Records<PatientVO> patients;
        for (int i = 0; i < count; ++i) {
            const auto patient = patients.emplace_back(std::make_shared<PatientVO>());
            patient->patientId = i;
            // Three patients in a row share a customer: 21, 22 and 23 belong to customer 7.
            patient->customerId = i / 3;
        }
        RecordList<PatientVO> list{&PatientVO::patientId, &PatientVO::customerId};
        list.setFilter({[](const PatientVO &) { return false; }}); // No view to count.
        // The records are built by now and the filter lets none of them into the view, so what
        // follows measures what the list itself needs. mallinfo2() belongs to glibc, which ties
        // the test to that library.
        const std::size_t before = mallinfo2().uordblks;
        list.setSource(patients);
        const double perRecord = double(mallinfo2().uordblks - before) / count;
        QVERIFY2(perRecord < 32, qPrintable(u"%1 bytes a record"_s.arg(perRecord)));

        // Grown one by one and renumbered after removals, they still find every record.
        RecordList<PatientVO> grown{&PatientVO::patientId, &PatientVO::customerId};
        for (const auto &patient : patients)
            grown.add(patient);
        // Removes the patients with even numbers, which shifts the places of those that stay. The
        // indices must follow, or a lookup would lead to a wrong record.
        for (int i = 0; i < count; i += 2)
            QVERIFY(grown.remove(*patients[i]));
        QCOMPARE(grown.source().size(), std::size_t(count / 2));
        for (int i = 0; i < count; ++i)
            QCOMPARE(grown.find(i), i % 2 ? patients[i] : nullptr);
        // Patient 22 has been removed, so 21 and 23 are left of this customer.
        QCOMPARE(grown.where(&PatientVO::customerId, 7), (Records<PatientVO>{patients[21], patients[23]}));
    }

    /// A sorted list keeps its records in order from change to change, so it keeps no collation key of
    /// each once it has sorted them: a change places its record by the keys of a few.
    void sortedListKeepsNoKeyOfEachRecord()
    {
        const CoreFixture core;
        constexpr int count = 5000;
        Records<PatientVO> patients;
        for (int i = 0; i < count; ++i) {
            const auto patient = patients.emplace_back(std::make_shared<PatientVO>());
            patient->patientId = i;
            // 7919 and 5000 have no common factor, so each number from 0 to 4999 occurs once and
            // out of order. The sort therefore has real work to do.
            patient->name = u"Patient Nummer %1"_s.arg((i * 7919) % count);
        }
        RecordList<PatientVO> list{&PatientVO::patientId};
        list.setSource(patients);
        list.setFilter({[](const PatientVO &) { return false; }}); // No view to count.
        // Taken after the source is set and before the sort, so the difference holds what sorting
        // leaves behind.
        const std::size_t before = mallinfo2().uordblks;
        list.setSort(Model::sort<PatientVO>);
        list.refresh();
        const double perRecord = double(mallinfo2().uordblks - before) / count;
        QVERIFY2(perRecord < 32, qPrintable(u"%1 bytes a record"_s.arg(perRecord)));

        list.setFilter({});
        // Sorts after all names that begin with "Patient", so the record must end up last. The
        // list has to find that place though it keeps no keys of the others.
        patients[10]->set(&PatientVO::name, u"Zacharias"_s);
        list.refresh();
        QCOMPARE(list.view().size(), std::size_t(count));
        QCOMPARE(list.view().back(), patients[10]);
        QVERIFY(std::is_sorted(list.view().begin(), list.view().end(),
                               [](const auto &a, const auto &b) { return Model::sort(*a, *b); }));
    }

    /// A refresh filters the order and the search texts that the list keeps from change to change; after any
    /// mix of changes, in and out of batches, it must list what filtering and sorting the records anew lists.
    void keptOrderAndSearchTextsFollowEveryChange()
    {
        const CoreFixture core;
        RecordList<CustomerVO> list{&CustomerVO::customerId};
        // The texts must be given to the list for it to keep them; the filter from
        // filterCustomers() is then applied to them at each refresh.
        list.setTexts(CustomerVO::searchTexts);
        list.setSort(Model::customerSort);
        // A small set of names makes for many equal ones, with umlauts, capitals and a leading
        // blank among them. The searches mix cases too, and "x" finds nothing.
        const QStringList names{"Müller", "MÜHLE", "mueller", "Anger", "anna", "Bär", "Ötzi", " an", "Zorn"};
        const QStringList searches{"", "m", "mü", "an", " ", "ö", "ER", "x"};
        Records<CustomerVO> stored;

        QRandomGenerator random(11);
        const auto name = [&] { return names[random.bounded(int(names.size()))]; };
        for (int step = 0; step < 1500; ++step) {
            const auto fresh = std::make_shared<CustomerVO>();
            fresh->customerId = step;
            fresh->name = name();
            fresh->searchName = name();
            const auto chosen = stored.begin() + (stored.empty() ? 0 : random.bounded(int(stored.size())));
            // Below eight records it adds, so each other case finds a record to change.
            switch (stored.size() < 8 ? 0 : random.bounded(6)) {
            case 0:
                list.add(stored.emplace_back(fresh));
                break;
            case 1:
                QVERIFY(list.remove(**chosen));
                stored.erase(chosen);
                break;
            case 2:
                QVERIFY(list.replace(**chosen, fresh));
                *chosen = fresh;
                break;
            case 3:
                (*chosen)->set(&CustomerVO::searchName, name());
                break;
            case 4:
                (*chosen)->set(&CustomerVO::name, name());
                break;
            default: {
                // Open until the end of this case. Three changes, perhaps to the same record, and
                // one new record reach the list together, and it must have caught up before the
                // refresh below.
                const auto batch = list.batch();
                for (int change = 0; change < 3; ++change)
                    stored[random.bounded(int(stored.size()))]->set(&CustomerVO::searchName, name());
                list.add(stored.emplace_back(fresh));
            }
            }

            const QString search = searches[random.bounded(int(searches.size()))];
            const auto filter = WendrixUtils::filterCustomers(search);
            list.setFilter(filter);
            list.refresh();

            Records<CustomerVO> shown = stored;
            // Sorted from scratch out of the array, with equal customers in the order of adding.
            std::stable_sort(shown.begin(), shown.end(),
                             [](auto a, auto b) { return Model::customerSort(*a, *b); });
            // A filter may come without a function; then it lets every customer through, and
            // calling it would fail.
            if (filter.accepts)
                std::erase_if(shown, [&](const auto &customer) { return !filter.accepts(*customer); });
            QVERIFY2(list.view() == shown,
                     qPrintable(QString("step %1, search \"%2\"").arg(step).arg(search)));
        }
    }

    void customerSearchKeepsWhatItsRuleKeeps_data()
    {
        // A customer is listed if the search name begins with the search or the name contains it,
        // both in any case. So "mü" finds "Müller", "MÜHLE" and "mürz", while "eier" finds number
        // 5 by the name "Hof Meier" alone.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("listed");
        QTest::newRow("every customer") << ""
                                        << "1 2 3 4 5 6 7";
        QTest::newRow("search name begins in any case") << "mü"
                                                        << "1 2 6";
        QTest::newRow("name contains") << "eier"
                                       << "5";
        QTest::newRow("full stop is plain text") << "."
                                                 << "4";
        // The blank counts as text: number 3 has it at the start of the search name, and 1, 5 and
        // 6 have it within the name.
        QTest::newRow("one blank, not trimmed") << " "
                                                << "1 3 5 6";
        QTest::newRow("sharp s") << "ß"
                                 << "7";
        QTest::newRow("upper case search") << "MÜ"
                                           << "1 2 6";
        QTest::newRow("brackets are plain text") << "("
                                                 << "";
    }
    void customerSearchKeepsWhatItsRuleKeeps()
    {
        QFETCH(QString, search);
        CoreFixture core;
        // Search name, name; number 6 is deleted and passes like any other.
        const QList<std::pair<const char *, const char *>> customers{
            {"Müller", "Hof Müller"}, {"MÜHLE", "Mühlenhof"}, {" Anger", "Anger"}, {".Punkt", "Punkt"},
            {"Xaver", "Hof Meier"},   {"mürz", "Mürz Alm"},   {"Strauß", "Strauß"}};
        for (qsizetype index = 0; index < customers.size(); ++index) {
            core.add(core.model->customers, double(index + 1), [&](CustomerVO &customer) {
                customer.searchName = QString::fromUtf8(customers[index].first);
                customer.name = QString::fromUtf8(customers[index].second);
                customer.deleted = index == 5;
            });
        }
        core.model->customers.setFilter(WendrixUtils::filterCustomers(search));
        core.model->refreshCustomerCollection();
        QStringList keys;
        for (const auto &customer : core.model->customers.view())
            keys << QString::number(customer->customerId);
        // The view is ordered by name, so the numbers are sorted before the comparison, which asks
        // just who is listed.
        keys.sort();
        QTEST(keys.join(' '), "listed");
    }

    void searchIndexFindsWhatTheWholeTextsFind_data()
    {
        // The customers' column covers search name and name, the patients' column the name alone.
        // That is why "xxx" finds customers 2 and 3, whose search names hold it, but not the
        // patients of those numbers.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("customers");
        QTest::addColumn<QString>("patients");
        const QString x62(62, u'x');
        QTest::newRow("every one") << ""
                                   << "1 2 3 4 5 6"
                                   << "1 2 3 4 5 6";
        QTest::newRow("within every key") << "xxx"
                                          << "1 2 3 4 5"
                                          << "1 4 5";
        QTest::newRow("name contains, beyond its key") << "meyer"
                                                       << "1"
                                                       << "1";
        QTest::newRow("name contains, across the key's end") << "xme"
                                                             << "1"
                                                             << "1";
        QTest::newRow("name does not contain, beyond its key") << "mz"
                                                               << ""
                                                               << "";
        // 62 letters and "au" make 64, the whole length of a key, and match both "Au" and "Aue".
        // With one letter more the key cannot decide, and the record's full text has to tell 2
        // from 3.
        QTest::newRow("search name that fills its key") << x62 + "au"
                                                        << "2 3"
                                                        << "";
        QTest::newRow("search name begins, beyond its key") << x62 + "aue"
                                                            << "3"
                                                            << "";
        QTest::newRow("search name differs, beyond its key") << x62 + "aux"
                                                             << ""
                                                             << "";
        QTest::newRow("search name differs within its key") << "y" + x62 + "aue"
                                                            << ""
                                                            << "";
        QTest::newRow("a letter that lowers to two at the key's end") << u"i\u0307y"_s << "4"
                                                                      << "4";
        QTest::newRow("the same in upper case") << u"\u0130Y"_s << "4"
                                                << "4";
        // This letter takes two UTF-16 units. The first is number 64 and the second number 65, so
        // the key ends in the middle of the letter and a match has to go back to the record.
        QTest::newRow("a letter of two halves at the key's end") << u"\U00010428z"_s << "5"
                                                                 << "5";
        QTest::newRow("the same in upper case, after the key") << u"x\U00010400"_s << "5"
                                                               << "5";
        QTest::newRow("short names") << "hof m"
                                     << "6"
                                     << "6";
    }

    /// The index keeps only the beginning of a long text, in lower case; the search still finds what a
    /// search of the whole texts finds, asking the record where the key cannot tell.
    void searchIndexFindsWhatTheWholeTextsFind()
    {
        QFETCH(QString, search);
        const QString x62(62, u'x');
        // Search name and name, each a patient's name too; the index keeps 64 characters of each.
        const QList<std::pair<QString, QString>> texts{
            {u"Moor"_s, x62 + u"Meyer"_s},
            {x62 + u"Au"_s, u"Zwei"_s},
            {x62 + u"Aue"_s, u"Drei"_s},
            {u"Vier"_s, x62 + u"x\u0130y"_s},
            {u"F\u00fcnf"_s, x62 + u"x\U00010400z"_s},
            {u"M\u00fcller"_s, u"Hof M\u00fcller"_s},
        };
        CoreFixture core;
        Records<PatientSearchItemVO> rows;
        for (qsizetype index = 0; index < texts.size(); ++index) {
            const double key = double(index + 1);
            core.add(core.model->customers, key, [&](CustomerVO &customer) {
                customer.searchName = texts[index].first;
                customer.name = texts[index].second;
            });
            PatientVO patient;
            patient.patientId = key;
            patient.name = texts[index].second;
            rows.push_back(std::make_shared<PatientSearchItemVO>(patient));
        }
        core.model->customers.setFilter(WendrixUtils::filterCustomers(search));
        core.model->refreshCustomerCollection();
        PatientCollection patients(rows);
        // Customers take the empty search through their filter as well, whereas the patients'
        // filter is reset. For the others, the patients' filter is handed the search in lower
        // case.
        if (search.isEmpty())
            patients.resetFilter();
        else
            patients.filter(search.toLower());

        const QString lower = search.toLower();
        QStringList customers;
        QStringList wanted;
        for (const auto &customer : core.model->customers.view())
            customers << QString::number(customer->customerId);
        // The whole texts are searched here without the index. The source of the customers holds
        // all of them, filtered or not, in rising order of number, so the sorted list above can be
        // compared directly.
        for (const auto &customer : core.model->customers.source()) {
            if (customer->searchName.toLower().startsWith(lower) || customer->name.toLower().contains(lower))
                wanted << QString::number(customer->customerId);
        }
        customers.sort();
        QCOMPARE(customers, wanted);
        QTEST(customers.join(' '), "customers");

        // Unlike the source of the customers, the source of this collection holds just the rows
        // that passed the filter.
        QStringList found;
        for (const auto &row : patients.source())
            found << QString::number(row->patientId);
        found.sort();
        QTEST(found.join(' '), "patients");

        // A record that comes or changes takes the same test.
        core.add(core.model->customers, 7, [&](CustomerVO &customer) {
            // Customer 7 joins while the filter is active and takes the search name of the third
            // text and the name of the first. So "meyer" lists it by its name, and 62 times x with
            // "aue" by its search name.
            customer.searchName = texts[2].first;
            customer.name = texts[0].second;
        });
        const bool passes =
            texts[2].first.toLower().startsWith(lower) || texts[0].second.toLower().contains(lower);
        // A negative index means that the customer is not in the view. No refresh is called in
        // between, so the list has tested the newcomer on its own.
        QCOMPARE(core.model->customers.indexOf(core.model->customers.find(7).get()) >= 0, passes);
    }

    void foldedTextsFindWhatQtFinds_data()
    {
        // The texts are in lower case already, since the function under test compares them as they
        // are. The pairs cover a part at the start, at the end, longer than the text, empty, and
        // one that runs past the end. In "aab" and "abab" a false start overlaps the real match,
        // and in the last pair the first letter turns up just at the very end.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("part");
        for (const auto &[text, part] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"müller", "mü"},
                 {"müller", "er"},
                 {"müller", "ller"},
                 {"müller", "müllerin"},
                 {"aab", "ab"},
                 {"abab", "bab"},
                 {"anna", "a"},
                 {"", "a"},
                 {"hof", ""},
                 {"hof meyer", " "},
                 {"hof", "hof"},
                 {"ho", "of"},
                 // Long enough for the library's scan.
                 {"landwirtschaftlicher betrieb am waldrand", "rand"},
                 {"landwirtschaftlicher betrieb am waldrand", "randa"},
                 {"landwirtschaftlicher betrieb am waldrand", "d"},
                 {"landwirtschaftlicher betrieb am waldrand", "ß"},
                 {"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbba", "ab"}}) {
            QTest::addRow("\"%s\" in \"%s\"", part, text) << QString(text) << QString(part);
        }
    }

    void foldedTextsFindWhatQtFinds()
    {
        QFETCH(QString, text);
        QFETCH(QString, part);
        // QString's own search is the measure, also for the empty part, which every text contains.
        QCOMPARE(FoldedTexts::contains(text, part), text.contains(part));
    }

    // This collection compares plain character codes and not German order: capitals come before
    // small letters, and "Ätna" comes last because Ä has a higher code than the unaccented
    // letters. The filter still ignores case.
    void patientCollectionSortsByCharacterCodeAndFilters()
    {
        Records<PatientSearchItemVO> rows;
        for (const char *name : {"bella", "Ätna", "Zora", "Bello"}) {
            PatientVO patient;
            patient.name = name;
            rows.push_back(std::make_shared<PatientSearchItemVO>(patient));
        }
        PatientCollection patients;
        const auto names = [&] {
            QStringList shown;
            for (const auto &row : patients.dataCollection().view())
                shown << row->patient;
            return shown.join(' ');
        };
        // Set while the collection is empty, the sort must hold for rows that come later.
        patients.sort(&PatientSearchItemVO::patient);
        patients.setSource(rows);
        QCOMPARE(names(), "Bello Zora bella Ätna");
        patients.filter("bell");
        QCOMPARE(names(), "Bello bella");
        patients.resetFilter();
        // After the reset the source is complete again, including the rows that the filter had
        // taken out.
        QCOMPARE(patients.source().size(), 4U);
    }
};

// Runs with a core application alone, as nothing here opens a window or needs a display.
QTEST_GUILESS_MAIN(TestRecordList)
#include "tst_RecordList.moc"
