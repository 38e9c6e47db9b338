#include "bench/Bench.h"

#include "amf/Envelope.h"
#include "amf/Zlib.h"
#include "collections/RecordIndex.h"
#include "model/Model.h"
#include "services/DownloadChain.h"
#include "services/HttpClient.h"
#include "services/PhotoDownload.h"
#include "services/PhotoUpload.h"
#include "services/RemotingClient.h"
#include "utils/PhotoFiles.h"
#include "vo/ClassNames.h"
#include "vo/TreatmentPositionVO.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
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

/// Noise in the finest quality, the longest JPEG of its size.
QByteArray noisePhoto(QSize size, bool progressive)
{
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = random.generate() | 0xFF000000;
    }
    QByteArray file;
    QBuffer buffer(&file);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    writer.write(noise);
    return file;
}

/// The longest file that the app's camera can write: 1200 x 800 pixels of noise.
const QByteArray &largestPhoto()
{
    static const QByteArray photo = noisePhoto({1200, 800}, false);
    return photo;
}

/// How long the check of a photo's picture data takes, which decodes it to its last line.
double photoCheckMilliseconds(const QByteArray &photo)
{
    return Bench::median(5, [&] {
        return Bench::millisecondsOf([&] {
            if (WendrixUtils::photoFormOf(photo) != WendrixUtils::PhotoForm::Whole)
                qFatal("The photo to check is not whole.");
        });
    });
}

/// How many customers refer back to one name of a million letters in the answer and in the data file that
/// are refused for it: in about 1 MiB they would stand for 2 GiB.
constexpr int referringCustomers = 2000;

/// The customers of that data file, referring back to the name as often as they can.
QByteArray referringCustomersFile()
{
    const QString name(amf::largestText, u'K');
    Records<CustomerVO> customers;
    for (int key = 1; key <= referringCustomers; ++key) {
        customers.push_back(std::make_shared<CustomerVO>());
        customers.back()->customerId = key;
        customers.back()->name = name;
    }
    return amf::encode(customers, amf::Texts::AsGiven);
}

/// Starts a process that sends every request an endless answer, or for the kind "text" a valid answer in
/// which one customer's name has that many bytes, or for "references" one in which many customers refer
/// back to one long name, and gives its address.
QString startFlood(QProcess &flood, qint64 bytes, const QString &kind)
{
    flood.start(QCoreApplication::applicationFilePath(),
                kind == "text"_L1 ? QStringList{"--flood-text", QString::number(bytes)}
                    : kind == "references"_L1
                    ? QStringList{"--flood-references", QString::number(referringCustomers)}
                    : QStringList{"--flood", QString::number(bytes)});
    if (!flood.waitForReadyRead(-1))
        qFatal("The flood does not start.");
    return QString::fromUtf8(flood.readLine()).trimmed();
}

/// The peak memory and the longest hold of the event loop, of a fresh process in which the app meets the
/// flood of this kind.
struct FloodFigures
{
    double peak = 0;
    double held = 0;
};

FloodFigures floodRun(const char *kind, qint64 bytes)
{
    QProcess flood;
    const QString address = startFlood(flood, bytes, QString::fromLatin1(kind));
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), {"--flood-run", kind, "--server", address});
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("The app has not survived the flood: %s", run.readAllStandardError().constData());
    flood.kill();
    flood.waitForFinished();
    const QList<QByteArray> figures = run.readAllStandardOutput().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

/// Reports the medians of the peak and of the hold.
void reportFlood(const char *name, const char *kind, qint64 bytes)
{
    constexpr int runs = 5;
    std::vector<FloodFigures> results(runs);
    for (FloodFigures &result : results)
        result = floodRun(kind, bytes);
    auto each = results.begin();
    Bench::report((u"peak_"_s + QLatin1StringView(name)).toLatin1().constData(),
                  Bench::median(runs, [&] { return (each++)->peak; }), "MB");
    each = results.begin();
    Bench::report((u"held_"_s + QLatin1StringView(name)).toLatin1().constData(),
                  Bench::median(runs, [&] { return (each++)->held; }), "ms");
}

