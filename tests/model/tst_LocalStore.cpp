#include "amf/Codec.h"
#include "amf/ListParts.h"
#include "model/DeviceBudget.h"
#include "support/CoreFixture.h"
#include "support/EveryText.h"
#include "support/MemoryLimit.h"
#include "support/OddNumbers.h"
#include "utils/Items.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"

#include <QSemaphore>
#include <QTest>

#include <malloc.h>

using namespace std::chrono_literals;

namespace {

/// What the heap holds now, its own mapped blocks included.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// How the texts of the records that a start loads are filled.
enum class Texts { None, OwnShort, Shared };

struct KeptAndCharged
{
    double kept;   ///< What the start's list keeps of the heap for each record.
    double read;   ///< What a record was charged as it was read.
    double atRest; ///< What the list loaded is charged for each.
};

/// What a start's list keeps of each of many records of kind T, in the heap, against what the device's
/// budget charges for one as it is read and once it is loaded. Every plain text of a record is empty, or a
/// few letters of its own, or one of eight that all records share.
template <class T>
KeptAndCharged keptAndChargedOf(CoreFixture &core, const QString &file, Texts texts)
{
    constexpr int count = 100'000;
    Records<T> records;
    records.reserve(count);
    for (int number = 1; number <= count; ++number) {
        records.push_back(std::make_shared<T>());
        if (texts == Texts::OwnShort)
            EveryText::fill(*records.back(), [&](int field) {
                return QString::number(number, 36) + QChar(u'a' + field % 26);
            });
        else if (texts == Texts::Shared)
            EveryText::fill(*records.back(),
                            [&](int field) { return QStringLiteral("Rind %1").arg((number + field) % 8); });
        records.back()->setPkId(number);
        if constexpr (requires { records.back()->treatmentId; } && !std::is_same_v<T, TreatmentVO>)
            records.back()->treatmentId = number;
        if constexpr (requires { records.back()->customerId; } && !std::is_same_v<T, CustomerVO>)
            records.back()->customerId = number;
        if constexpr (requires { records.back()->patientId; } && !std::is_same_v<T, PatientVO>)
            records.back()->patientId = number;
    }
    const QByteArray bytes = amf::encode(records);
    records = {};
    std::size_t read = 0;
    const auto readBack =
        amf::decodeSifted<T>(bytes, [&](const std::shared_ptr<T> &record, amf::BuiltTexts &built) {
            read += DeviceBudget::chargeOf(*record, built);
            return true;
        });
    if (!readBack || readBack->size() != std::size_t(count))
        qFatal("The planted list does not read back");
    core.device.files.files.insert(file, bytes);
    const std::size_t before = heapInUse();
    core.restart();
    core.settle();
    return {double(heapInUse() - before) / count, double(read) / count,
            double(DataFiles::charged(*core.model)) / count};
}

struct ChargedKind
{
    const char *name;
    QString file;
    KeptAndCharged (*keptAndCharged)(CoreFixture &core, const QString &file, Texts texts);
};

const ChargedKind chargedKinds[] = {
    {"customers", "Wendrix/customers.ewk", keptAndChargedOf<CustomerVO>},
    {"patients", "Wendrix/patients.ewk", keptAndChargedOf<PatientVO>},
    {"treatments", "Wendrix/treatments.ewk", keptAndChargedOf<TreatmentVO>},
    {"positions", "Wendrix/positions.ewk", keptAndChargedOf<TreatmentPositionVO>},
};

const QString customersFile = "Wendrix/customers.ewk";

/// The customer's key as each of four files has it.
QString keysIn(const Model &model)
{
    return QString("%1 %2 %3 %4")
        .arg(model.customers.source().at(0)->customerId)
        .arg(model.patients.source().at(0)->customerId)
        .arg(model.treatments.source().at(0)->customerId)
        .arg(model.cash.source().at(0)->customerId);
}

/// A disk that can hold the writer at a write until the test lets it go on.
class HeldWrites : public FileStorage
{
public:
    explicit HeldWrites(FileStorage &disk)
        : m_disk(disk)
    {
    }

