#include "bench/Bench.h"

#include "amf/Codec.h"
#include "model/Model.h"
#include "services/Purge.h"
#include "vo/ClassNames.h"

#include <QDataStream>
#include <QFile>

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

double timeLoading(Bench &bench)
{
    Model model(bench.platform());
    return Bench::millisecondsOf([&] { model.loadAllLocalData(); });
}

double timePurge(Bench &bench)
{
    Model model(bench.platform());
    model.loadAllLocalData();
    std::vector<Instant> entered;
    for (const auto &treatment : model.treatments.source())
        entered.push_back(treatment->entryDate);
    std::sort(entered.begin(), entered.end());
    return Bench::millisecondsOf([&] { Purge::removeEnteredBefore(model, entered[entered.size() / 2]); });
}

} // namespace

void measureStorage(Bench &bench)
{
    Bench::report("load_all", Bench::median(runs, [&] { return timeLoading(bench); }), "ms");
    Bench::report("purge", Bench::median(runs, [&] { return timePurge(bench); }), "ms");

    Model model(bench.platform());
    model.loadAllLocalData();
    Bench::report("save_positions",
                  Bench::median(runs,
                                [&] {
                                    model.saveLocalTreatmentPositions();
                                    return Bench::millisecondsOf([&] { model.writeOutstandingSaves(); });
                                }),
                  "ms");
    compareCodecs(model.treatmentPositions.source());
}

double loadAndSaveForPeakMemory(Bench &bench)
{
    Model model(bench.platform());
    model.loadAllLocalData();
    model.saveAllLocalData();
    model.writeOutstandingSaves();

    // getrusage() would count the peak of the parent process too.
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return text.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}