/// Indexes 40,000 positions by their own keys, which count up by `step` from `first`.
double indexMilliseconds(double first, double step)
{
    constexpr int count = 40'000;
    Records<TreatmentPositionVO> positions(count);
    for (int i = 0; i < count; ++i) {
        positions[std::size_t(i)] = std::make_shared<TreatmentPositionVO>();
        positions[std::size_t(i)]->positionId = first + i * step;
    }
    return Bench::median(5, [&] {
        RecordIndex<TreatmentPositionVO> index(&TreatmentPositionVO::positionId);
        return Bench::millisecondsOf([&] {
            index.reset(positions.size());
            for (std::size_t slot = 0; slot < positions.size(); ++slot)
                index.insert(slot, positions[slot]->positionId, positions);
        });
    });
}

} // namespace

void measureLimits(Bench &bench)
{
    Bench::report("largest_answer", largestAnswerMegabytes(bench), "MiB");
    Bench::report("answer_limit", double(amf::largestAnswer) / mebibyte, "MiB");
    Bench::report("largest_photo", double(largestPhoto().size()) / 1024, "KiB");
    Bench::report("photo_limit", double(WendrixUtils::largestPhotoFile) / 1024, "KiB");
    Bench::report("check_largest_photo", photoCheckMilliseconds(largestPhoto()), "ms");
    // Near the longest photo that a download takes, in the form that asks the most of the check.
    const QByteArray longest = noisePhoto({4000, 2800}, true);
    Bench::report("longest_progressive_photo", double(longest.size()) / mebibyte, "MiB");
    Bench::report("check_longest_progressive_photo", photoCheckMilliseconds(longest), "ms");
    // Keys from 1e18 on are whole numbers that lie 128 apart; those from 1e300 on are no 64-bit number.
    Bench::report("index_keys", indexMilliseconds(1, 1), "ms");
    Bench::report("index_keys_from_1e18", indexMilliseconds(1e18, 256), "ms");
    Bench::report("index_keys_from_1e300", indexMilliseconds(1e300, 1e285), "ms");
    reportFlood("500mib_photo", "photo", 500LL << 20);
    reportFlood("1gib_answer", "answer", 1LL << 30);
    reportFlood("120mib_text_answer", "text", 120LL << 20);
    reportFlood("referring_answer", "references", 0);
    reportFlood("referring_data_file_start", "referring file", 0);
    reportFlood("1gib_photo_upload", "upload", 0);
    reportFlood("2gib_data_file_start", "huge file", 0);
    reportFlood("proc_link_start", "proc link", 0);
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

void serveTextAnswers(qint64 textBytes, int count)
{
    // The chain asks for the practice first; every other list but the customers comes empty.
    const auto office = std::make_shared<OfficeVO>();
    office->officeId = 1;
    const QString name(qsizetype(textBytes), u'a');
    Records<CustomerVO> customers;
    for (int key = 1; key <= count; ++key) {
        customers.push_back(std::make_shared<CustomerVO>());
        customers.back()->customerId = key;
        customers.back()->name = name;
    }
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost))
        qFatal("The flood cannot listen.");
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = listener.nextPendingConnection();
        auto received = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket, received] {
            *received += socket->readAll();
            const qsizetype headerEnd = received->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QByteArray headers = received->first(headerEnd).toLower();
            const qsizetype length = headers.sliced(headers.indexOf("content-length:") + 15)
                                         .split('\r')
                                         .value(0)
                                         .trimmed()
                                         .toLongLong();
            if (received->size() < headerEnd + 4 + length)
                return;
            const auto request = amf::Envelope::readRequest(received->sliced(headerEnd + 4, length));
            if (!request)
                qFatal("The flood cannot read a request.");
            const QString &operation = request->call.operation;
            const QByteArray body = operation == "getOffice"_L1
                ? amf::Envelope::writeResult(request->call, office)
                : operation == "getCustomers"_L1 ? amf::Envelope::writeResult(request->call, customers)
                                                 : amf::Envelope::writeResult(request->call, amf::Array{});
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Type: application/x-amf\r\n"
                          "Content-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    std::printf("http://127.0.0.1:%d\n", listener.serverPort());
    std::fflush(stdout);
    QCoreApplication::exec();
}

