/*
 * Runs the desktop platform's classes against real folders, links, pipes and signals, with a
 * FullDisk to make writes fail and a FakeClock where time has to pass. The storage cases mostly
 * save old content, put something in the way with plant(), save or read again, and then check the
 * content, the leftovers and a victim file that must stay as it was. The settings cases hold
 * SettingsStore against QSettings on the same file format. Each case builds its own objects, but
 * the process is shared, so the case that ends the application has to run after the others.
 */
#include "model/FileSet.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FileCamera.h"
#include "support/FakeClock.h"
#include "support/FullDisk.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

/// Puts something of the kind named at a path: what a stale run, a mistake or an attacker may leave there.
void plant(const QString &kind, const QString &path, const QString &victim)
{
    // A failing check leaves only this function: the test is marked as failed, but its caller goes
    // on. The dangling link points to the victim's name with ".created" added, so a write through
    // it would leave a file there that the callers can look for. The stale draft may be read but
    // not written, so an ordinary user cannot simply open it and write over it.
    if (kind == "link")
        QVERIFY(QFile::link(victim, path));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(victim + ".created", path));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else if (kind == "full folder")
        QVERIFY(QDir().mkdir(path) && DiskFileStorage(path).replace("keep", "kept"));
    else if (kind == "stale draft")
        QVERIFY(DiskFileStorage(QFileInfo(path).path()).write(QFileInfo(path).fileName(), "stale")
                && QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    else
        QFAIL("unknown kind");
}

/// Writes the files as the model does: two of them go in one commit, with its marker.
bool saveDataFiles(DiskFileStorage &files, const QByteArray &content)
{
    FileSet set(files, "Wendrix", {"Wendrix/customers.ewk", "Wendrix/patients.ewk"});
    // The order matters: the commit is reached only when both drafts are staged, so a failure at
    // either file leaves both old ones valid.
    if (set.stage("Wendrix/customers.ewk", content) && set.stage("Wendrix/patients.ewk", content)
        && set.commit())
        return true;
    // Whatever was staged before the failure has to be given up, or a draft would stay beside the
    // files.
    set.abandon();
    return false;
}

} // namespace

// QTEST_MAIN calls initMain before it makes the application object, so the bus address is already
// changed when anything in Qt or the platform classes first looks for it.
class TestDesktop : public QObject
{
    Q_OBJECT

public:
    // The developer's own keychain and desktop stay out of it.
    static void initMain() { qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"); }

private slots:
    void clockKeepsTheOrderOfAskingAndSurvivesLongDelays()
    {
        SystemClock clock;
        QList<int> order;
        QList<int> expected;
        // 25 days are 2,160,000,000 ms, more than a signed 32-bit number holds (2,147,483,647),
        // and 1LL << 32 ms cut to 32 bits would be 0. A clock that narrowed either delay could run
        // it at once, and -1 or -2 would turn up in the order.
        clock.schedule(std::chrono::days(25), [&] { order << -1; });
        clock.schedule(std::chrono::milliseconds(1LL << 32), [&] { order << -2; });
        for (int i = 0; i < 5000; ++i) {
            // The index is captured by value, since the loop variable is gone by the time the call
            // runs.
            const auto id = clock.schedule(0ms, [&order, i] { order << i; });
            // Every third call, 0, 3, 6 and so on, is cancelled while its neighbours wait. That
            // takes out 1667 of the 5000, and the other 3333 must keep their order.
            if (i % 3 == 0)
                clock.cancel(id);
            else
                expected << i;
        }
        bool done = false;
        // The outer call is asked for last, so it runs after the 5000 with the same delay, and the
        // inner one later still. Once done is set, the order is complete and can be compared.
        clock.schedule(0ms, [&] { clock.schedule(2ms, [&] { done = true; }); });
        // Even a delay of 0 must not run inside schedule(): nothing happens before the event loop
        // turns, which it first does in the wait below.
        QVERIFY(order.isEmpty());
        QTRY_VERIFY(done);
        QCOMPARE(order, expected);
    }

    void filesAreReplacedListedAndRemoved()
    {
        const QTemporaryDir folder;
        // Neither folder of this path exists yet. Listing and reading must cope with that, and the
        // first replace has to create them.
        DiskFileStorage files(folder.filePath("not/yet"));
        QVERIFY(files.list("Wendrix").isEmpty());
        QVERIFY(!files.read("Wendrix/a.ewk"));

        QVERIFY(files.replace("Wendrix/a.ewk", "the first content"));
        // The second content is shorter than the first, so a file written over without being cut
        // would still show the end of the old text.
        QVERIFY(files.replace("Wendrix/a.ewk", "second"));
        QCOMPARE(files.read("Wendrix/a.ewk").value(), "second");
        QCOMPARE(files.list("Wendrix"), QStringList{"a.ewk"});

        QVERIFY(files.remove("Wendrix/a.ewk"));
        QVERIFY(!files.exists("Wendrix/a.ewk"));
        // Removing a file that is already gone counts as success, so a caller need not ask first.
        QVERIFY(files.remove("Wendrix/a.ewk"));
    }

    void fullDiskLeavesTheOldFile()
    {
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(files.replace("a.ewk", "old"));
        {
            // The disk is full only while this object lives. The block ends it before the checks,
            // and before the temporary folder is cleared.
            const FullDisk full;
            QVERIFY(!files.replace("a.ewk", "new"));
        }
        QCOMPARE(files.read("a.ewk").value(), "old");
        // An empty folder name lists the root of the storage. A draft left by the failed write
        // would appear here as a second name.
        QCOMPARE(files.list({}), QStringList{"a.ewk"});
    }

    void fileInPiecesIsWholeOrTheOldStays_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::newRow("written") << "whole";
        QTest::newRow("a piece that cannot be made") << "unmade";
        QTest::newRow("a full disk") << "full disk";
    }

