#include "model/DataFiles.h"
#include "model/DeviceBudget.h"
#include "platform/desktop/DiskSpoolFile.h"
#include "support/FullDisk.h"
#include "support/SyncFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The device's files in memory, as elsewhere, but the cache of long answers on a real disk, where the test
/// can fill it or plant things, and each spool file watched while it lives.
class CacheOnDisk : public FakeFileStorage
{
public:
    std::unique_ptr<SpoolFile> newSpoolFile() override
    {
        std::unique_ptr<SpoolFile> file = DiskSpoolFile::openIn(folder.path());
        return file ? std::make_unique<Watched>(std::move(file), *this) : nullptr;
    }

    QString cache() const { return folder.filePath(DiskSpoolFile::cacheFolder); }
    /// What stands in the cache, but for what the test planted.
    QStringList leftInCache() const
    {
        if (QFileInfo(cache()).isSymLink())
            return {}; // The test looks where it leads.
        QStringList names = QDir(cache()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.removeAll(DiskSpoolFile::fileName);
        return names;
    }

    QTemporaryDir folder;
    QList<qint64> mapped; ///< The size of each spool file that an answer was read through.
    qint64 largestSpooled = 0;
    int alive = 0;
    int givingBack = 0; ///< How often pages of a mapping were given back.

private:
    class Watched : public SpoolFile
    {
    public:
        Watched(std::unique_ptr<SpoolFile> file, CacheOnDisk &cache)
            : m_file(std::move(file))
            , m_cache(cache)
        {
            ++m_cache.alive;
        }
        ~Watched() override { --m_cache.alive; }
        Q_DISABLE_COPY_MOVE(Watched)

        bool append(QByteArrayView bytes) override
        {
            const bool taken = m_file->append(bytes);
            m_cache.largestSpooled = std::max(m_cache.largestSpooled, m_file->size());
            return taken;
        }
        qint64 size() const override { return m_file->size(); }
        bool map() override
        {
            const bool done = m_file->map();
            if (done)
                m_cache.mapped << m_file->size();
            return done;
        }
        QByteArrayView mapped() const override { return m_file->mapped(); }
        void giveBackBefore(qsizetype position) override
        {
            ++m_cache.givingBack;
            m_file->giveBackBefore(position);
        }
        std::optional<QByteArray> readBack() const override { return m_file->readBack(); }

    private:
        std::unique_ptr<SpoolFile> m_file;
        CacheOnDisk &m_cache;
    };
};

class SpoolFixture : public SyncFixture
{
public:
    SpoolFixture()
    {
        device.disk = &disk;
        restart();
    }

    /// Customers of distinct names of the longest text, so that the customers' answer takes so many MiB.
    void addLongCustomers(int count)
    {
        for (int key = 1; key <= count; ++key)
            addOnServer(practice.customers, key,
                        [&](CustomerVO &customer) { customer.name = longName(key); });
    }
    static QString longName(int key) { return QString(amf::largestText, QChar(u'A' + key)); }

    /// Whether the device holds each customer of the practice by its name, and no other.
    bool hasThePracticesCustomers() const
    {
        const auto held = std::ranges::count_if(practice.customers,
                                                [](const auto &customer) { return !customer->deleted; });
        return std::size_t(held) == model->customers.source().size()
            && std::ranges::all_of(practice.customers, [&](const auto &customer) {
                   const auto stored = model->customers.find(customer->customerId);
                   return customer->deleted ? !stored : stored && stored->name == customer->name;
               });
    }

    CacheOnDisk disk;
};

/// Customers of one long name fill the budget, which the device then holds whole.
void fillBudgetOnServer(SyncFixture &app)
{
    std::size_t room = DeviceBudget::most - DataFiles::charged(*app.model);
    const QString longName(amf::largestText, u'A');
    for (int key = 100;; ++key) {
        CustomerVO customer;
        customer.name = longName;
        const bool isLast = DeviceBudget::chargeOf(customer) > room;
        if (isLast)
            for (customer.name.resize(qsizetype(room / (DeviceBudget::perLetter + 4)));
                 DeviceBudget::chargeOf(customer) > room;)
                customer.name.chop(1);
        room -= DeviceBudget::chargeOf(customer);
        app.addOnServer(app.practice.customers, key,
                        [&](CustomerVO &onServer) { onServer.name = customer.name; });
        if (isLast)
            break;
    }
}

/// So many bytes of padding in the answer's packet header, which the client skips.
constexpr qsizetype padding = qsizetype(6) << 20;

} // namespace