void runFloodOnce(Bench &bench, const QString &kind)
{
    Model model(bench.platform(), bench.server);
    // Made before the watch starts: writing it is no part of the start.
    const QByteArray planted = kind == "referring file"_L1 ? referringCustomersFile() : QByteArray();
    HeldWatch held;
    bool refused = false;
    bool done = false;
    FileStorage &files = model.platform.files;
    if (kind == "referring file"_L1) {
        if (!files.write(u"Wendrix/customers.ewk"_s, planted))
            qFatal("The customers cannot be planted.");
        held.measure([&] { model.loadAllLocalData(); });
        refused =
            files.read(u"Wendrix/customers.ewk.damaged-1"_s) == planted && model.customers.source().empty();
    } else if (kind == "huge file"_L1 || kind == "proc link"_L1) {
        // Planted at a data file's name while the app was closed; the start sets it aside.
        const QString path = files.absolutePath(u"Wendrix/patients.ewk"_s);
        QDir().mkpath(QFileInfo(path).path());
        if (kind == "huge file"_L1) {
            QFile huge(path);
            if (!huge.open(QIODevice::WriteOnly) || !huge.resize(2LL << 30))
                qFatal("The huge file cannot be made.");
        } else if (!QFile::link(u"/proc/self/pagemap"_s, path)) {
            qFatal("The link cannot be made.");
        }
        held.measure([&] { model.loadAllLocalData(); });
        const QFileInfo aside(path + u".damaged-1"_s);
        refused = (aside.exists() || aside.isSymLink()) && model.patients.source().empty();
    } else if (kind == "upload"_L1) {
        // A photo waiting for its upload, whose file has been replaced by one of 1 GiB.
        auto photo = std::make_shared<TreatmentImageVO>();
        photo->uuid = u"flood"_s;
        const QString path = *WendrixUtils::photoPath(*photo);
        QFile huge(files.absolutePath(path));
        if (!files.write(path, "\xFF\xD8\xFF\xE0") || !huge.resize(1LL << 30))
            qFatal("The huge photo cannot be made.");
        PhotoUpload upload(model);
        held.measure([&] {
            upload.post(*photo, [&](PhotoUpload::Outcome outcome, const QString &) {
                refused = outcome == PhotoUpload::Outcome::NoPhoto;
                done = true;
            });
        });
        Bench::waitUntil([&] { return done; });
    } else if (kind == "text"_L1 || kind == "references"_L1) {
        model.loadAllLocalData();
        RemotingClient client(model);
        DownloadChain chain(model, client);
        RunToken::Maker runs;
        chain.getRemoteData(runs.next(), false);
        Bench::waitUntil([&] { return !chain.isRunning(); });
        held.measure([&] { model.writeOutstandingSaves(); });
        // The alert comes up after the busy overlay has gone.
        Bench::waitUntil([&] { return model.alert.current() || !model.customers.source().empty(); });
        // A name too long is left out with its customer; an answer that stands for too much is refused.
        const Alert::Entry *alert = model.alert.current();
        refused = model.office && model.customers.source().empty()
            && (kind == "text"_L1 ? alert->title == u"Daten nicht übernommen"_s
                                  : alert->text.contains(u"mit ihren Verweisen"_s));
    } else if (kind == "photo"_L1) {
        PhotoDownload download(model);
        auto photo = std::make_shared<TreatmentImageVO>();
        photo->uuid = u"flood"_s;
        RunToken::Maker runs;
        download.loadImages(runs.next(), {photo}, [&](PhotoDownload::Outcome outcome) {
            refused =
                outcome == PhotoDownload::Outcome::Incomplete && !WendrixUtils::isAnythingAtPhotoName(*photo);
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
    std::printf("%.2f %.2f", Bench::peakResidentMegabytes(), held.longest());
}