    /// A data file written a piece at a time holds them all, in order; where one cannot be made or written,
    /// the old file stays and no draft is left beside it.
    void fileInPiecesIsWholeOrTheOldStays()
    {
        QFETCH(QString, pieces);
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(saveDataFiles(files, "old"));
        // A piece is 307,200 bytes, so the whole file has 307,200 + 8 + 307,200 = 614,408. The
        // short piece between two long ones shows whether the order is kept.
        const QByteArray piece(300 << 10, 'p');
        const auto content = [&](const FileStorage::PieceWriter &write) {
            // In the "unmade" row the writer gives up after two pieces have gone out, so the draft
            // is already partly filled when the content reports its failure.
            return write(piece) && write("and more") && pieces != "unmade" && write(piece);
        };
        FileSet set(files, "Wendrix", {"Wendrix/customers.ewk", "Wendrix/patients.ewk"});
        bool written = false;
        {
            // The optional lets a single row fill the disk and still frees it at the end of the
            // block, so that abandon() and the reads run on a working disk.
            std::optional<FullDisk> full;
            if (pieces == "full disk")
                full.emplace();
            written = set.stage("Wendrix/customers.ewk", content) && set.stage("Wendrix/patients.ewk", "new")
                && set.commit();
        }
        if (!written)
            set.abandon();
        QCOMPARE(written, pieces == "whole");
        QCOMPARE(files.read("Wendrix/customers.ewk").value(), written ? piece + "and more" + piece : "old");
        // The second file shares the fate of the first: it is new only when the whole commit went
        // through, even though nothing was wrong with its own content.
        QCOMPARE(files.read("Wendrix/patients.ewk").value(), written ? "new" : "old");
        // An exact listing also rules out a leftover draft or marker, in the failing rows as well
        // as in the good one.
        QCOMPARE(files.list("Wendrix"), (QStringList{"customers.ewk", "patients.ewk"}));
    }

    void draftsAreMadeNew_data()
    {
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("saves");

        QTest::newRow("data file, link") << "Wendrix/customers.ewk.tmp"
                                         << "link" << true;
        QTest::newRow("data file, dangling link") << "Wendrix/customers.ewk.tmp"
                                                  << "dangling link" << true;
        QTest::newRow("data file, empty folder") << "Wendrix/customers.ewk.tmp"
                                                 << "folder" << true;
        // A folder with something in it is not deleted to make room for a draft. The save fails,
        // the old files stay valid and the folder keeps its place.
        QTest::newRow("data file, full folder") << "Wendrix/patients.ewk.tmp"
                                                << "full folder" << false;
        QTest::newRow("data file, stale draft") << "Wendrix/customers.ewk.tmp"
                                                << "stale draft" << true;
        QTest::newRow("data file, pipe") << "Wendrix/patients.ewk.tmp"
                                         << "pipe" << true;
        QTest::newRow("marker, link") << "Wendrix/commit"
                                      << "link" << true;
        QTest::newRow("marker, dangling link") << "Wendrix/commit"
                                               << "dangling link" << true;
        // The same folder at the marker's name does not stop the save: it is moved aside, and the
        // commit then writes its marker.
        QTest::newRow("marker, full folder") << "Wendrix/commit"
                                             << "full folder" << true;
        QTest::newRow("marker, pipe") << "Wendrix/commit"
                                      << "pipe" << true;
        QTest::newRow("photo, link") << "Wendrix/A.jpg.tmp"
                                     << "link" << true;
        QTest::newRow("photo, full folder") << "Wendrix/A.jpg.tmp"
                                            << "full folder" << false;
        QTest::newRow("photo, stale draft") << "Wendrix/A.jpg.tmp"
                                            << "stale draft" << true;
        QTest::newRow("photo, pipe") << "Wendrix/A.jpg.tmp"
                                     << "pipe" << true;
    }

