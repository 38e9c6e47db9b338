#include "amf/Envelope.h"
#include "amf/Zlib.h"
#include "model/DeviceBudget.h"
#include "model/Model.h"
#include "platform/Instant.h"
#include "support/FakePlatform.h"
#include "vo/ClassNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The first byte of an input picks what the rest goes through: the codec, the request envelope, one of the
// data files on the model's own load road, or one of the answers that the services wait for. An empty corpus
// folder named on the command line is first filled with one small sample of each.

namespace {

/// A record with every kind of field, under names short enough for the fuzzer to hit.
struct Node
{
    double key = -1;
    int count = 0;
    bool flag = false;
    QString text;
    Instant date;
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> children;

    QString caption() const { return text; }
    void setCaption(const QString &caption) { text = caption; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("k", &Node::key);
        field("i", &Node::count);
        field("f", &Node::flag);
        field("t", &Node::text);
        field("d", &Node::date);
        field("n", &Node::next);
        field("c", &Node::children);
        field("a", &Node::caption, &Node::setCaption);
        field.alias("p", &Node::key);
    }
};

} // namespace

template <>
inline constexpr const char *amf::className<Node> = "N";

namespace {

using Nodes = std::vector<std::shared_ptr<Node>>;

/// A limit that spares the fuzzer long runs; references can blow a few bytes up to many.
constexpr qsizetype longestRoundTrip = 1 << 16;

/// Whatever our own writer makes of what could be read must come through our reader and writer unchanged.
template <class T>
void checkRoundTrip(QByteArrayView bytes)
{
    const auto first = amf::decode<T>(bytes);
    if (!first)
        return;
    const QByteArray written = amf::encode(*first);
    if (written.size() > longestRoundTrip)
        return;
    const auto second = amf::decode<T>(written);
    if (!second)
        qFatal("Our own bytes are refused: %s", qPrintable(second.error()));
    if (amf::encode(*second) != written)
        qFatal("The value changed on its way.");
}

void fuzzValues(QByteArrayView bytes)
{
    checkRoundTrip<amf::Value>(bytes);
    checkRoundTrip<Node>(bytes);
    checkRoundTrip<Nodes>(bytes);
    amf::inflate(bytes, longestRoundTrip);
}

void fuzzEnvelopes(QByteArrayView bytes)
{
    std::ignore = amf::Envelope::readRequest(bytes);
    std::ignore = amf::Envelope::readAnswer<amf::Value>(bytes, 1);
    std::ignore = amf::Envelope::readAnswer<Nodes>(bytes, 1);
}

/// Starts a model on a device whose only file is this one, as the start screen does.
struct LoadedDevice
{
    LoadedDevice(const DataFileRow &row, const QByteArray &content)
    {
        device.files.files.insert(row.path(), content);
        model.loadAllLocalData();
    }

    /// A file that could not be loaded has been moved aside.
    bool loaded(const DataFileRow &row) const { return device.files.exists(row.path()); }

