#include "amf/Codec.h"
#include "model/DataFiles.h"
#include "support/EveryText.h"
#include "support/MemoryLimit.h"
#include "vo/AllRecords.h"
#include "vo/ClassNames.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr rlim_t addressSpace = rlim_t(1) << 30;
constexpr double mostMegabytes = 400;

/// A text of so many letters that begins with the number, so that no two records share it.
QString textOf(int number, int letters)
{
    const QString start = QString::number(number) + u' ';
    return start + QString(std::max<qsizetype>(0, letters - start.size()), u'K');
}

/// The list of a kind: first records that have been sent, each with a text of so many letters, then one new
/// and one changed record, which have not. Records that have been sent are given keys apart from the changed
/// one's.
template <class T>
Records<T> plantedList(int sent, int letters, void (*fill)(T &, double key, const QString &text))
{
    Records<T> list;
    list.reserve(std::size_t(sent) + 2);
    for (int key = 1; key <= sent; ++key) {
        auto record = std::make_shared<T>();
        fill(*record, key < 500 ? key : key + 1, textOf(key, letters));
        list.push_back(std::move(record));
    }
    auto made = std::make_shared<T>();
    fill(*made, -1'700'000'000'000.0, textOf(0, letters));
    made->changed = true;
    list.push_back(made);
    auto changed = std::make_shared<T>();
    fill(*changed, 500, u"geändert"_s);
    changed->changed = true;
    list.push_back(changed);
    return list;
}

// The text is the record's name, which the search index copies, or its memo, which it does not.
template <bool searched>
void fillCustomer(CustomerVO &customer, double key, const QString &text)
{
    customer.customerId = key;
    if (searched)
        customer.name = text;
    else
        customer.memo = text;
}

template <bool searched>
void fillPatient(PatientVO &patient, double key, const QString &text)
{
    patient.patientId = key;
    patient.customerId = 1;
    if (searched)
        patient.name = text;
    else
        patient.memo = text;
}

void fillTreatment(TreatmentVO &treatment, double key, const QString &text)
{
    treatment.treatmentId = key;
    treatment.customerId = 1;
    treatment.patientId = 1;
    treatment.info = text;
}

template <class T, void (*fill)(T &, double, const QString &)>
void fillEveryText(T &record, double key, const QString &text)
{
    fill(record, key, text);
    EveryText::fill(record, [&](int field) { return text + QChar(u'a' + field); });
}

double peakMegabytesOf(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf("VmHWM:") + 6).trimmed().split(' ').value(0).toDouble() / 1024;
}

