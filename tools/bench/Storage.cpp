#include "bench/Bench.h"

#include "amf/Codec.h"
#include "model/DeviceBudget.h"
#include "model/Model.h"
#include "services/Purge.h"
#include "vo/ClassNames.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int runs = 5;

using Position = TreatmentPositionVO;

QDataStream &operator<<(QDataStream &stream, Instant instant)
{
    return stream << std::bit_cast<qint64>(instant);
}

QDataStream &operator>>(QDataStream &stream, Instant &instant)
{
    qint64 bits = 0;
    stream >> bits;
    instant = std::bit_cast<Instant>(bits);
    return stream;
}

QDataStream &operator<<(QDataStream &stream, const RareText &text)
{
    return stream << text.text();
}

QDataStream &operator>>(QDataStream &stream, RareText &text)
{
    QString read;
    stream >> read;
    text = read;
    return stream;
}

/// Hands each field of a record to a function.
template <class Function>
struct EachField
{
    void operator()(const char *, auto member) { function(member); }
    void alias(const char *, auto member) { function(member); }

    Function function;
};

template <class Function>
void forEachField(Function function)
{
    EachField<Function> visitor{function};
    Position::fields(visitor);
}

QByteArray encodeWithDataStream(const Records<Position> &positions)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const auto &position : positions)
        forEachField([&](auto member) { stream << (*position).*member; });
    return bytes;
}

Records<Position> decodeWithDataStream(const QByteArray &bytes)
{
    Records<Position> positions;
    for (QDataStream stream(bytes); !stream.atEnd();) {
        Position &position = *positions.emplace_back(std::make_shared<Position>());
        forEachField([&](auto member) { stream >> position.*member; });
    }
    return positions;
}

void compareCodecs(const Records<Position> &positions)
{
    QByteArray ours;
    QByteArray theirs;
    Bench::report("encode_vs_qdatastream",
                  Bench::median(runs,
                                [&] {
                                    return Bench::millisecondsOf([&] { ours = amf::encode(positions); })
                                        / Bench::millisecondsOf(
                                               [&] { theirs = encodeWithDataStream(positions); });
                                }),
                  "times");

    const auto timeDecoding = [&](auto decode) {
        Records<Position> decoded;
        const double time = Bench::millisecondsOf([&] { decoded = decode(); });
        if (decoded.size() != positions.size())
            qFatal("Positions were lost in decoding.");
        return time;
    };
    Bench::report("decode_vs_qdatastream",
                  Bench::median(runs,
                                [&] {
                                    return timeDecoding([&] {
                                               return std::move(*amf::decode<Records<Position>>(ours));
                                           })
                                        / timeDecoding([&] { return decodeWithDataStream(theirs); });
                                }),
                  "times");
}

double timePurgingHalf(Model &model)
{
    std::vector<Instant> entered;
    for (const auto &treatment : model.treatments.source())
        entered.push_back(treatment->entryDate);
    std::sort(entered.begin(), entered.end());
    return Bench::millisecondsOf([&] { Purge::removeEnteredBefore(model, entered[entered.size() / 2]); });
}

/// Copies the file to a new one a block of 1 MiB at a time with one fsync at the end, as `dd bs=1M
/// conv=fsync` does, and removes the copy again. The file is read in blocks, so that the benchmark holds no
/// more of it than the app does while it writes it.
double millisecondsOfTheDisk(const QString &from, const QString &path)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("The file to copy cannot be read.");
    QByteArray block(1 << 20, Qt::Uninitialized);
    const double time = Bench::millisecondsOf([&] {
        const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (qint64 got; handle >= 0 && (got = source.read(block.data(), block.size())) > 0;) {
            for (qint64 done = 0; done < got;) {
                const ssize_t written = ::write(handle, block.constData() + done, std::size_t(got - done));
                if (written <= 0)
                    qFatal("The disk takes no more.");
                done += written;
            }
        }
        if (handle < 0 || ::fsync(handle) != 0 || ::close(handle) != 0)
            qFatal("The disk cannot be written.");
    });
    QFile::remove(path);
    return time;
}