    Entry entryAt(const QString &path) const override { return m_disk.entryAt(path); }
    std::optional<QByteArray> read(const QString &path, qint64 limit) const override
    {
        return m_disk.read(path, limit);
    }
    QStringList list(const QString &folder) const override { return m_disk.list(folder); }
    QString absolutePath(const QString &path) const override { return m_disk.absolutePath(path); }
    bool write(const QString &path, const QByteArray &content) override
    {
        if (m_holds.fetchAndStoreOrdered(0)) {
            reached.release();
            goOn.acquire();
        }
        if (m_fails.fetchAndStoreOrdered(0))
            throw std::bad_alloc();
        return m_disk.write(path, content);
    }
    bool makeFolder(const QString &folder) override { return m_disk.makeFolder(folder); }
    bool rename(const QString &from, const QString &to) override { return m_disk.rename(from, to); }
    bool remove(const QString &path) override { return m_disk.remove(path); }
    bool syncFolder(const QString &folder) override { return m_disk.syncFolder(folder); }

    void holdNextWrite() { m_holds = 1; }
    /// The next write finds no memory, as one of a large list may on a phone.
    void failNextWriteForMemory() { m_fails = 1; }

    QSemaphore reached;
    QSemaphore goOn;

private:
    FileStorage &m_disk;
    QAtomicInt m_holds;
    QAtomicInt m_fails;
};

/// Saves as the app does: a slice of the encoding at a time between events, the files on a thread of their
/// own.
void saveOffTheMainThread(CoreFixture &core)
{
    core.model->store.setSaving(LocalStore::Saving::OffTheMainThread);
}

} // namespace

class TestLocalStore : public QObject
{
    Q_OBJECT

private slots:
    void savesWaitAndShareOneWrite()
    {
        CoreFixture core;
        core.addCustomer(1, "Hof");
        core.model->saveLocalPatients();
        core.device.clock.advance(200ms);
        core.model->saveLocalCustomers();
        core.model->saveLocalCustomers();
        QCOMPARE(core.model->busy.count(), 3);
        QCOMPARE(core.model->busy.infoText(), "Speichere Kunden");

        core.device.clock.advance(299ms);
        QVERIFY(core.device.files.files.isEmpty());
        core.device.clock.advance(1ms);
        QVERIFY(core.device.files.exists(customersFile));
        QCOMPARE(core.model->busy.count(), 2);
        core.settle();
        QCOMPARE(core.model->busy.count(), 0);
        QCOMPARE(core.device.files.writtenPaths.filter("customers").size(), 1);
    }

    void exitAndBackgroundWriteAtOnce()
    {
        CoreFixture core;
        core.addCustomer(1);
        core.model->saveLocalCustomers();
        emit core.device.device.movedToBackground();
        core.restart();
        core.addCustomer(2);
        core.model->saveLocalCustomers();
        core.device.device.requestExit();
        core.restart();
        QCOMPARE(core.describe(core.model->customers.source()), "1 2");
    }