    FakePlatform device;
    Model model{device.platform()};
};

/// A data file, through the whole load of a start. What loaded is saved, and that must load again and be
/// saved again unchanged. The first save may differ from the file: it cuts a text that damaged UTF-8 made
/// longer than the cap, and refers back to texts in its own way.
template <DataFile file>
void fuzzDataFile(QByteArrayView bytes)
{
    const DataFileRow &row = DataFiles::row(file);
    QByteArray written;
    {
        LoadedDevice first(row, bytes.toByteArray());
        if (!first.loaded(row))
            return;
        written = row.codec.encode(first.model);
    }
    if (written.size() > longestRoundTrip)
        return;
    LoadedDevice second(row, written);
    if (!second.loaded(row))
        qFatal("Our own %s file is refused.", qPrintable(row.path()));
    if (row.codec.encode(second.model) != written)
        qFatal("The %s file changed on its way.", qPrintable(row.path()));
}

template <class T>
void fuzzAnswer(QByteArrayView bytes)
{
    std::ignore = amf::Envelope::readAnswer<T>(bytes, 1);
}

template <class T>
QByteArray sampleList()
{
    const Records<T> records{std::make_shared<T>(), std::make_shared<T>()};
    return amf::encode(records);
}

QByteArray sampleConfiguration()
{
    auto configuration = std::make_shared<ConfigurationVO>();
    configuration->office = std::make_shared<OfficeVO>();
    configuration->medic = std::make_shared<MedicVO>();
    return amf::encode(configuration);
}

template <class T>
QByteArray sampleAnswer()
{
    return amf::Envelope::writeResult(amf::Call{}, T{});
}

template <class T>
QByteArray sampleListAnswer()
{
    return amf::Envelope::writeResult(amf::Call{}, Records<T>{std::make_shared<T>()});
}

QByteArray sampleFault()
{
    return amf::Envelope::writeFault(amf::Call{}, {.code = "Server.Processing", .message = "Fehler"});
}

QByteArray sampleRequest()
{
    return amf::Envelope::writeRequest(amf::Call{.destination = "d", .operation = "o", .messageId = "m"}, 1,
                                       QStringLiteral("a"));
}

struct Target
{
    void (*fuzz)(QByteArrayView);
    QByteArray (*sample)();
};

template <class T>
constexpr Target listFile(void (*fuzz)(QByteArrayView))
{
    return {fuzz, sampleList<T>};
}

/// A list's answer as a download reads it too: record by record, every other one dropped and the first kept
/// standing in for the later ones, and read once more.
template <class T>
void fuzzListAnswer(QByteArrayView bytes)
{
    fuzzAnswer<std::optional<Records<T>>>(bytes);
    std::shared_ptr<T> first;
    bool keep = false;
    const std::function<bool(std::shared_ptr<T> &, amf::BuiltTexts &)> keeps = [&](std::shared_ptr<T> &entry,
                                                                                   amf::BuiltTexts &built) {
        // Claimed as the download claims them, so that the reader lets go of what is not.
        DeviceBudget::chargeOf(*entry, built);
        if (!first)
            first = entry;
        else if (keep)
            entry = first;
        keep = !keep;
        return keep;
    };
    for (int reading = 0; reading < 2; ++reading)
        std::ignore = amf::Envelope::readSiftedAnswer<T>(bytes, 1, keeps);
}

template <class T>
constexpr Target listAnswer()
{
    return {fuzzListAnswer<T>, sampleListAnswer<T>};
}

using enum DataFile;

// The files in the order of DataFile; then every type that an answer of the server is read as.
constexpr Target targets[] = {
    {fuzzValues, [] { return amf::encode(Nodes{std::make_shared<Node>()}); }},
    {fuzzEnvelopes, sampleRequest},
    {fuzzDataFile<Configuration>, sampleConfiguration},
    listFile<CashVO>(fuzzDataFile<Cash>),
    listFile<CompanyVO>(fuzzDataFile<Companies>),
    listFile<CountryVO>(fuzzDataFile<Countries>),
    listFile<CustomerVO>(fuzzDataFile<Customers>),
    listFile<MedicVO>(fuzzDataFile<Medics>),
    listFile<PatientVO>(fuzzDataFile<Patients>),
    listFile<QSAmountUnitVO>(fuzzDataFile<QSAmountUnits>),
    listFile<QSApplicationVO>(fuzzDataFile<QSApplications>),
    listFile<QSIndicationVO>(fuzzDataFile<QSIndications>),
    listFile<ScheduleVO>(fuzzDataFile<Schedules>),
    listFile<ScheduleTypeVO>(fuzzDataFile<ScheduleTypes>),
    listFile<TreatmentVO>(fuzzDataFile<Treatments>),
    listFile<TreatmentPositionVO>(fuzzDataFile<TreatmentPositions>),
    listFile<TreatmentImageVO>(fuzzDataFile<TreatmentImages>),
    listFile<MedicineVO>(fuzzDataFile<Medicine>),
    listFile<ChargeVO>(fuzzDataFile<ChargeHistory>),
    listFile<SpeciesVO>(fuzzDataFile<Species>),
    listFile<WaitingTimeVO>(fuzzDataFile<WaitingTimes>),
    listFile<ScaleVO>(fuzzDataFile<Scales>),
    {fuzzAnswer<amf::Value>, sampleFault},
    {fuzzAnswer<bool>, sampleAnswer<bool>},
    {fuzzAnswer<Instant>,
     [] { return amf::Envelope::writeResult(amf::Call{}, Instant::fromMSecsSinceEpoch(1'000'000'000'000)); }},
    {fuzzAnswer<std::vector<QString>>,
     [] { return amf::Envelope::writeResult(amf::Call{}, std::vector<QString>{"x"}); }},
    {fuzzAnswer<std::shared_ptr<OfficeVO>>, [] { return sampleAnswer<std::shared_ptr<OfficeVO>>(); }},
    {fuzzAnswer<std::shared_ptr<MedicVO>>, [] { return sampleAnswer<std::shared_ptr<MedicVO>>(); }},
    listAnswer<CompanyVO>(),
    listAnswer<CountryVO>(),
    listAnswer<CustomerVO>(),
    listAnswer<MedicVO>(),
    listAnswer<PatientVO>(),
    listAnswer<QSAmountUnitVO>(),
    listAnswer<QSApplicationVO>(),
    listAnswer<QSIndicationVO>(),
    listAnswer<ScheduleVO>(),
    listAnswer<ScheduleTypeVO>(),
    listAnswer<TreatmentVO>(),
    listAnswer<TreatmentPositionVO>(),
    listAnswer<TreatmentImageVO>(),
    listAnswer<MedicineVO>(),
    listAnswer<ChargeVO>(),
    listAnswer<SpeciesVO>(),
    listAnswer<WaitingTimeVO>(),
    listAnswer<ScaleVO>(),
};
constexpr std::size_t targetCount = std::size(targets);
static_assert(targetCount < 256);

/// A plain zlib stream, as an older version may have written a data file.
QByteArray compressed(const QByteArray &content)
{
    return qCompress(content).sliced(4);
}

void writeSamples(const QString &folder)
{
    const auto put = [&](std::size_t target, const QString &name, const QByteArray &content) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(char(target) + content) != content.size() + 1)
            qFatal("Cannot write the sample %s.", qPrintable(file.fileName()));
    };
    for (std::size_t target = 0; target < targetCount; ++target) {
        const QByteArray sample = targets[target].sample();
        put(target, QString::asprintf("sample-%02zu", target), sample);
        if (target >= 2 && target < 2 + DataFiles::count)
            put(target, QString::asprintf("sample-%02zu-zlib", target), compressed(sample));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Timers and lists of the model are QObjects; one application serves every input.
    static QCoreApplication application(*argc, *argv);
    for (int i = 1; i < *argc; ++i) {
        const QString argument = QString::fromLocal8Bit((*argv)[i]);
        if (argument.startsWith(u'-'))
            continue;
        const QDir folder(argument);
        if (folder.exists() && folder.isEmpty())
            writeSamples(argument);
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const quint8 *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(data + 1, qsizetype(size - 1));
    targets[data[0] % targetCount].fuzz(bytes);
    return 0;
}