/// An edit of a position and its save off the main thread, once the parts are encoded after the start: the
/// longest hold of the main thread from the edit until the save has landed, and the save's time from its
/// coming due until it has landed against the disk's for as many bytes.
std::pair<double, double> timeEditingAPosition(Bench &bench, Model &model)
{
    Bench::waitUntil([&] { return !model.store.isEncodingAhead(); });
    const auto &positions = model.treatmentPositions.source();
    if (positions.empty()) // The budget had no room for any.
        return {0, 0};
    const auto position = positions[positions.size() / 2];
    QElapsedTimer saving;
    HeldWatch held(1ms); // A quarter frame is 4 ms.
    held.measure([&] {
        // Comes due just before the save does.
        model.clock().singleShot(500ms, &model, [&] { saving.start(); });
        position->set(&TreatmentPositionVO::quantity, position->quantity + 1);
        model.saveLocalTreatmentPositions();
    });
    Bench::waitUntil([&] { return saving.isValid() && !model.store.isSaving(); });
    const double save = double(saving.nsecsElapsed()) / 1e6;
    const double longestHold = held.longest();

    const QString path = bench.dataDir + "/" + DataFiles::row(DataFile::TreatmentPositions).path();
    return {longestHold, save / millisecondsOfTheDisk(path, path + ".disk")};
}

/// What a fresh process prints in runStorageOnce().
QByteArrayList figuresOfAFreshProcess(const QString &dataDir)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {"--storage-run", "--data-dir", dataDir});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        qFatal("A storage run has failed.");
    return process.readAllStandardOutput().split(' ');
}

constexpr std::pair<const char *, const char *> storageFigures[] = {{"load_all", "ms"},
                                                                    {"save_positions", "ms"},
                                                                    {"peak_memory", "MB"},
                                                                    {"purge", "ms"},
                                                                    {"budget_taken", "%"},
                                                                    {"edit_position_held", "ms"},
                                                                    {"save_positions_vs_disk", "times"}};

} // namespace

void measureStorage(Bench &bench)
{
    // Each run has a process of its own, as each start of the app has. In a shared one, a small practice
    // would load into the memory that the last run has left, and only a large one would pay for new pages.
    std::array<QByteArrayList, runs> results;
    for (QByteArrayList &result : results)
        result = figuresOfAFreshProcess(bench.dataDir);
    for (std::size_t figure = 0; figure < std::size(storageFigures); ++figure) {
        auto run = results.begin();
        const double value = Bench::median(runs, [&] { return (run++)->at(qsizetype(figure)).toDouble(); });
        Bench::report(storageFigures[figure].first, value, storageFigures[figure].second);
    }

    Model model(bench.platform());
    model.loadAllLocalData();
    compareCodecs(model.treatmentPositions.source());
}

void runStorageOnce(Bench &bench)
{
    Model model(bench.platform());
    model.store.setSaving(LocalStore::Saving::OffTheMainThread);
    const double load = Bench::millisecondsOf([&] { model.loadAllLocalData(); });
    const auto [held, saveVsDisk] = timeEditingAPosition(bench, model);
    model.saveLocalTreatmentPositions();
    const double save = Bench::millisecondsOf([&] { model.writeOutstandingSaves(); });
    model.saveAllLocalData();
    model.writeOutstandingSaves();
    const double memory = Bench::peakResidentMegabytes();
    const double taken = 100.0 * double(DataFiles::charged(model)) / double(DeviceBudget::most);
    const QStringList figures{QString::number(load),      QString::number(save),
                              QString::number(memory),    QString::number(timePurgingHalf(model)),
                              QString::number(taken),     QString::number(held),
                              QString::number(saveVsDisk)};
    std::fputs(qPrintable(figures.join(' ')), stdout);
}