    void editDuringASaveIsInTheNextFile_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("the encoding") << "encoding";
        QTest::newRow("the write") << "write";
        QTest::newRow("the write, then all at once") << "write, then at once";
        QTest::newRow("a failed write") << "failed write";
        QTest::newRow("a write that finds no memory") << "write without memory";
    }

    /// Saved off the main thread, a list is written as it stood when its encoding was through; a change
    /// meanwhile is in that file or in the next, and a failure is told once, on the main thread.
    void editDuringASaveIsInTheNextFile()
    {
        QFETCH(QString, during);
        CoreFixture core;
        HeldWrites disk(core.device.files);
        core.device.disk = &disk;
        core.restart();
        saveOffTheMainThread(core);
        // A part a turn, so that the first turn encodes only the last part.
        core.model->store.setEncodingPerTurn(1);
        const int customers = 3 * int(RecordList<CustomerVO>::recordsPerPart);
        for (int key = 1; key <= customers; ++key)
            core.addCustomer(key, "Hof");
        const auto last = core.model->customers.source().back();
        core.model->saveLocalCustomers();

        const auto edit = [&] {
            last->set(&CustomerVO::name, "Hof am Bach");
            core.model->saveLocalCustomers();
        };
        if (during == "encoding")
            core.device.clock.schedule(500ms, edit); // Right after the first turn.
        if (during.startsWith("write") && during != "write without memory")
            disk.holdNextWrite();
        core.device.files.diskFull = during == "failed write";
        if (during == "write without memory")
            disk.failNextWriteForMemory();
        core.device.clock.advance(500ms);
        QVERIFY(core.model->store.isSaving());
        if (during.startsWith("write") && during != "write without memory") {
            disk.reached.acquire();
            edit();
            disk.goOn.release();
        }
        // As at exit: the save under way lands, and what is outstanding is written then and there.
        if (during == "write, then at once") {
            QVERIFY(core.model->writeOutstandingSaves());
            QVERIFY(!core.model->store.isSaving());
            core.model->alert.closeAlert();
            core.restart();
            QCOMPARE(core.model->customers.source().back()->name, "Hof am Bach");
            return;
        }
        const bool fails = during == "failed write" || during == "write without memory";
        const bool written = core.model->store.awaitSaveUnderWay();
        QCOMPARE(written, !fails);
        if (!written) {
            QCOMPARE(core.alertTitle(), "Zugriffsfehler");
            core.model->alert.closeAlert();
            core.device.files.diskFull = false;
            edit();
        }
        core.settle();
        QVERIFY(core.model->store.awaitSaveUnderWay());
        QCOMPARE(core.alertTitle(), "");
        QCOMPARE(core.model->busy.count(), 0);

        core.restart();
        QCOMPARE(core.model->customers.source().size(), std::size_t(customers));
        QCOMPARE(core.model->customers.source().back()->name, "Hof am Bach");
    }

    void longListIsWrittenInPieces_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("written") << false;
        QTest::newRow("a piece refused amid the list") << true;
    }

    /// Saved off the main thread, a list goes to the disk a piece at a time and never stands whole in memory.
    /// A piece that the disk refuses leaves the file as it was and no draft beside it, is told once, and the
    /// next save writes the list.
    void longListIsWrittenInPieces()
    {
        QFETCH(bool, diskFull);
        CoreFixture core;
        saveOffTheMainThread(core);
        const int customers = 3 * int(RecordList<CustomerVO>::recordsPerPart);
        for (int key = 1; key <= customers; ++key)
            core.addCustomer(key, "Hof")->set(&CustomerVO::memo, QString("%1 ").arg(key).repeated(800));
        const auto last = core.model->customers.source().back();
        const auto save = [&] {
            core.model->saveLocalCustomers();
            core.device.clock.advance(500ms);
            core.settle();
            return core.model->store.awaitSaveUnderWay();
        };
        QVERIFY(save());
        const QByteArray before = core.device.files.files.value(customersFile);

        core.device.files.largestPiece = 0;
        core.device.files.diskFull = diskFull;
        last->set(&CustomerVO::name, "Hof am Bach");
        QCOMPARE(save(), !diskFull);
        // Whole parts, each about a third of the list, up to a piece's size.
        QCOMPARE_LE(core.device.files.largestPiece, amf::splicedPiece + before.size() / 3);
        QVERIFY(!core.device.files.exists(FileStorage::draftOf(customersFile)));
        if (diskFull) {
            QCOMPARE(core.device.files.files.value(customersFile), before);
            QCOMPARE(core.alertTitle(), "Zugriffsfehler");
            core.model->alert.closeAlert();
            core.device.files.diskFull = false;
            QVERIFY(save());
            QCOMPARE(core.alertTitle(), "");
        }

        core.restart();
        QCOMPARE(core.model->customers.source().size(), std::size_t(customers));
        QCOMPARE(core.model->customers.source().back()->name, "Hof am Bach");
        QCOMPARE(core.model->customers.source().front()->memo, QString("1 ").repeated(800));
    }

    /// The power goes amid each step of a save off the main thread in turn. What the app had taken for
    /// written is there after the start, and a customer and its patient are there together or not at all.
    void saveOffTheMainThreadLosesNothingAtACutAtEveryStep()
    {
        for (int cut = 1;; ++cut) {
            CoreFixture core;
            saveOffTheMainThread(core);
            core.addPatient(1, core.addCustomer(1)->customerId);
            core.model->saveLocalCustomers();
            core.model->saveLocalPatients();
            core.settle();
            QVERIFY(core.model->store.awaitSaveUnderWay());

            core.device.power.cutAt(cut, quint32(cut));
            core.addPatient(2, core.addCustomer(2)->customerId);
            core.model->saveLocalCustomers();
            core.model->saveLocalPatients();
            core.settle();
            const bool written = core.model->store.awaitSaveUnderWay();
            const bool cutShort = core.device.power.isCut();
            core.model.reset();
            core.device.power.powerOn();
            core.restart();

            const QString customers = core.describe(core.model->customers.source());
            const QString where = QString::number(cut) + ": " + customers;
            QVERIFY2(customers == "1" || customers == "2 1" || customers == "1 2", qPrintable(where));
            QCOMPARE(core.describe(core.model->patients.source()), customers);
            if (written)
                QVERIFY2(customers != "1", qPrintable(where));
            if (!cutShort)
                break;
        }
    }

    void nothingIsWrittenBeforeLoading()
    {
        FakePlatform device;
        Model model(device.platform());
        model.saveAllLocalData();
        device.device.requestExit();
        device.clock.advance(1s);
        QVERIFY(device.files.files.isEmpty());
    }

    void reKeyIsAllOrNothing_data()
    {
        QTest::addColumn<bool>("dies");
        QTest::newRow("storage fails") << false;
        QTest::newRow("process dies") << true;
    }

    void reKeyIsAllOrNothing()
    {
        QFETCH(bool, dies);
        QSet<QString> outcomes;
        for (int n = 1, broken = true; broken; ++n) {
            CoreFixture core;
            FakeFileStorage &files = core.device.files;
            core.addCustomer(-5);
            core.addPatient(1, -5);
            core.addTreatment(1, -5);
            core.add(core.model->cash, -6, [](CashVO &cash) { cash.customerId = -5; });
            core.model->saveAllLocalData();
            core.settle();

            dies ? files.dieAt(n) : files.failAt(n);
            core.model->customers.find(-5)->updatePkId(7);
            core.settle();
            broken = files.hasBroken();
            QCOMPARE(core.alertTitle(), broken ? "Zugriffsfehler" : "");

            // A start on a disk that is still dead must already see what a healthy one will.
            core.restart();
            const QString keys = keysIn(*core.model);
            files.repair();
            core.restart();
            QCOMPARE(keysIn(*core.model), keys);

            // What the broken step left behind must not come to life with a later one.
            core.model->saveLocalSpecies();
            core.model->saveLocalScales();
            core.settle();
            core.restart();
            QCOMPARE(keysIn(*core.model), keys);
            QCOMPARE(core.alertTitle(), "");
            outcomes << keys;
        }
        QCOMPARE(outcomes, QSet<QString>({"-5 -5 -5 -5", "7 7 7 7"}));
    }

    void failedWriteIsReportedOnceAndGoesWithTheNextSave()
    {
        CoreFixture core;
        core.addCustomer(1);
        core.model->saveLocalCustomers();
        core.settle();
        const auto before = core.device.files.files;

        core.device.files.diskFull = true;
        core.addCustomer(2);
        core.model->saveAllLocalData();
        core.settle();
        QCOMPARE(core.device.files.files, before);
        QCOMPARE(core.alertTitle(), "Zugriffsfehler");
        core.model->alert.closeAlert();
        core.settle();
        QCOMPARE(core.alertTitle(), "");
        QVERIFY(!core.model->busy.isBusy());

        core.device.files.diskFull = false;
        core.model->saveLocalCash();
        core.settle();
        core.restart();
        QCOMPARE(core.describe(core.model->customers.source()), "1 2");
    }

    void failuresUnderOneNoticeAreToldOnce()
    {
        CoreFixture core;
        core.model->loadAllLocalData();
        core.device.files.diskFull = true;
        LocalStore::FailureNotice notice = core.model->store.tellFailureOnce();
        const auto toldAfter = [&](const std::function<void()> &failing) {
            failing();
            core.settle();
            const bool told = core.alertTitle() == "Zugriffsfehler";
            core.model->alert.closeAlert();
            core.settle();
            return told;
        };

        QVERIFY(toldAfter([&] { core.model->saveLocalCustomers(); }));
        QVERIFY(!toldAfter([&] { QVERIFY(!core.model->writeOutstandingSaves()); }));
        // A save that was asked for under the notice still belongs to it when it comes due.
        QVERIFY(!toldAfter([&] {
            core.model->saveLocalCash();
            notice.reset();
        }));
        QVERIFY(toldAfter([&] { core.model->saveLocalCash(); }));
    }

    void damagedFileIsSetAside_data()
    {
        const QByteArray whole = amf::encode(Records<CustomerVO>{std::make_shared<CustomerVO>()});
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut") << whole.chopped(3);
        QTest::newRow("zeroed end") << whole.chopped(20) + QByteArray(20, 0);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no array") << amf::encode(QString("text"));
        QTest::newRow("other records") << amf::encode(Records<CashVO>{std::make_shared<CashVO>()});
        for (const double key : {qQNaN(), 0.5, -0x1p53, 0x1p53 + 2, double(NO_KEY)}) {
            const auto odd = std::make_shared<CustomerVO>();
            odd->customerId = key;
            QTest::addRow("key %s", qPrintable(QString::number(key, 'g', QLocale::FloatingPointShortest)))
                << amf::encode(Records<CustomerVO>{odd});
        }
        const auto customer = std::make_shared<CustomerVO>();
        customer->customerId = 1;
        customer->countryId = -5;
        QTest::newRow("country -5") << amf::encode(Records<CustomerVO>{customer});
        QTest::newRow("country NaN") << amf::encode(amf::Array{withNumber(*customer, u"countryId", qQNaN())});
        const auto longName = std::make_shared<CustomerVO>();
        longName->customerId = 1;
        longName->name = QString(amf::largestText + 1, 'a');
        QTest::newRow("name of more than 1 MiB")
            << amf::encode(Records<CustomerVO>{longName}, amf::Texts::AsGiven);
    }

    /// The cap for one text is far above anything typed, and a text up to it stays whole.
    void textUpToTheCapIsKept()
    {
        CoreFixture core;
        const auto customer = core.addCustomer(1);
        customer->set(&CustomerVO::memo, QString(amf::largestText / 3, u'€'));
        customer->set(&CustomerVO::name, QString(amf::largestText, 'a'));
        core.model->saveLocalCustomers();
        core.settle();
        core.restart();
        QCOMPARE(core.alertTitle(), "");
        QCOMPARE(core.model->customers.source().size(), 1U);
        QCOMPARE(core.model->customers.source()[0]->name.size(), amf::largestText);
        QCOMPARE(core.model->customers.source()[0]->memo, QString(amf::largestText / 3, u'€'));
    }

    /// A customer's address joins several of its texts, each within the cap, into one field of each of its
    /// patients: the joined text must not make the patients' file count as damaged at the next start.
    void joinedAddressStaysWithinTheCap()
    {
        CoreFixture core;
        const auto customer = core.addCustomer(1, QString(amf::largestText, 'a'));
        customer->set(&CustomerVO::street, QString(amf::largestText / 3, u'€'));
        customer->set(&CustomerVO::city, "Moosheim");
        core.addPatient(2, 1, "Bella");
        WendrixUtils::setCustomerAddress(*customer);
        core.settle();
        core.restart();
        QCOMPARE(core.alertTitle(), "");
        QCOMPARE(core.model->patients.source().size(), 1U);
        const QString address = core.model->patients.source()[0]->customerAddress;
        QVERIFY(address.toUtf8().size() <= amf::largestText);
        QVERIFY(address.startsWith("aaaa"));
    }

    /// The address is copied into every patient of the customer: however long the customer's texts and
    /// however many the patients, the patients' file loads again, every copy the same.
    void addressCopiedIntoManyPatientsIsReadBack()
    {
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        CoreFixture core;
        const auto customer = core.addCustomer(1, "Hof");
        customer->set(&CustomerVO::street, QString(amf::largestText, 's'));
        customer->set(&CustomerVO::city, "Moosheim");
        constexpr int count = 330; // More copies than the file could hold written out one by one.
        for (int key = 2; key < 2 + count; ++key)
            core.addPatient(key, 1);
        WendrixUtils::setCustomerAddress(*customer);
        core.addPatient(-5, 1)->customerAddress = WendrixUtils::getCustomerAddress(1);
        core.model->saveLocalPatients();
        core.settle();
        core.restart();
        QCOMPARE(core.alertTitle(), "");
        const auto &patients = core.model->patients.source();
        QCOMPARE(patients.size(), std::size_t(count + 1));
        QVERIFY(patients.front()->customerAddress.startsWith("Hof - sss"));
        QVERIFY(std::ranges::all_of(patients, [&](const auto &patient) {
            return patient->customerAddress == patients.front()->customerAddress;
        }));
        QVERIFY(core.model->patients.find(-5)->changed);
        MemoryLimit::checkPeak();
    }

    /// Files that an older build wrote, or that were planted, hold more than the device keeps: the start
    /// loads what fits and every unsent record, names the rest, and sets the files aside whole.
    void startBeyondTheBudgetLoadsWhatFits()
    {
        // The files lie in the fake storage's memory: the real program's peak is measured elsewhere.
        if (!MemoryLimit::inChild())
            return MemoryLimit::runInChild();
        CoreFixture core;
        const auto longText = [](int number) {
            const QString start = QString::number(number) + u' ';
            return start + QString(amf::largestText - start.size(), u'K');
        };
        Records<CustomerVO> customers;
        Records<PatientVO> patients;
        constexpr int count = 60;
        for (int key = 1; key <= count; ++key) {
            customers.push_back(std::make_shared<CustomerVO>());
            customers.back()->customerId = key;
            customers.back()->name = longText(key);
            patients.push_back(std::make_shared<PatientVO>());
            patients.back()->patientId = key;
            patients.back()->customerId = key;
            patients.back()->name = longText(key);
        }
        customers.back()->changed = true; // Beyond the budget, yet not sent.
        // The files alone stay in memory, as the start reads them.
        const int fit = int(DeviceBudget::most / DeviceBudget::chargeOf(*customers.front()));
        const QByteArray customersFile = amf::encode(std::exchange(customers, {}));
        const QByteArray patientsFile = amf::encode(std::exchange(patients, {}));
        core.device.files.files.insert("Wendrix/customers.ewk", customersFile);
        core.device.files.files.insert("Wendrix/patients.ewk", patientsFile);
        core.device.files.files.insert("Wendrix/schedules.ewk", amf::encode(Records<ScheduleVO>{}));
        core.restart();

        QCOMPARE_LT(fit, count - 1);
        QCOMPARE(core.model->customers.source().size(), std::size_t(fit + 1));
        QVERIFY(core.model->customers.find(count)->changed);
        QVERIFY(core.model->patients.source().empty());
        QCOMPARE(core.alertTitle(), "Zu viele Daten");
        QVERIFY2(core.alertText().contains(QString("alle Listen zusammen dürfen höchstens %1 belegen")
                                               .arg(DeviceBudget::inMiB(DeviceBudget::most))),
                 qPrintable(core.alertText()));
        QVERIFY(core.alertText().contains("(Wendrix/customers.ewk, Wendrix/patients.ewk)"));
        QVERIFY2(core.alertText().contains(QString("customers: customerId %1, Kunde").arg(fit + 1)),
                 qPrintable(core.alertText().right(500)));
        QVERIFY(core.alertText().contains("patients: patientId 1, Patient"));
        QVERIFY(core.alertText().endsWith(QString("… und %1 weitere").arg(count - 1 - fit + count - 50)));
        core.settle();
        QCOMPARE(core.device.files.files.value("Wendrix/customers.ewk.damaged-1"), customersFile);
        QCOMPARE(core.device.files.files.value("Wendrix/patients.ewk.damaged-1"), patientsFile);
        QVERIFY(!core.model->configuration->synchronizeDate.isValid());

        core.restart();
        QCOMPARE(core.alertTitle(), "");
        QCOMPARE(core.model->customers.source().size(), std::size_t(fit + 1));
        QVERIFY(core.model->customers.find(count)->changed);
    }

    void recordIsChargedWhatItsListKeeps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Texts>("texts");
        for (int kind = 0; kind < int(std::size(chargedKinds)); ++kind) {
            const QByteArray name = chargedKinds[kind].name;
            QTest::newRow(name + ", no texts") << kind << Texts::None;
            QTest::newRow(name + ", short texts of its own") << kind << Texts::OwnShort;
            QTest::newRow(name + ", texts that all share") << kind << Texts::Shared;
        }
    }

    // The charge of a record is derived from its class and its texts, each text's heap block charged once
    // whoever shares it; what its list keeps of it, loaded by a start, is measured. It may charge a little
    // more, as its arrays may not have grown to their end, and a text that records share is charged its
    // letters to each, as its list's packed parts keep them for each. At rest it is charged no less than as
    // it was read.
    void recordIsChargedWhatItsListKeeps()
    {
        if (MemoryLimit::sanitized)
            QSKIP("A sanitizer's heap keeps more for each block, and tells nothing of it.");
        QFETCH(int, kind);
        QFETCH(Texts, texts);
        CoreFixture core;
        const auto [kept, read, atRest] =
            chargedKinds[kind].keptAndCharged(core, chargedKinds[kind].file, texts);
        qInfo("A record is charged %.0f bytes as it is read and %.0f at rest, and its list keeps %.0f of the "
              "heap",
              read, atRest, kept);
        QCOMPARE_GE(read, 0.95 * kept);
        // A letter is charged as well what the packed parts of the next save keep of it.
        if (texts != Texts::Shared)
            QCOMPARE_LE(read, (texts == Texts::None ? 1.2 : 1.25) * kept);
        QCOMPARE_GE(atRest, read);
        QCOMPARE_LE(atRest, 1.05 * read);
    }

    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        CoreFixture core;
        core.addPatient(1, 1);
        core.model->configuration->synchronizeDate = core.device.clock.now();
        core.model->saveAllLocalData();
        core.settle();
        core.device.files.files[customersFile] = content;

        core.restart();
        QCOMPARE(core.alertTitle(), "Zugriffsfehler");
        core.restart();
        QCOMPARE(core.alertTitle(), "");
        QCOMPARE(core.model->configuration->getSynchronizeDate(), "");
        QCOMPARE(core.model->patients.source().size(), 1U);
        QCOMPARE(core.device.files.read(customersFile + ".damaged-1"), content);
    }

    void readsCompressedFiles()
    {
        CoreFixture core;
        core.addCustomer(1);
        core.device.files.files[customersFile] =
            qCompress(amf::encode(core.model->customers.source())).sliced(4);
        core.restart();
        QCOMPARE(core.describe(core.model->customers.view()), "1");
    }

    void olderConfigurationIsMended()
    {
        CoreFixture core;
        auto old = std::make_shared<ConfigurationVO>();
        old->password = "geheim";
        old->deviceId.clear();
        old->loggedIn = true;
        old->office = std::make_shared<OfficeVO>();
        old->office->name = "Praxis";
        core.device.files.files["Wendrix/configuration.ewk"] = amf::encode(old);

        core.restart();
        core.settle();
        QCOMPARE(core.device.credentials.password(), "geheim");
        QVERIFY(!core.device.files.files["Wendrix/configuration.ewk"].contains("geheim"));
        const QString deviceId = core.model->configuration->deviceId;
        core.restart();
        QCOMPARE(deviceId.size(), 36);
        QCOMPARE(core.model->configuration->deviceId, deviceId);
        QVERIFY(!core.model->configuration->loggedIn);
        QCOMPARE(core.model->office->name, "Praxis");
    }

    void resetLeavesOnlyTheKeyValueStore()
    {
        CoreFixture core;
        core.model->setCurrentCustomer(core.addCustomer(1));
        core.addPhoto(1, 1, "a");
        core.device.files.files["Wendrix/stray.JPG"] = "picture";
        core.device.files.files["Wendrix/b.jpg.tmp"] = "half a picture";
        core.device.credentials.setPassword("geheim");
        core.model->configuration->agbAccepted = true;
        core.model->medic = std::make_shared<MedicVO>();
        core.model->saveAllLocalData();
        core.settle();

        QVERIFY(WendrixUtils::resetLocalData());
        QVERIFY(!core.model->currentCustomer());
        core.settle();
        core.restart();
        QVERIFY(core.model->customers.source().empty() && !core.model->medic);
        QVERIFY(!core.model->configuration->agbAccepted && !core.device.credentials.password());
        QCOMPARE(core.device.files.list("Wendrix").size(), 20);
    }

    /// The power goes amid each step of a reset in turn. The start after it finds the device as it was, or
    /// wiped with no photo file or draft left.
    void resetIsWholeOrNoneAtACutAtEveryStep()
    {
        for (int cut = 1;; ++cut) {
            CoreFixture core;
            core.addPhoto(1, core.addTreatment(1, 1)->treatmentId, "a");
            core.model->saveAllLocalData();
            core.settle();
            core.device.files.files["Wendrix/b.jpg.tmp"] = "half a picture";

            core.device.power.cutAt(cut, quint32(cut));
            (void)WendrixUtils::resetLocalData();
            core.settle();
            const bool cutShort = core.device.power.isCut();
            const auto photoFiles = [&] {
                QStringList names = core.device.files.list("Wendrix");
                names.removeIf([](const QString &name) { return !WendrixUtils::isPhotoFileName(name); });
                return names;
            };
            QVERIFY(cutShort || photoFiles().isEmpty());
            core.model.reset();
            core.device.power.powerOn();
            core.restart();
            const QString where = QString::number(cut) + ": " + photoFiles().join(", ");
            if (core.model->treatments.source().empty())
                QVERIFY2(photoFiles().isEmpty(), qPrintable(where));
            else
                QVERIFY2(core.model->treatmentImages.source().size() == 1
                             && photoFiles() == QStringList{"a.jpg"},
                         qPrintable(where));
            if (!cutShort)
                break;
        }
    }
};

QTEST_GUILESS_MAIN(TestLocalStore)
#include "tst_LocalStore.moc"