    void draftsAreMadeNew()
    {
        QFETCH(QString, draft);
        QFETCH(QString, planted);
        QFETCH(bool, saves);
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        // A photo is replaced on its own, while the data files go through a commit. The draft's
        // name decides which of the two ways the row takes.
        const bool photo = draft.endsWith(".jpg.tmp");
        const QString victim = folder.filePath("victim");
        QVERIFY(DiskFileStorage(folder.path()).replace("victim", "not yours"));
        const auto save = [&](const QByteArray &content) {
            return photo ? files.replace("Wendrix/A.jpg", content) : saveDataFiles(files, content);
        };
        // The first save has to come before planting: it creates the Wendrix folder, and it leaves
        // the draft's and the marker's names free again.
        QVERIFY(save("old"));

        plant(planted, files.absolutePath(draft), victim);
        QCOMPARE(save("new"), saves);

        QCOMPARE(files.read("victim").value(), "not yours");
        // This is where the dangling link leads. The file would exist if a draft had been written
        // through the link.
        QVERIFY(!files.exists("victim.created"));
        const QStringList written = photo ? QStringList{"Wendrix/A.jpg"}
                                          : QStringList{"Wendrix/customers.ewk", "Wendrix/patients.ewk"};
        for (const QString &path : written) {
            QCOMPARE(files.read(path).value(), saves ? "new" : "old");
            const QFileInfo info(files.absolutePath(path));
            QVERIFY(!info.isSymLink());
            // QFileInfo reports the rights of the current user beside those of the owner, so the
            // former are masked out. What remains must be reading and writing for the owner alone.
            // A draft that had reused the stale file with its rights for group and others would be
            // caught here.
            QCOMPARE(info.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                     QFile::ReadOwner | QFile::WriteOwner);
        }
        // No marker may remain after a success or a failure, since the next start would take one
        // for a commit to finish.
        QVERIFY(!files.exists("Wendrix/commit"));
        if (planted == "full folder") {
            // Where the save went through, the folder is found under a new name, such as
            // "Wendrix/commit.damaged-1". Where it failed, it is still at the draft's own name.
            // Its content must be there in both cases.
            const QString kept = saves ? draft + ".damaged-1" : draft;
            QCOMPARE(DiskFileStorage(files.absolutePath(kept)).read("keep").value(), "kept");
        }
    }

    void plantedDraftNeverTakesAFilesPlace_data()
    {
        QTest::addColumn<QString>("planted");
        // No row plants a plain file: beside a marker, a file at a draft's name counts as the
        // draft, as the one for patients.ewk does below.
        for (const char *kind : {"link", "dangling link", "folder", "full folder", "pipe"})
            QTest::newRow(kind) << QString(kind);
    }

    /// A commit cut short leaves its marker, and whoever finds it makes the drafts the files. What stands at
    /// a draft's name and is no file was not written by the app: it goes aside, and the file stays as it was.
    void plantedDraftNeverTakesAFilesPlace()
    {
        QFETCH(QString, planted);
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(DiskFileStorage(folder.path()).replace("victim", "not yours"));
        QVERIFY(saveDataFiles(files, "old"));
        // This is the state of a commit cut short: a draft waits and the marker stands, which may
        // be empty because its presence is what counts. Both are written after the save above,
        // which would have cleared them.
        QVERIFY(files.write("Wendrix/patients.ewk.tmp", "new") && files.write("Wendrix/commit", {}));
        plant(planted, files.absolutePath("Wendrix/customers.ewk.tmp"), folder.filePath("victim"));

        FileSet set(files, "Wendrix", {"Wendrix/customers.ewk", "Wendrix/patients.ewk"});
        // With a marker present, validPath() would name the draft if it were a file. As it is
        // none, the old file remains the valid one.
        QCOMPARE(set.validPath("Wendrix/customers.ewk"), "Wendrix/customers.ewk");
        // Rolling forward succeeds although one of the two drafts is unusable, and the good one
        // still becomes its file.
        QVERIFY(set.rollForward());
        QCOMPARE(files.entryAt("Wendrix/customers.ewk").kind, FileStorage::Entry::File);
        QCOMPARE(files.read("Wendrix/customers.ewk").value(), "old");
        QCOMPARE(files.read("Wendrix/patients.ewk").value(), "new");
        // This has to hold for the dangling link too, so exists() must ask about the name itself
        // and not about what it leads to.
        QVERIFY(files.exists("Wendrix/customers.ewk.tmp.damaged-1"));
        // With the planted thing out of the way, the draft's name is free again and a normal save
        // works.
        QVERIFY(saveDataFiles(files, "newer"));
        QCOMPARE(files.read("Wendrix/customers.ewk").value(), "newer");
        QCOMPARE(files.read("victim").value(), "not yours");
    }

