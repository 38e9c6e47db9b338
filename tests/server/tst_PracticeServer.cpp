/*
 * Tests the practice server over local sockets. Rig runs it inside the test on a fake clock, so a
 * test can change records or script a reaction directly and then see what a client gets; StandIn
 * runs the server program as a process of its own, for what must outlive a run. Both inherit
 * Caller, where a call goes out through send() and comes back through receive(), which takes the
 * closed connection as the end of the answer. Photos go through QNetworkAccessManager instead, as
 * ordinary web requests.
 */
#include "server/PracticeFile.h"
#include "server/PracticeServer.h"
#include "support/FakeClock.h"
#include "vo/ClassNames.h"

#include <QHttpMultiPart>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using amf::Value;

namespace {

constexpr int officeKey = 1;
constexpr int version = 138;

// Generated at the first call and kept for the whole run. Tests read their expected counts from it
// as the state before their own changes, so it must stay unchanged; Rig therefore works on a copy.
const Practice &demo()
{
    static const Practice practice = Practice::generate(Practice::Size::Demo, FakeClock().now());
    return practice;
}

// Makes a record look as if it waits on a device for its upload. Most tests pass a negative key,
// which the server replaces by its own; refusesKeysThatItDoesNotKnow() also passes a positive one
// that the server never gave out.
template <class T>
std::shared_ptr<T> madeOnDevice(double temporaryKey)
{
    auto record = std::make_shared<T>();
    record->setTemporaryPrimaryKey(temporaryKey);
    record->changed = true;
    return record;
}

/// A client of a server at an address, that sends each request exactly once.
struct Caller
{
    // Writes the request by hand to a bare socket, because a network access manager may repeat a
    // request by itself when a connection breaks, and the tests with repeated uploads and closed
    // connections depend on the exact number.
    template <class... Arguments>
    void send(const QString &operation, const Arguments &...arguments)
    {
        const QByteArray body = amf::Envelope::writeRequest({1, u"Wendrix3"_s, operation}, arguments...);
        // Ends whatever an earlier call left open, so that no old bytes can stand before the next
        // answer.
        socket.abort();
        socket.connectToHost(QHostAddress::LocalHost, QUrl(address).port());
        // The connection need not stand yet: the socket keeps the bytes and sends them once it
        // does, from the event loop that receive() runs.
        socket.write("POST /flex2gateway/ HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    // Reads until the server closes the connection, so the length in the answer's head is not
    // needed. The 1 is the same number that send() writes into the request, and the two have to
    // change together.
    template <class T>
    amf::Result<amf::Answer<T>> receive()
    {
        // The spy sees only a disconnection that comes after it was made. Whoever calls send() and
        // receive() separately must not let the answer finish in between, or this waits in vain
        // and ends the whole run. delaysByItsClock() may process events there because its answer
        // is still held back.
        if (!QSignalSpy(&socket, &QTcpSocket::disconnected).wait())
            qFatal("The server keeps the connection open.");
        // The 4 skips the blank line that ends the head. If the server closed without a word,
        // indexOf() gives -1 and mid(3) of nothing is still nothing, which call() then reports as
        // unreadable.
        const QByteArray response = socket.readAll();
        return amf::Envelope::readAnswer<T>(response.mid(response.indexOf("\r\n\r\n") + 4), 1);
    }

    // Turns an answer that can't be read into a fault with the code "unreadable", so that a test
    // compares a broken connection in the same way as a fault that the server sent.
    template <class T, class... Arguments>
    amf::Answer<T> call(const QString &operation, const Arguments &...arguments)
    {
        send(operation, arguments...);
        const auto answer = receive<T>();
        return answer ? *answer : amf::Answer<T>{amf::Fault{u"unreadable"_s}};
    }

    // Gives the key that the server answers with. A fault or a missing result becomes NaN, for
    // which a check such as key >= 0 is false, so a failed upload can't pass for a stored one.
    template <class T>
    double upload(const std::shared_ptr<T> &record)
    {
        return call<double>(u"synchronize"_s, officeKey, record, version).result.value_or(NaN);
    }

    // Asks the server for its date and returns it as the text that the download calls take. Tests
    // fetch it before a change in order to find that change afterwards.
    QString since() { return WendrixUtils::sqlDate(call<Instant>(u"getSynchronizeDate"_s).result.value()); }

    Records<CustomerVO> customersSince(const QString &date)
    {
        return call<Records<CustomerVO>>(u"getCustomers"_s, officeKey, date, version).result.value();
    }

    QString address;
    QTcpSocket socket;
};

/// A server with a copy of the demo practice, and a client of it.
struct Rig : Caller
{
    Rig()
    {
        QVERIFY(server.listen());
        address = server.address();
    }

    // The order of these members matters: the server is built on the clock, and practice refers to
    // the server's own records. Writing the demo practice and reading it again gives every rig
    // separate records, so a change made through practice reaches this server and no other test.
    FakeClock clock;
    PracticeServer server{clock, *PracticeFile::read(PracticeFile::write(demo()))};
    Practice &practice = server.practice();
};

// Runs the event loop until the reply has finished. A reply that got no HTTP answer has no status,
// which toInt() turns into 0, so a comparison with 200 or 404 fails.
int statusOf(QNetworkReply *reply)
{
    QSignalSpy(reply, &QNetworkReply::finished).wait();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QNetworkReply *uploadPhoto(QNetworkAccessManager &network, const QString &address, const QByteArray &jpeg)
{
    QHttpPart file;
    // The blank in the file name is on purpose: the photo is later fetched as a%20b.jpg, so the
    // server has to decode the path to find the name that was uploaded.
    file.setRawHeader("Content-Disposition", R"(form-data; name="Filedata"; filename="a b.jpg")");
    file.setBody(jpeg);
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    form->append(file);
    QNetworkReply *reply = network.post(QNetworkRequest(QUrl(address + u"/wendrix3/upload.cfm"_s)), form);
    // The form has to live until the upload is over. As a child of the reply it is deleted with
    // it, and the reply itself belongs to the network manager.
    form->setParent(reply);
    return reply;
}

/// The stand-in program itself on a state folder of the disk, as the demo starts it.
struct StandIn : Caller
{
    // Port 0 lets the system pick a free port, so the real address is known only from what the
    // program prints. The constructor returns at the password line, so origin and address have to
    // be printed before it. If the program ends or says nothing for ten seconds, a warning shows
    // the rest of its output and the tests notice the empty address.
    explicit StandIn(const QString &state)
    {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QString::fromUtf8(WENDRIX_SERVER_PROGRAM), {u"--port"_s, u"0"_s, u"--state"_s, state});
        // Lines that are already buffered are taken first; waiting for new bytes while a line lies
        // ready could use up the ten seconds for nothing.
        while (program.canReadLine() || program.waitForReadyRead(10'000)) {
            const QString line = QString::fromUtf8(program.readLine());
            if (line.startsWith(u"Practice:"_s))
                origin = line.section(u':', 1).trimmed();
            // Taking everything from the first colon on keeps the later colons, so the address
            // retains its scheme and port.
            if (line.startsWith(u"Address:"_s))
                address = line.section(u':', 1).trimmed();
            if (line.startsWith(u"Password:"_s))
                return;
        }
        qWarning("The stand-in ended: %s", qPrintable(program.readAll()));
    }

    // Waits for the end of the process, so that the next start on the same folder doesn't meet
    // this one still running.
    ~StandIn()
    {
        program.terminate();
        program.waitForFinished();
    }

    QProcess program;
    QString origin; ///< What it says of the practice that it serves.
};

} // namespace

class TestPracticeServer : public QObject
{
    Q_OBJECT

private slots:
    void generatesTheSamePracticeEachTime();
    void checksTheAccount();
    void answersEveryDownload();
    void refusesWrongCalls();
    void bringsEachChangeOnceThoughTheClockStandsStill();
    void missesNothingInTheHourThatComesTwice();
    void givesARepeatedUploadTheSameKey();
    void answersForEveryRecordOfABundle();
    void refusesKeysThatItDoesNotKnow();
    void keepsPhotos();
    void startsAgainOnItsState();
    void followsItsScript_data();
    void followsItsScript();
    void delaysByItsClock();
};

// The two times lie an hour apart, yet the written files must agree byte for byte: neither the
// hour nor a random seed may find its way into the records.
void TestPracticeServer::generatesTheSamePracticeEachTime()
{
    const Practice first = Practice::generate(Practice::Size::Small, FakeClock().now());
    const Practice second = Practice::generate(Practice::Size::Small, FakeClock().now() + 1h);
    QCOMPARE(first.treatmentPositions.size(), 20'000u);
    QVERIFY(PracticeFile::write(first) == PracticeFile::write(second));
}

void TestPracticeServer::checksTheAccount()
{
    Rig rig;
    const auto login = [&rig](const QString &database, const QString &user, const QString &password) {
        return rig.call<MedicVO>(u"loginMedic"_s, database, user, password, version).result;
    };
    QCOMPARE(rig.call<OfficeVO>(u"registerOffice"_s, u"DEMO"_s, version).result.value().officeId, officeKey);
    // A refusal shows as a missing result. The three refused logins below differ from the accepted
    // one in one argument each, so each shows that this argument is really checked.
    QVERIFY(!rig.call<OfficeVO>(u"registerOffice"_s, u"OTHER"_s, version).result);
    QCOMPARE(login(u"DEMO"_s, u"anna"_s, u"demo"_s).value().medicId, 1);
    QVERIFY(!login(u"OTHER"_s, u"anna"_s, u"demo"_s));
    QVERIFY(!login(u"DEMO"_s, u"nobody"_s, u"demo"_s));
    QVERIFY(!login(u"DEMO"_s, u"anna"_s, u"wrong"_s));

    // Comparing the optional itself makes a fault fail here too: an empty optional equals neither
    // false nor true.
    QVERIFY(rig.call<bool>(u"checkDiabled"_s, officeKey, 1).result == false);
    rig.practice.medics[0]->disabled = true;
    QVERIFY(rig.call<bool>(u"checkDiabled"_s, officeKey, 1).result == true);
}

void TestPracticeServer::answersEveryDownload()
{
    // These lists come complete whatever the since-date says. Those in the second group bring only
    // what changed after it.
    const QStringList whole =
        u"Medics Countries Species Scales QSAmountUnits QSApplications QSIndications"_s.split(u' ');
    const QStringList dated =
        u"Companies Customers Patients Treatments TreatmentPositions Schedules Medicine ChargeHistory WaitingTimes TreatmentImages"_s
            .split(u' ');
    Rig rig;
    const QString now = rig.since();
    for (const QString &kind : whole + dated) {
        const auto count = [&](const QString &since) {
            return rig.call<amf::Array>(u"get"_s + kind, officeKey, since, version).result.value().size();
        };
        const std::size_t all = count({});
        // With the date of now, a whole list must keep its count and a dated one must fall to 0.
        // The check that something came without a date gives that 0 its meaning: an empty list
        // would pass otherwise.
        QVERIFY2(all > 0 && count(now) == (whole.contains(kind) ? all : 0), qPrintable(kind));
    }
}

void TestPracticeServer::refusesWrongCalls()
{
    Rig rig;
    // One mistake a line: an unknown operation, an argument too few, the key of another office, a
    // date in another notation, and a record of a type that can't be uploaded.
    QVERIFY(rig.call<Value>(u"getNothing"_s).fault);
    QVERIFY(rig.call<Value>(u"getCustomers"_s, officeKey, version).fault);
    QVERIFY(rig.call<Value>(u"getCustomers"_s, officeKey + 1, QString(), version).fault);
    QVERIFY(rig.call<Value>(u"getCustomers"_s, officeKey, u"12.03.2025"_s, version).fault);
    QVERIFY(rig.call<Value>(u"synchronize"_s, officeKey, MedicVO(), version).fault);

    rig.server.settings().currentAppVersion = u"1.4.0"_s;
    // The client calls with 138, which now lies below the minimum of 140. The fault has to carry
    // the current version in its detail, since the app shows it to the user.
    rig.server.settings().minimumVersion = 140;
    const amf::Fault outdated = rig.call<Value>(u"getOffice"_s, u"DEMO"_s, version).fault.value();
    QCOMPARE(outdated.code, u"9999"_s);
    QCOMPARE(outdated.detail, u"1.4.0"_s);
}

void TestPracticeServer::bringsEachChangeOnceThoughTheClockStandsStill()
{
    Rig rig;
    // The clock isn't moved again after this, so the since-dates and the changes in the loop all
    // fall on the same clock time and can't be told apart by it.
    rig.clock.advance(700ms);
    const auto news = [&rig](const QString &since) {
        return rig.call<std::vector<QString>>(u"checkSynchronizeData"_s, officeKey, since, version)
            .result.value();
    };
    QString since = rig.since();
    for (const int index : {3, 5, 8}) {
        QVERIFY(news(since).empty());
        rig.practice.customers[index]->deleted = true;
        rig.server.touch(*rig.practice.customers[index]);
        QVERIFY(news(since) == std::vector{u"Kunden"_s});

        // The argument rig.since() is evaluated before exchange() hands out the old date. The new
        // date is thus fetched first and the download runs with the old one, as in a
        // synchronisation. At the start of the next round the new date must no longer bring this
        // change.
        const auto changes = rig.customersSince(std::exchange(since, rig.since()));
        QCOMPARE(changes.size(), 1u);
        QCOMPARE(changes[0]->customerId, rig.practice.customers[index]->customerId);
        QVERIFY(changes[0]->deleted);
    }
}

void TestPracticeServer::missesNothingInTheHourThatComesTwice()
{
    Rig rig;
    // In Central Europe this is 2:30 in summer time, half an hour before the clocks go back, and
    // 2:30 comes again an hour later. A local time without its offset can mean either; taken for
    // the later one, it would hide the record touched here.
    rig.clock.setNow(QDateTime(QDate(2025, 10, 26), QTime(0, 30), Qt::UTC));
    const QString since = rig.since();
    rig.server.touch(*rig.practice.customers[0]);
    QCOMPARE(rig.customersSince(since).size(), 1u);
}

// A device that never got the answer uploads the same record again under its temporary key. The
// server must recognise it, take over the newer contents and answer with the key it gave before,
// as a second record would double a customer or a booking.
void TestPracticeServer::givesARepeatedUploadTheSameKey()
{
    Rig rig;
    const auto customer = madeOnDevice<CustomerVO>(-1700000000000);
    customer->name = u"Hof Neu"_s;
    const double key = rig.upload(customer);
    const auto patient = madeOnDevice<PatientVO>(-1700000000001);
    // The patient must name its customer by the server's key; refusesKeysThatItDoesNotKnow() shows
    // the refusal of an unknown one. The server then fills in the customer's address by itself,
    // and line by line below it must follow the new name.
    patient->customerId = key;
    QVERIFY(rig.upload(patient) >= 0);
    QCOMPARE(rig.practice.patients.back()->customerAddress, u"Hof Neu"_s);

    customer->name = u"Hof Neuer"_s;
    QCOMPARE(rig.upload(customer), key);
    // One customer more than the demo after two uploads: the second changed the stored record
    // instead of adding another.
    QCOMPARE(rig.practice.customers.size(), demo().customers.size() + 1);
    const CustomerVO &stored = *rig.practice.customers.back();
    QVERIFY(stored.customerId == key && !stored.changed && stored.entryDate == rig.clock.now());
    QCOMPARE(rig.practice.patients.back()->customerAddress, u"Hof Neuer"_s);

    const auto booking = madeOnDevice<CashVO>(-1700000000002);
    QCOMPARE(rig.upload(booking), 1);
    QCOMPARE(rig.upload(booking), 1);
    QCOMPARE(rig.practice.cash.size(), 1u);

    // A photo deleted on the device before its file arrived: the deletion finds it as a repeat does.
    const auto photo = madeOnDevice<TreatmentImageVO>(-1700000000003);
    photo->treatmentId = rig.practice.treatments.front()->treatmentId;
    photo->uuid = u"neu"_s;
    const double photoKey = rig.upload(photo);
    QVERIFY(photoKey >= 0);
    // Puts the file in place directly, without an upload. The deletion that follows must remove
    // it, while the record stays in the list marked as deleted, so that other devices can learn of
    // it.
    rig.practice.photoFiles.insert(photo->fileName(), "JPEG");
    photo->deleted = true;
    QCOMPARE(rig.upload(photo), photoKey);
    QCOMPARE(rig.practice.treatmentImages.size(), demo().treatmentImages.size() + 1);
    QVERIFY(rig.practice.treatmentImages.back()->deleted && !rig.practice.photoFiles.contains(u"neu.jpg"_s));
}

// A treatment and its positions go up in one call, and the answer must pair each temporary key
// with its new one. A record left out of the answer would keep its temporary key on the device.
void TestPracticeServer::answersForEveryRecordOfABundle()
{
    Rig rig;
    TreatmentAndPositionsVO bundle;
    bundle.treatment = madeOnDevice<TreatmentVO>(-10);
    bundle.positions = {madeOnDevice<TreatmentPositionVO>(-11), madeOnDevice<TreatmentPositionVO>(-12)};
    // New keys follow the number of records, so the treatment gets the count plus 1, and the
    // positions -11 and -12 get positionKey and positionKey + 1.
    const double treatmentKey = double(demo().treatments.size() + 1);
    const double positionKey = double(demo().treatmentPositions.size() + 1);
    const auto entry = [&](const QString &type, double oldId, double newId) {
        return amf::Object{
            {},
            {{u"type"_s, type}, {u"oldId"_s, oldId}, {u"newId"_s, newId}, {u"treatmentId"_s, treatmentKey}}};
    };
    const amf::Array expected{entry(u"2"_s, -10, treatmentKey), entry(u"3"_s, -11, positionKey),
                              entry(u"3"_s, -12, positionKey + 1)};

    // The second round sends the same bundle again and must get the same answer. Had the positions
    // been stored twice, their keys would be higher by 2.
    for (int attempt = 0; attempt < 2; ++attempt)
        QVERIFY(rig.call<amf::Array>(u"synchronizeTreatmentAndPositions"_s, officeKey, bundle, version).result
                == expected);
    QCOMPARE(rig.practice.treatmentPositions.back()->treatmentId, treatmentKey);
}

void TestPracticeServer::refusesKeysThatItDoesNotKnow()
{
    Rig rig;
    // A positive key claims that the server knows the record already, so it must not be stored as
    // a new one.
    QCOMPARE(rig.upload(madeOnDevice<CustomerVO>(999'999)), NO_KEY);
    const auto orphan = madeOnDevice<PatientVO>(-2);
    // No customer was ever uploaded under -3, so the patient would belong to nobody.
    orphan->customerId = -3;
    QCOMPARE(rig.upload(orphan), NO_KEY);

    const auto booking = madeOnDevice<CashVO>(-4);
    booking->customerId = -3;
    // For a booking the refusal is a missing result, not NO_KEY as for the two records above.
    QVERIFY(!rig.call<double>(u"synchronize"_s, officeKey, booking, version).result);
}

void TestPracticeServer::keepsPhotos()
{
    Rig rig;
    QNetworkAccessManager network;
    const auto page = [&rig](const QString &path) {
        return QNetworkRequest(QUrl(rig.server.address() + u"/wendrix3/"_s + path));
    };
    QCOMPARE(statusOf(network.get(page(u"test.cfm"_s))), 200);
    // Asked before the upload, so that the 200 further down can only come from the uploaded file.
    QCOMPARE(statusOf(network.get(page(u"images/a%20b.jpg"_s))), 404);

    const QByteArray jpeg = rig.practice.photoFiles.value(rig.practice.treatmentImages[0]->fileName());
    QVERIFY(!QImage::fromData(jpeg, "JPEG").isNull());
    // Made before the upload, since a spy doesn't count what was signalled earlier.
    const QSignalSpy changed(&rig.server, &PracticeServer::practiceChanged);
    QCOMPARE(statusOf(uploadPhoto(network, rig.address, jpeg)), 200);
    QCOMPARE(changed.size(), 1);

    QNetworkReply *download = network.get(page(u"images/a%20b.jpg"_s));
    QCOMPARE(statusOf(download), 200);
    QVERIFY(download->readAll() == jpeg);
}

void TestPracticeServer::startsAgainOnItsState()
{
    const QTemporaryDir state;
    const QByteArray jpeg = demo().photoFiles.value(demo().treatmentImages[0]->fileName());
    QNetworkAccessManager network;
    QString since;
    double key = NaN;
    {
        // The block ends the first program before the next one starts on the same folder.
        StandIn first(state.path());
        QVERIFY(!first.address.isEmpty());
        QCOMPARE(first.origin, u"demo, generated afresh and kept in %1"_s.arg(state.path()));
        // Taken before the upload, so that the new customer counts as a change after this date in
        // the later runs too.
        since = first.since();
        const auto customer = madeOnDevice<CustomerVO>(-1700000000000);
        customer->name = u"Hof Neu"_s;
        key = first.upload(customer);
        QVERIFY(key >= 0);
        QCOMPARE(statusOf(uploadPhoto(network, first.address, jpeg)), 200);
    }
    // Each start writes the state that it read, so a third one reads what the second wrote.
    for (int start = 2; start <= 3; ++start) {
        StandIn again(state.path());
        QVERIFY2(!again.address.isEmpty(), qPrintable(u"start %1"_s.arg(start)));
        QCOMPARE(again.origin, u"as the last run left it in %1"_s.arg(state.path()));
        const auto changes = again.customersSince(since);
        // Exactly one change: a restart must neither lose the customer nor date other records
        // anew, which would bring them to every device again.
        QCOMPARE(changes.size(), 1u);
        QCOMPARE(changes[0]->customerId, key);
        QCOMPARE(changes[0]->name, u"Hof Neu"_s);
        QNetworkReply *download =
            network.get(QNetworkRequest(QUrl(again.address + u"/wendrix3/images/a%20b.jpg"_s)));
        QCOMPARE(statusOf(download), 200);
        QVERIFY(download->readAll() == jpeg);
    }
}

void TestPracticeServer::followsItsScript_data()
{
    // The outcome is what the client gets to see, and stored tells whether the booking reached the
    // practice all the same. The last two rows are the awkward ones: the client sees a failure
    // although the server has the record.
    QTest::addColumn<Reaction>("reaction");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("stored");

    QTest::newRow("fault") << Reaction::fault(u"17"_s) << "17" << false;
    QTest::newRow("null") << Reaction::null() << "null" << false;
    QTest::newRow("result") << Reaction::result(-1) << "-1" << false;
    QTest::newRow("page") << Reaction::page(200, "<html>") << "unreadable" << false;
    QTest::newRow("close") << Reaction::close() << "unreadable" << false;
    QTest::newRow("store, then close") << Reaction::storeThenClose() << "unreadable" << true;
    QTest::newRow("cut") << Reaction::cutAnswer() << "unreadable" << true;
}

void TestPracticeServer::followsItsScript()
{
    QFETCH(Reaction, reaction);
    Rig rig;
    const auto booking = madeOnDevice<CashVO>(-2);
    // rig.since() is the first request and gets its usual answer, so the reaction meets the
    // upload, the second one.
    rig.server.script().atRequest(2, reaction);

    rig.since();
    const auto answer = rig.call<int>(u"synchronize"_s, officeKey, booking, version);
    // QTEST compares with the column of the given name. A fault goes first, then a result as text,
    // and an answer with neither counts as null.
    QTEST(answer.fault        ? answer.fault->code
              : answer.result ? QString::number(*answer.result)
                              : u"null"_s,
          "outcome");
    QTEST(!rig.practice.cash.empty(), "stored");
    // The server notes the call even when its reaction stored nothing. Argument 0 is the office
    // key, argument 1 the record.
    QCOMPARE(rig.server.received(u"synchronize"_s).value(0).arguments.at(1)[u"appUUID"].to<QString>(),
             booking->appUUID);
    // The script is used up, so the repeat is answered as usual. Key 1 comes out in either case:
    // newly given, or found again where the first attempt was stored.
    QCOMPARE(rig.upload(booking), 1);
}

void TestPracticeServer::delaysByItsClock()
{
    Rig rig;
    rig.server.script().once(u"getCurrentAppVersion"_s, Reaction::normal().after(10min));
    rig.send(u"getCurrentAppVersion"_s);
    // The request must have arrived before the clock moves, or the ten minutes would be over
    // before the delay had begun.
    QVERIFY(QSignalSpy(&rig.server, &PracticeServer::requestReceived).wait());

    rig.clock.advance(10min - 1ms);
    // Gives the server and then the socket a chance to pass on an answer that came too early;
    // without this the check for no bytes would prove nothing.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(rig.socket.bytesAvailable(), 0);
    rig.clock.advance(1ms);
    QVERIFY(rig.receive<QString>()->result == u"1.3.8"_s);
}

QTEST_GUILESS_MAIN(TestPracticeServer)
#include "tst_PracticeServer.moc"