template <class T>
Records<T> storedList(const QDir &folder, const QString &name)
{
    QFile file(folder.filePath(name + u".ewk"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto decoded = amf::decode<Records<T>>(file.readAll());
    return decoded ? std::move(*decoded) : Records<T>();
}

template <class T>
bool keepsUnsent(const Records<T> &list)
{
    const auto has = [&](double key) {
        return std::ranges::any_of(list, [&](const auto &record) { return record->pkId() == key; });
    };
    return has(-1'700'000'000'000.0) && has(500);
}

} // namespace

/// The real program, started on data files that hold more than the device keeps, in a process whose address
/// space is limited as a phone's memory is.
class FullDeviceStart : public QObject
{
    Q_OBJECT

private slots:
    void startOnFilesBeyondTheBudgetEnds_data()
    {
        QTest::addColumn<int>("records");    // That have been sent, in each of the lists.
        QTest::addColumn<int>("letters");    // Of each one's text.
        QTest::addColumn<bool>("searched");  // Whether the text is a name, which the search index copies.
        QTest::addColumn<bool>("everyText"); // Whether every plain text of the record holds one of its own.
        // 126 MiB of texts in memory for each list.
        QTest::newRow("names of a million letters") << 63 << (1 << 20) << true << false;
        QTest::newRow("memos of a million letters") << 63 << (1 << 20) << false << false;
        // Short records that take 200 to 300 MB in memory for each list, its file of some 60 MB within its
        // limit.
        QTest::newRow("many short records") << 350'000 << 8 << true << false;
        // Each text a few letters and a heap block of its own, so that the texts take five times their
        // letters.
        QTest::newRow("many short texts in each record") << 300'000 << 4 << true << true;
    }

    void startOnFilesBeyondTheBudgetEnds()
    {
        QFETCH(int, records);
        QFETCH(int, letters);
        QFETCH(bool, searched);
        QFETCH(bool, everyText);
        const QString program = qEnvironmentVariable("WENDRIX_PROGRAM");
        QVERIFY2(QFile::exists(program), "WENDRIX_PROGRAM names no program");
        QTemporaryDir data;
        QVERIFY(data.isValid());
        QDir folder(data.path());
        QVERIFY(folder.mkdir(DataFiles::folder) && folder.cd(DataFiles::folder));
        const auto plant = [&](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name + u".ewk"_s));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        };
        const auto filled = [&](auto plain, auto every) { return everyText ? every : plain; };
        plant(u"customers"_s,
              amf::encode(plantedList<CustomerVO>(records, letters,
                                                  filled(searched ? fillCustomer<true> : fillCustomer<false>,
                                                         fillEveryText<CustomerVO, fillCustomer<true>>))));
        plant(u"patients"_s,
              amf::encode(plantedList<PatientVO>(records, letters,
                                                 filled(searched ? fillPatient<true> : fillPatient<false>,
                                                        fillEveryText<PatientVO, fillPatient<true>>))));
        plant(u"treatments"_s,
              amf::encode(plantedList<TreatmentVO>(
                  records, letters, filled(fillTreatment, fillEveryText<TreatmentVO, fillTreatment>))));

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        // A sanitizer reserves far more address space than any limit leaves: there the start only has to end.
        if (!MemoryLimit::sanitized) {
            app.setChildProcessModifier([] {
                const rlimit limit{addressSpace, addressSpace};
                ::setrlimit(RLIMIT_AS, &limit);
            });
        }
        app.start(program, {u"--data-dir"_s, data.path(), u"--server"_s, u"http://127.0.0.1:9"_s});
        QVERIFY(app.waitForStarted());

        // The start has ended once the lists that did not fit are set aside and written anew.
        const auto setAside = [&] { return folder.entryList({u"*.damaged-*"_s}, QDir::Files); };
        const auto settled = [&] {
            return !setAside().isEmpty() && folder.entryList({u"*.new"_s, u"commit"_s}).isEmpty();
        };
        bool ended = false;
        for (int tenth = 0; tenth < (MemoryLimit::sanitized ? 3000 : 600) && !ended && !settled(); ++tenth)
            ended = app.waitForFinished(100);
        // The files are set aside one by one, each before its list is written anew.
        for (int second = 0; second < 10 && !ended && settled(); ++second)
            ended = app.waitForFinished(1000);
        const double peak = peakMegabytesOf(app.processId());
        QVERIFY2(!ended, app.readAll().right(2000).constData());
        app.terminate();
        QVERIFY(app.waitForFinished(30'000));
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0,
                 app.readAll().right(2000).constData());
        QCOMPARE_GT(peak, 0);
        qInfo("Peak of the start: %.0f MB resident", peak);
        if (!MemoryLimit::sanitized)
            QCOMPARE_LT(peak, mostMegabytes);

        // Every record that has not been sent is there; of the others, what fits, and the files that held
        // more are set aside whole.
        const auto customers = storedList<CustomerVO>(folder, u"customers"_s);
        const auto patients = storedList<PatientVO>(folder, u"patients"_s);
        const auto treatments = storedList<TreatmentVO>(folder, u"treatments"_s);
        QVERIFY(keepsUnsent(customers));
        QVERIFY(keepsUnsent(patients));
        QVERIFY(keepsUnsent(treatments));
        const std::size_t planted = std::size_t(records) + 2;
        QCOMPARE_LT(customers.size() + patients.size() + treatments.size(), 3 * planted);
        QStringList cut;
        for (const auto &[name, size] :
             {std::pair(u"customers"_s, customers.size()), std::pair(u"patients"_s, patients.size()),
              std::pair(u"treatments"_s, treatments.size())}) {
            if (size < planted)
                cut << name + u".ewk.damaged-1"_s;
        }
        QCOMPARE(setAside(), cut);
    }
};

QTEST_GUILESS_MAIN(FullDeviceStart)
#include "tst_FullDeviceStart.moc"