    /// Earlier versions named the drafts of data files otherwise. A commit that one of them cut short is
    /// finished as one of this version's, and its drafts left without a marker never become valid later.
    void commitOfAnEarlierVersionIsFinished()
    {
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(saveDataFiles(files, "old"));
        QVERIFY(files.write("Wendrix/customers.ewk.new", "new")
                && files.write("Wendrix/patients.ewk.new", "new") && files.write("Wendrix/commit", {}));
        FileSet set(files, "Wendrix", {"Wendrix/customers.ewk", "Wendrix/patients.ewk"});
        // While the marker stands, a draft with the ending ".new" is the valid content, and
        // readers must be sent to it even before the commit is finished.
        QCOMPARE(set.validPath("Wendrix/patients.ewk"), "Wendrix/patients.ewk.new");
        QVERIFY(set.rollForward());
        QCOMPARE(files.read("Wendrix/customers.ewk").value(), "new");
        QCOMPARE(files.read("Wendrix/patients.ewk").value(), "new");

        // Now there is no marker, so this draft belongs to no commit. The next save has to remove
        // it, because the marker of a later commit would otherwise make "stale" valid.
        QVERIFY(files.write("Wendrix/customers.ewk.new", "stale"));
        QVERIFY(saveDataFiles(files, "newer"));
        QVERIFY(!files.exists("Wendrix/customers.ewk.new"));
        // Without a marker there is nothing to finish. That is a success, and it leaves the files
        // alone.
        QVERIFY(set.rollForward());
        QCOMPARE(files.read("Wendrix/customers.ewk").value(), "newer");
    }