class HttpSpoolTest : public QObject
{
    Q_OBJECT

private slots:
    void longAnswerIsReadFromItsFileAsFromMemory_data()
    {
        QTest::addColumn<Reaction>("reaction");
        QTest::addColumn<bool>("readAgain");
        QTest::newRow("length announced") << Reaction::normal() << false;
        QTest::newRow("length found while it arrives") << Reaction::normal().withoutLength() << false;
        QTest::newRow("read again after a deletion") << Reaction::normal().padded(padding) << true;
    }

    /// A list's answer from a MiB on arrives in a file of the cache and is read through its mapping, whose
    /// pages behind the reader go back to the system and come in again from the file where it reads again.
    void longAnswerIsReadFromItsFileAsFromMemory()
    {
        QFETCH(Reaction, reaction);
        QFETCH(bool, readAgain);
        SpoolFixture app;
        app.logIn();
        if (readAgain) {
            QVERIFY(app.synchronize(SyncFixture::Photos::No));
            fillBudgetOnServer(app);
            app.device.clock.advance(1h);
            QVERIFY(app.synchronize(SyncFixture::Photos::No));
            // A deletion at the answer's end makes the room that a new record at its start needs.
            const auto gone = app.practice.customers.front();
            gone->deleted = true;
            app.server.touch(*gone);
            const auto newcomer = std::make_shared<CustomerVO>();
            newcomer->customerId = 5000;
            newcomer->name = u'N' + gone->name.mid(1);
            app.server.touch(*newcomer);
            app.practice.customers.insert(app.practice.customers.begin(), newcomer);
            app.device.clock.advance(1h);
        } else {
            app.addLongCustomers(6);
        }
        app.disk.mapped.clear();
        app.disk.givingBack = 0;
        app.server.script().once("getCustomers", reaction);

        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.hasThePracticesCustomers());
        QCOMPARE(app.disk.mapped.size(), 1);
        QCOMPARE_GT(app.disk.mapped.first(), 6 << 20);
        // The reader was read twice over the same mapping, giving back what lay behind it each time.
        QCOMPARE_GE(app.disk.givingBack, readAgain ? 2 : 1);
        QCOMPARE(app.disk.alive, 0);
        QCOMPARE(app.disk.leftInCache(), QStringList());
    }

    void cacheThatCannotBeWrittenLeavesTheAnswerInMemory_data()
    {
        QTest::addColumn<QString>("cache");
        QTest::newRow("a full disk") << "full";
        QTest::newRow("a disk that fills amid the answer") << "fills";
        QTest::newRow("a file at the cache's name") << "file";
        QTest::newRow("a link at the cache's name") << "link to a folder";
        QTest::newRow("a cache that others may write into") << "open to others";
        QTest::newRow("a link at the spool's name") << "link at the spool's name";
    }

    /// The synchronisation goes on as without a cache, nothing is told, nothing is followed or written
    /// through what stands there, and no file stays behind.
    void cacheThatCannotBeWrittenLeavesTheAnswerInMemory()
    {
        QFETCH(QString, cache);
        SpoolFixture app;
        app.logIn();
        app.addLongCustomers(6);
        const QString folder = app.disk.cache();
        const QString elsewhere = app.disk.folder.filePath("elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        const QString target = elsewhere + "/target";
        const QByteArray targetBefore = "what a link leads to";
        QFile planted(target);
        QVERIFY(planted.open(QIODevice::WriteOnly) && planted.write(targetBefore) == targetBefore.size());
        planted.close();
        if (cache == "file") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("planted") == 7);
        } else if (cache == "link to a folder") {
            QVERIFY(QFile::link(elsewhere, folder));
        } else if (cache == "open to others") {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        } else if (cache == "link at the spool's name") {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(QFile::link(target, folder + u'/' + DiskSpoolFile::fileName));
        }
        std::optional<FullDisk> full;
        if (cache == "full")
            full.emplace();
        else if (cache == "fills")
            full.emplace(rlim_t(2) << 20);

        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        full.reset();
        QCOMPARE(app.takeAlerts(), QStringList());
        QVERIFY(app.hasThePracticesCustomers());
        QCOMPARE(app.disk.mapped, QList<qint64>());
        QCOMPARE(app.disk.alive, 0);
        if (cache == "fills")
            QCOMPARE(app.disk.largestSpooled, 2 << 20);
        QCOMPARE(app.disk.leftInCache(), QStringList());
        QFile after(target);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), targetBefore);
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList{"target"});
    }

    void nothingStaysOfAnAnswerThatEndsUnread_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("cut short") << "cut";
        QTest::newRow("longer than an answer may be") << "too large";
        QTest::newRow("the network lost amid it") << "network lost";
    }

    /// The spool file goes with its transfer, whichever way it ends, and the next synchronisation has the
    /// cache as before.
    void nothingStaysOfAnAnswerThatEndsUnread()
    {
        QFETCH(QString, ending);
        SpoolFixture app;
        app.logIn();
        app.addLongCustomers(6);
        if (ending == "cut") {
            app.server.script().once("getCustomers", Reaction::cutAnswer());
        } else if (ending == "too large") {
            app.server.script().once("getCustomers",
                                     Reaction::normal().padded(amf::largestAnswer).withoutLength());
        } else {
            app.server.script().once("getCustomers", Reaction::normal().padded(qsizetype(48) << 20));
            app.services->uploadRun().synchronizeInitialData(false);
            SyncFixture::waitUntil([&] { return app.disk.largestSpooled > 1 << 20; });
            app.model->setOnline(false);
            app.settle();
            QCOMPARE(app.disk.alive, 0);
            app.model->setOnline(true);
        }
        if (ending != "network lost")
            QVERIFY(!app.synchronize(SyncFixture::Photos::No));
        app.takeAlerts();
        QCOMPARE_GT(app.disk.largestSpooled, 1 << 20);
        QCOMPARE(app.disk.mapped, QList<qint64>());
        QCOMPARE(app.disk.alive, 0);
        QCOMPARE(app.disk.leftInCache(), QStringList());

        QVERIFY(app.synchronize(SyncFixture::Photos::No));
        QVERIFY(app.hasThePracticesCustomers());
        QCOMPARE(app.disk.mapped.size(), 1);
        QCOMPARE(app.disk.alive, 0);
    }

    /// What a run that ended between making the spool file and removing its name left goes at the next
    /// start; a folder at that name stays, and no answer is spooled while it stands there.
    void leftoverGoesAtTheNextStart()
    {
        QTemporaryDir folder;
        const QString cache = folder.filePath(DiskSpoolFile::cacheFolder);
        const QString spool = cache + u'/' + DiskSpoolFile::fileName;
        QVERIFY(QDir().mkdir(cache));
        QFile leftover(spool);
        QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write("part of an answer") > 0);
        leftover.close();
        QVERIFY(!DiskSpoolFile::openIn(folder.path()));

        DiskSpoolFile::removeLeftoverIn(folder.path());
        QVERIFY(!QFileInfo::exists(spool));
        const auto file = DiskSpoolFile::openIn(folder.path());
        QVERIFY(file);
        QVERIFY(file->append("bytes") && file->map());
        QCOMPARE(file->mapped(), "bytes");
        QCOMPARE(QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());

        QVERIFY(QDir().mkdir(spool));
        DiskSpoolFile::removeLeftoverIn(folder.path());
        QVERIFY(QFileInfo(spool).isDir());
        QVERIFY(!DiskSpoolFile::openIn(folder.path()));
    }
};

QTEST_GUILESS_MAIN(HttpSpoolTest)
#include "tst_HttpSpool.moc"
