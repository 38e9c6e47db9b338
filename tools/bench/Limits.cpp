#include "bench/Bench.h"

#include "amf/Envelope.h"
#include "amf/Zlib.h"
#include "collections/RecordIndex.h"
#include "model/Model.h"
#include "services/HttpClient.h"
#include "services/PhotoDownload.h"
#include "services/RemotingClient.h"
#include "utils/PhotoFiles.h"
#include "vo/TreatmentPositionVO.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr double mebibyte = 1 << 20;
constexpr qint64 floodChunk = 1 << 20;

/// The operations that answer with a list of records.
constexpr const char16_t *listOperations[] = {
    u"getMedics",         u"getCompanies",      u"getCountries",     u"getCustomers",
    u"getSpecies",        u"getPatients",       u"getTreatments",    u"getTreatmentPositions",
    u"getSchedules",      u"getMedicine",       u"getChargeHistory", u"getScales",
    u"getQSAmountUnits",  u"getQSApplications", u"getQSIndications", u"getWaitingTimes",
    u"getTreatmentImages"};

/// The bytes of the longest answer that a full download of the practice brings.
double largestAnswerMegabytes(Bench &bench)
{
    Model model(bench.platform(), bench.server);
    model.loadAllLocalData();
    if (!model.office)
        qFatal("The benchmark's practice is not on the disk.");

    HttpClient http(model.clock(), 10min, std::numeric_limits<qint64>::max());
    qsizetype largest = 0;
    int number = 0;
    for (const char16_t *operation : listOperations) {
        const amf::Call call{++number, model.serviceDestination, QString::fromUtf16(operation), u"bench"_s};
        bool answered = false;
        http.post(QUrl(model.serviceEndpoint), amf::Envelope::contentType,
                  amf::Envelope::writeRequest(call, model.office->officeId, QString(), model.versionNumber()),
                  [&](const HttpReply &reply) {
                      if (!reply.isSuccess())
                          qFatal("The server does not answer %s.", qPrintable(call.operation));
                      largest = std::max(largest, reply.body.size());
                      answered = true;
                  });
        Bench::waitUntil([&] { return answered; });
    }
    return double(largest) / mebibyte;
}

/// The longest file that the app's camera can write: 1200 x 800 pixels of noise in the finest quality.
double largestPhotoKilobytes()
{
    QImage noise(1200, 800, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xFF000000;
    }
    QByteArray file;
    QBuffer buffer(&file);
    noise.save(&buffer, "JPEG", 100);
    return double(file.size()) / 1024;
}

/// Starts a process that sends every request an endless answer, and gives its address.
QString startFlood(QProcess &flood, qint64 bytes)
{
    flood.start(QCoreApplication::applicationFilePath(), {"--flood", QString::number(bytes)});
    if (!flood.waitForReadyRead(-1))
        qFatal("The flood does not start.");
    return QString::fromUtf8(flood.readLine()).trimmed();
}

/// The peak memory of a fresh process in which the app receives the flood as a photo or as an answer.
double peakOfFloodRun(const char *kind, qint64 bytes)
{
    QProcess flood;
    const QString address = startFlood(flood, bytes);
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {"--flood-run", kind, "--server", address});
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("The app has not survived the flood: %s", run.readAllStandardError().constData());
    flood.kill();
    flood.waitForFinished();
    return run.readAllStandardOutput().toDouble();
}

/// Indexes 40,000 positions by their own keys, which count up by `step` from `first`.
double indexMilliseconds(double first, double step)
{
    constexpr int count = 40'000;
    std::vector<TreatmentPositionVO> positions(count);
    for (int i = 0; i < count; ++i)
        positions[std::size_t(i)].positionId = first + i * step;
    return Bench::median(5, [&] {
        RecordIndex<TreatmentPositionVO> index(&TreatmentPositionVO::positionId);
        return Bench::millisecondsOf([&] {
            index.reset(positions.size());
            for (TreatmentPositionVO &position : positions)
                index.insert(position);
        });
    });
}

} // namespace

void measureLimits(Bench &bench)
{
    Bench::report("largest_answer", largestAnswerMegabytes(bench), "MiB");
    Bench::report("answer_limit", double(amf::largestAnswer) / mebibyte, "MiB");
    Bench::report("largest_photo", largestPhotoKilobytes(), "KiB");
    Bench::report("photo_limit", double(WendrixUtils::largestPhotoFile) / 1024, "KiB");
    // Keys from 1e18 on are whole numbers that lie 128 apart; those from 1e300 on are no 64-bit number.
    Bench::report("index_keys", indexMilliseconds(1, 1), "ms");
    Bench::report("index_keys_from_1e18", indexMilliseconds(1e18, 256), "ms");
    Bench::report("index_keys_from_1e300", indexMilliseconds(1e300, 1e285), "ms");
    constexpr int runs = 5;
    Bench::report("peak_500mib_photo",
                  Bench::median(runs, [] { return peakOfFloodRun("photo", 500LL << 20); }), "MB");
    Bench::report("peak_1gib_answer", Bench::median(runs, [] { return peakOfFloodRun("answer", 1LL << 30); }),
                  "MB");
}

void serveFlood(qint64 bytes)
{
    const QByteArray filler(floodChunk, '\0');
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        qFatal("The flood cannot listen.");
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = listener.nextPendingConnection();
        auto left = std::make_shared<qint64>(bytes);
        const auto refill = [socket, left, &filler] {
            while (*left > 0 && socket->bytesToWrite() < 4 * floodChunk) {
                const qint64 size = std::min(*left, floodChunk);
                socket->write(filler.first(size));
                *left -= size;
            }
            if (*left == 0)
                socket->disconnectFromHost();
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, refill] {
            // Whatever was asked: a JPEG's start, then zeros, with no length said beforehand.
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            socket->write(
                "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: image/jpeg\r\n\r\n\xFF\xD8\xFF\xE0");
            refill();
        });
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    std::printf("http://127.0.0.1:%d\n", listener.serverPort());
    std::fflush(stdout);
    QCoreApplication::exec();
}

void runFloodOnce(Bench &bench, const QString &kind)
{
    Model model(bench.platform(), bench.server);
    bool refused = false;
    bool done = false;
    if (kind == "photo"_L1) {
        PhotoDownload download(model);
        auto photo = std::make_shared<TreatmentImageVO>();
        photo->uuid = u"flood"_s;
        download.loadImages({photo}, [&](PhotoDownload::Outcome outcome) {
            refused = outcome == PhotoDownload::Outcome::Incomplete && !WendrixUtils::photoFileExists(*photo);
            done = true;
        });
        Bench::waitUntil([&] { return done; });
    } else {
        RemotingClient client(model);
        client.call<amf::Value>(u"getTreatmentPositions"_s,
                                {[&](amf::Value) { done = true; },
                                 [&](const RemoteFault &fault) {
                                     refused = fault.tooLarge;
                                     done = true;
                                 }},
                                0, QString(), model.versionNumber());
        Bench::waitUntil([&] { return done; });
    }
    if (!refused)
        qFatal("The flood was taken.");
    std::printf("%.2f", Bench::peakResidentMegabytes());
}