    void onlyAFileIsRead_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("read");
        QTest::newRow("link to a file") << "link" << false;
        QTest::newRow("dangling link") << "dangling link" << false;
        QTest::newRow("link to a file that never ends") << "link to /proc/self/pagemap" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("link to a pipe") << "link to a pipe" << false;
        QTest::newRow("link to an endless device") << "link to /dev/zero" << false;
    }

    /// What stands at a data file's or a photo's name is read only when it is a file itself: a pipe would
    /// hold the app at its start until something wrote into it, a device may never end, and a link may lead
    /// to a file of another owner or to one that claims a size of 0 and holds gigabytes.
    void onlyAFileIsRead()
    {
        QFETCH(QString, planted);
        QFETCH(bool, read);
        const QTemporaryDir folder;
        DiskFileStorage files(folder.path());
        QVERIFY(files.replace("victim", "not yours"));
        // Links and pipes do not create their parent folder, and no save has made it here.
        QVERIFY(QDir().mkdir(folder.filePath("Wendrix")));
        const QString path = files.absolutePath("Wendrix/customers.ewk");
        // The pipe gets a path of its own and the link leads to it. Nobody writes into the pipe,
        // so a read that opened it would show as a hanging test.
        if (planted == "link to a pipe") {
            plant("pipe", folder.filePath("pipe"), {});
            QVERIFY(QFile::link(folder.filePath("pipe"), path));
        } else if (planted.startsWith("link to /")) {
            // The first 8 characters, "link to ", are cut off, and the rest is the target: "link
            // to /dev/zero" gives "/dev/zero".
            QVERIFY(QFile::link(planted.sliced(8), path));
        } else {
            plant(planted, path, folder.filePath("victim"));
        }
        QCOMPARE(files.read("Wendrix/customers.ewk"),
                 read ? std::optional<QByteArray>("not yours") : std::nullopt);
    }

    void readStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        // A sparse file of 2 GiB is refused by its size, before a byte of it is read.
        QTest::newRow("2 GiB") << ""
                               << "huge" << FileStorage::largestDataFile << false;
        // The file holds ten bytes, so this row and the next two try limits of 10, 9 and 11. A
        // file as long as the limit is still read, and a longer one is refused whole, not cut.
        QTest::newRow("at the limit") << ""
                                      << "small" << qint64(10) << true;
        QTest::newRow("a byte above it") << ""
                                         << "small" << qint64(9) << false;
        QTest::newRow("a byte below it") << ""
                                         << "small" << qint64(11) << true;
        QTest::newRow("nothing allowed") << ""
                                         << "empty" << qint64(0) << true;
        QTest::newRow("nothing allowed, a byte there") << ""
                                                       << "one" << qint64(0) << false;
        QTest::newRow("one byte allowed") << ""
                                          << "one" << qint64(1) << true;
        // A negative limit refuses the file and does not stand for "unlimited".
        QTest::newRow("no limit below it") << ""
                                           << "small" << qint64(-1) << false;
        // The largest limit leaves no room for the byte beyond it that shows a longer file.
        QTest::newRow("the largest limit") << ""
                                           << "small" << std::numeric_limits<qint64>::max() << true;
        QTest::newRow("the largest limit, empty") << ""
                                                  << "empty" << std::numeric_limits<qint64>::max() << true;
        // A file under /proc claims a size of 0 whatever it holds.
        QTest::newRow("claims 0, holds more") << "/proc/self"
                                              << "status" << qint64(100) << false;
        // 1 << 20 is 1 MiB, far more than the status file holds. It must be read to its end,
        // although its claimed size would suggest that it is empty.
        QTest::newRow("claims 0, holds less") << "/proc/self"
                                              << "status" << qint64(1 << 20) << true;
        QTest::newRow("claims 0, the largest limit")
            << "/proc/self"
            << "status" << std::numeric_limits<qint64>::max() << true;
    }

    void readStopsAtTheLimit()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        const QTemporaryDir scratch;
        // The rows under /proc read a folder of the system in place, so the files are written only
        // for the rows that use the scratch folder.
        DiskFileStorage files(folder.isEmpty() ? scratch.path() : folder);
        if (folder.isEmpty()) {
            QVERIFY(files.replace("small", "0123456789") && files.replace("one", "0")
                    && files.replace("empty", {}));
            QFile huge(files.absolutePath("huge"));
            // Resizing makes the length without writing the bytes, so the test needs no 2 GiB of
            // disk. The cast comes before the shift because 2 << 30 does not fit into a signed
            // 32-bit int.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(2) << 30));
        }
        const auto content = files.read(file, limit);
        QCOMPARE(content.has_value(), read);
        // The three small files are all beginnings of "0123456789", with 10, 1 and 0 bytes, so the
        // size on disk tells which part to expect.
        if (content && folder.isEmpty())
            QCOMPARE(*content, QByteArray("0123456789").first(QFile(files.absolutePath(file)).size()));
        // The status file changes from one read to the next and cannot be compared whole. This
        // name stands well inside it, so finding it shows that reading went on past the claimed
        // size of 0.
        if (content && !folder.isEmpty())
            QVERIFY(content->contains("VmHWM"));
    }

    void windowShrinksToFitTheDesktop_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("freeArea");
        QTest::addColumn<double>("scale");
        QTest::newRow("fits") << QSize(1280, 800) << QSize(1280, 800) << 1.0;
        QTest::newRow("never enlarged") << QSize(800, 600) << QSize(1920, 1080) << 1.0;
        // The scale is the smaller of the two ratios and at most 1. Here the width would allow
        // 1280 / 1080, about 1.19, but the height only 770 / 1920, about 0.40.
        QTest::newRow("too high") << QSize(1080, 1920) << QSize(1280, 770) << 770.0 / 1920;
        QTest::newRow("too wide") << QSize(1920, 1080) << QSize(1280, 800) << 1280.0 / 1920;
        // Both sides are too long: the width asks for 1000 / 2000 = 0.5 and the height for 1000 /
        // 3000, about 0.33. The smaller one wins, or the window would still be too high.
        QTest::newRow("too wide and high") << QSize(2000, 3000) << QSize(1000, 1000) << 1000.0 / 3000;
        // A default QSize is invalid, with -1 for both sides. Dividing by it would give a negative
        // scale, so the window keeps its full size.
        QTest::newRow("no desktop") << QSize(1080, 1920) << QSize() << 1.0;
    }

    void windowShrinksToFitTheDesktop()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, freeArea);
        QFETCH(double, scale);
        QCOMPARE(DesktopDevice::scaleToFit(screen, freeArea), scale);
    }

    void settingsAreOnDiskAtOnce()
    {
        const QTemporaryDir folder;
        DiskFileStorage files(folder.filePath("new"));
        SettingsStore settings(files);
        // A key that was never set gives an invalid QVariant, which callers can tell from a stored
        // value.
        QVERIFY(!settings.value("fontSize").isValid());
        QVERIFY(settings.setValue("fontSize", 3));
        // QSettings reads the file while the store is still alive, so the value must have been
        // written by setValue() and not later by a destructor. The format keeps no number type, so
        // 3 comes back as the text "3".
        QCOMPARE(QSettings(folder.filePath("new/wendrix3"), QSettings::IniFormat).value("fontSize"), "3");

        // The names of unsent records wait there for the next start, in lines and with any character.
        const QString text =
            "Bilder:\n- Bild \"Wunde; am Huf\" = 12,34 € … [x]\n\nBitte wenden Sie sich an Ihre Praxis.";
        QVERIFY(settings.setValue("unsentRecords", text));
        // A second store has nothing in memory and shows what is really in the file. The checks
        // below use a fresh one for the same reason.
        QCOMPARE(SettingsStore(files).value("unsentRecords").toString(), text);
        QVERIFY(settings.setValue("unsentRecords", QString()));
        QCOMPARE(SettingsStore(files).value("unsentRecords").toString(), QString());
        // Writing one key rewrites the file, and the other keys have to survive that.
        QCOMPARE(SettingsStore(files).value("fontSize"), "3");

        // On a full disk a value is said not to be stored, and the store keeps the one on the disk.
        {
            const FullDisk full;
            QVERIFY(!settings.setValue("fontSize", 1));
        }
        // The store that failed to write must also forget the refused value, or it would show 1
        // until the next start and 3 after it.
        QCOMPARE(settings.value("fontSize"), "3");
        QCOMPARE(SettingsStore(files).value("fontSize"), "3");

        // Nor is a value that would make the file longer than a start reads: it would set the whole file
        // aside.
        QVERIFY(!settings.setValue("unsentRecords", QString(1 << 20, u'x')));
        // A refused value does not spoil the store: a shorter one for the same key is accepted
        // right after, and fontSize is still there.
        QVERIFY(settings.setValue("unsentRecords", QString(1000, u'x')));
        QCOMPARE(SettingsStore(files).value("fontSize"), "3");
        QCOMPARE(SettingsStore(files).value("unsentRecords").toString().size(), 1000);
    }

    void settingsAreWrittenAndReadAsQSettingsDoes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number") << QVariant(3);
        QTest::newRow("truth") << QVariant(true);
        QTest::newRow("text") << QVariant("anna");
        QTest::newRow("empty text") << QVariant("");
        QTest::newRow("spaces around") << QVariant("  am Huf ");
        QTest::newRow("separators") << QVariant("12,34 €; = \"x\" \\ ' ?");
        QTest::newRow("lines") << QVariant("- Bild\n- Kuh\r\n\tfertig");
        // The text is put together from single characters because in a literal the digits "1f"
        // would be taken into the escape before them. The settings file has the same trap: a
        // control character is written there as a hexadecimal escape, so a digit after it has to
        // be escaped as well.
        QTest::newRow("control and digits")
            << QVariant(QString("a") + QChar(1) + "1f" + QChar(0) + "7" + QChar(0x7F));
        // QSettings starts its special values with "@", so a text that begins with one needs a
        // second "@" in front to be read back as text.
        QTest::newRow("at first") << QVariant("@Invalid()");
        QTest::newRow("two at first") << QVariant("@@x");
        QTest::newRow("letters") << QVariant("Kälber … 😀 Ω");
        QTest::newRow("no value") << QVariant();
        QTest::newRow("list of none") << QVariant(QStringList());
        // In the file a list of one looks like a plain text. What counts in these rows is
        // therefore what QSettings reads back, and not the value that was given.
        QTest::newRow("list of one") << QVariant(QStringList{"a.jpg"});
        QTest::newRow("list") << QVariant(QStringList{"a.jpg", " b, c ", "", "@d", "e\"f"});
    }

    /// An earlier version kept its settings with QSettings, and a later one may again.
    void settingsAreWrittenAndReadAsQSettingsDoes()
    {
        QFETCH(QVariant, value);
        // QSettings keeps what it has written in memory, and would give it back as it was given.
        const QTemporaryDir theirs;
        // The temporary QSettings is destroyed at the end of this statement, which writes the
        // file. Only then can it be copied.
        QSettings(theirs.filePath("written"), QSettings::IniFormat).setValue("key", value);
        // The copy has the name under which SettingsStore looks, and a path that QSettings has not
        // seen yet, so it has to read the file.
        QVERIFY(QFile::copy(theirs.filePath("written"), theirs.filePath("wendrix3")));
        const QVariant asRead = QSettings(theirs.filePath("wendrix3"), QSettings::IniFormat).value("key");

        DiskFileStorage theirFiles(theirs.path());
        const QVariant ourRead = SettingsStore(theirFiles).value("key");
        // The types are compared on their own because two variants of different types can still be
        // equal, and callers may depend on the type.
        QCOMPARE(ourRead.metaType(), asRead.metaType());
        QCOMPARE(ourRead, asRead);

        const QTemporaryDir ours;
        DiskFileStorage ourFiles(ours.path());
        QVERIFY(SettingsStore(ourFiles).setValue("key", value));
        // The other direction: SettingsStore has written, and QSettings must read the same as it
        // did from its own file.
        const QVariant theyRead = QSettings(ours.filePath("wendrix3"), QSettings::IniFormat).value("key");
        QCOMPARE(theyRead.metaType(), asRead.metaType());
        QCOMPARE(theyRead, asRead);
        QCOMPARE(SettingsStore(ourFiles).value("key"), asRead);
    }

    void onlyAFileIsKeptAtAFixedName_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("nothing") << "" << false;
        QTest::newRow("file") << "file" << false;
        QTest::newRow("link to a file") << "link" << true;
        QTest::newRow("dangling link") << "dangling link" << true;
        QTest::newRow("pipe") << "pipe" << true;
        QTest::newRow("folder") << "full folder" << true;
        // This one is a plain file with valid settings at its start. Only its length, 2 GiB, is a
        // reason to move it aside.
        QTest::newRow("huge file") << "huge file" << true;
    }

    /// The settings file and the lock of the data folder are opened by Qt, which would wait at a pipe for
    /// something to write into it, read a huge file whole, and read and write where a link leads. Whatever
    /// is no small file of its own is moved aside first, and the settings start empty.
    void onlyAFileIsKeptAtAFixedName()
    {
        QFETCH(QString, planted);
        QFETCH(bool, setAside);
        const QTemporaryDir folder;
        const QString path = folder.filePath("wendrix3");
        // The victim is itself a valid settings file with fontSize 2. A store that followed the
        // link would therefore show 2 below, where an empty start gives 0.
        QVERIFY(DiskFileStorage(folder.path()).replace("victim", "[General]\nfontSize=2\n"));
        if (planted == "file")
            QVERIFY(QFile::copy(folder.filePath("victim"), path));
        else if (planted == "huge file")
            QVERIFY(QFile::copy(folder.filePath("victim"), path) && QFile(path).resize(qint64(2) << 30));
        else if (!planted.isEmpty())
            plant(planted, path, folder.filePath("victim"));
        // The first name for things set aside is taken, so the store has to go on to
        // "wendrix3.damaged-2" and must not write over what is already there.
        if (setAside)
            QVERIFY(DiskFileStorage(folder.path()).replace("wendrix3.damaged-1", "taken"));

        DiskFileStorage files(folder.path());
        SettingsStore settings(files);
        QCOMPARE(settings.value("fontSize").toInt(), planted == "file" ? 2 : 0);
        // The store must be usable right after it has moved something aside, without another
        // start.
        QVERIFY(settings.setValue("fontSize", 3));
        QCOMPARE(SettingsStore(files).value("fontSize").toInt(), 3);
        const QFileInfo aside(folder.filePath("wendrix3.damaged-2"));
        // exists() follows a link and is false for a dangling one, so the link itself is asked for
        // as well.
        QCOMPARE(aside.exists() || aside.isSymLink(), setAside);
        // Nothing was written where a link led.
        QCOMPARE(DiskFileStorage(folder.path()).read("victim").value(), "[General]\nfontSize=2\n");
        QVERIFY(!QFileInfo::exists(folder.filePath("victim.created")));
        // The earlier file set aside must still be there. In the rows that move nothing, no such
        // file may have been made.
        QCOMPARE(DiskFileStorage(folder.path()).read("wendrix3.damaged-1").has_value(), setAside);
    }

    void withoutAKeychainThePasswordLastsForTheRun()
    {
        const QTemporaryDir folder;
        SystemClock clock;
        // Loading answers through a callback, so the helper turns the event loop until it has
        // come. It returns false when the wait runs out, which fails the test instead of hanging
        // it.
        const auto load = [](CredentialStore &store) {
            bool loaded = false;
            store.load([&] { loaded = true; });
            return QTest::qWaitFor([&] { return loaded; });
        };
        KeychainCredentialStore store(clock, folder.path());
        store.setPassword("geheim");
        // Loading finds no keychain and still has to finish, without clearing the password that
        // was set before it.
        QVERIFY(load(store));
        QCOMPARE(store.password().value(), "geheim");

        // A second store over the same folder stands for the next start. It must find nothing
        // there, so the password may not have been put into a file as a substitute.
        KeychainCredentialStore nextRun(clock, folder.path());
        QVERIFY(load(nextRun));
        QVERIFY(!nextRun.password());
    }

    void noticesArriveWithoutAService()
    {
        FakeClock clock;
        DesktopNotifications notifications(clock);
        notifications.setUp("channel", "Channel");
        QStringList arrived;
        connect(&notifications, &Notifications::arrived, [&](const QString &payload) { arrived << payload; });

        // The next call uses the same id and takes this one's place. Otherwise "replaced" would
        // arrive after 10 s, well before the check at 99 s.
        notifications.schedule({.id = 1, .payload = "replaced", .delay = 10s});
        notifications.schedule({.id = 1, .payload = "soon", .delay = 100s});
        notifications.schedule({.id = 2, .payload = "cancelled", .delay = 20s});
        notifications.schedule({.id = 3, .payload = "tomorrow", .delay = 24h});
        notifications.cancel(2);
        // By now the replaced notice and the cancelled one would both have been due, at 10 s and
        // 20 s, while "soon" needs one second more.
        clock.advance(99s);
        QVERIFY(arrived.isEmpty());
        clock.advance(1s);
        QCOMPARE(arrived, QStringList{"soon"});

        // The computer sleeps through the night.
        clock.setNow(clock.now() + 24h);
        // One minute is enough, since the time was set past the moment when the notice was due.
        // Counting only the time spent awake would make it nearly a day late.
        clock.advance(1min);
        QCOMPARE(arrived, QStringList({"soon", "tomorrow"}));
    }

    void fileCameraDeliversItsFileUnlessClosed()
    {
        const QTemporaryDir folder;
        FakeClock clock;
        FileCamera camera(clock, folder.filePath("cow.jpg"));
        const QSignalSpy delivered(&camera, &Camera::pictureDelivered);
        const QSignalSpy failed(&camera, &Camera::failed);
        // There is no file yet, so the launch has to report a failure, and the signal comes once
        // the clock moves on.
        camera.launch();
        clock.advance(1ms);
        QCOMPARE(failed.size(), 1);

        QVERIFY(DiskFileStorage(folder.path()).replace("cow.jpg", "a cow"));
        camera.launch();
        // Closing between the launch and the delivery must drop the picture, although the file is
        // there now.
        camera.close();
        clock.advance(1ms);
        QVERIFY(delivered.isEmpty());
        camera.launch();
        clock.advance(1ms);
        // value(0) gives an empty result when nothing was delivered, so the comparison fails
        // cleanly where at(0) would stop the program.
        QCOMPARE(delivered.value(0).value(0), QByteArray("a cow"));
    }

    // Last, since it ends the application.
    void terminationAnnouncesTheExitOnce()
    {
        const QTemporaryDir folder;
        DesktopPlatform desktop(folder.path(), {1280, 800}, 160);
        const Platform platform = desktop.platform();
        // The spy has to listen before the signals are raised, or an exit announced early would be
        // missed.
        const QSignalSpy exiting(&platform.device, &Device::exiting);
        platform.device.setKeepAwake(true);
        // Both signals arrive before the event loop runs. They may only be noted at this point,
        // and the exit follows inside exec(), which must then return 0 by itself.
        std::raise(SIGTERM);
        std::raise(SIGINT);
        QCOMPARE(QCoreApplication::exec(), 0);
        // A request after the exit must not announce it again: two signals and this call together
        // count as one.
        platform.device.requestExit();
        QCOMPARE(exiting.size(), 1);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_Desktop.moc"
