/*
 * Checks how the app treats the certificate of an https server: one signed by the test authority
 * is accepted, and one that is self-signed, expired or made for another host is refused with its
 * reason shown. SecureFixture starts a local server with the chosen certificate and starts the app
 * anew against it. The authority has to be in the process-wide TLS defaults before a fixture
 * connects, which initTestCase sees to. Registration, photo download and photo upload then meet
 * such a server in turn.
 */
#include "services/PhotoDownload.h"
#include "services/PhotoUpload.h"
#include "support/SyncFixture.h"
#include "utils/PhotoFiles.h"

#include <QFile>
#include <QSslKey>
#include <QTest>

using namespace Qt::StringLiterals;

// The certificates under certificates/ were made once with openssl: a test authority, a server key, and
// certificates for that key signed by the authority (for 127.0.0.1, for another host, and one that ran out
// in 2021) or by the key itself. All but the expired one hold until 2124.

namespace {

// A missing file ends the program at once; an empty certificate would otherwise surface later as a
// failed connection that looks like a refusal.
QByteArray resource(const QString &name)
{
    QFile file(u":/certificates/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The test's certificate %s is missing.", qPrintable(name));
    return file.readAll();
}

/// A device online with a stand-in server that serves https under the certificate.
struct SecureFixture : SyncFixture
{
    // The order counts: certificate and key are set before listening, and the address is read once
    // the server listens. The restart lets the app come up with that address.
    explicit SecureFixture(const QString &certificate)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(resource(certificate)));
        // The algorithm has to match the kind of key in the file. With another one QSslKey would
        // come out null, and the handshake would fail for each certificate.
        tls.setPrivateKey(QSslKey(resource(u"server.key"_s), QSsl::Ec));
        // This concerns what the server asks of its clients: it demands no certificate from the
        // app. The app's own check of the server is not affected.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.encrypt(tls);
        if (!server.listen())
            qFatal("The https server cannot listen: %s", qPrintable(server.errorString()));
        serverAddress = server.address();
        restart();
        run();
    }
};

} // namespace

class TestSecureConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The app trusts the test's own authority as it trusts those of the device.
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        // The defaults are copied, extended and set again, so the authorities already in them stay
        // in force.
        trusted.addCaCertificate(QSslCertificate(resource(u"ca.pem"_s)));
        QSslConfiguration::setDefaultConfiguration(trusted);
    }

    void refusedCertificateIsNamedAndIsNoLossOfReception_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QStringList>("details"); ///< Empty for a certificate that the app trusts.
        QTest::newRow("valid") << u"valid.pem"_s << QStringList();
        QTest::newRow("self-signed") << u"self-signed.pem"_s
                                     << QStringList{u"127.0.0.1"_s, u"Es ist selbst ausgestellt."_s,
                                                    u"Ausgestellt von: 127.0.0.1"_s};
        QTest::newRow("expired") << u"expired.pem"_s
                                 << QStringList{u"Es ist abgelaufen."_s,
                                                u"Ausgestellt von: Testpraxis Stammzertifikat"_s,
                                                u"Gültig vom 01.01.2020 bis zum 01.01.2021"_s};
        QTest::newRow("wrong host") << u"wrong-host.pem"_s
                                    << QStringList{u"Es gilt nicht für diesen Servernamen."_s,
                                                   u"Zertifikat: praxis.example"_s};
    }

    void refusedCertificateIsNamedAndIsNoLossOfReception()
    {
        QFETCH(QString, certificate);
        QFETCH(QStringList, details);
        SecureFixture app(certificate);
        QVERIFY(app.server.address().startsWith("https://"_L1));
        QVERIFY2(app.model->isOnline(), "A refused certificate is no dead spot.");

        app.services->registerOffice(app.practice.office->guid);
        app.run();
        if (details.isEmpty()) {
            QCOMPARE(app.takeAlertTitles(), QStringList{u"Sicherheitsabfrage erfolgreich"_s});
            QVERIFY(app.model->office);
            return;
        }

        // The handshake fails before a request is written, so the server must have seen none.
        QVERIFY(app.server.received().isEmpty());
        QVERIFY(!app.model->office);
        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->title, u"Unsichere Verbindung"_s);
        QVERIFY2(alert->text.startsWith("Bei der Sicherheitsabfrage ist ein Fehler aufgetreten."_L1),
                 qPrintable(alert->text));
        QVERIFY2(!alert->text.contains("Internetverbindung"_L1), qPrintable(alert->text));
        for (const QString &detail : details)
            QVERIFY2(alert->details.contains(detail), qPrintable(alert->details));

        app.model->alert.closeAlert();
        app.run(std::chrono::seconds(30));
        QVERIFY(app.model->isOnline());
    }

    void photoDownloadNamesTheRefusedCertificate()
    {
        SecureFixture app(u"self-signed.pem"_s);
        PhotoDownload download(*app.model);
        auto photo = std::make_shared<TreatmentImageVO>();
        photo->uuid = u"klaue"_s;
        // Empty until the callback has run, which tells a missing answer apart from a real
        // outcome.
        std::optional<PhotoDownload::Outcome> outcome;
        RunToken::Maker runs;
        download.loadImages(runs.next(), {photo}, [&](PhotoDownload::Outcome result) { outcome = result; });
        SyncFixture::waitUntil([&] { return outcome.has_value(); });

        // The download itself reports only that it is incomplete; the reason reaches the user
        // through the alert. No file may be left under the photo's name.
        QCOMPARE(*outcome, PhotoDownload::Outcome::Incomplete);
        QVERIFY(!WendrixUtils::isAnythingAtPhotoName(*photo));
        app.run();
        const Alert::Entry *alert = app.model->alert.current();
        QVERIFY(alert);
        QCOMPARE(alert->title, u"Berechtigungsfehler"_s);
        QVERIFY2(alert->details.contains("Es ist selbst ausgestellt."_L1), qPrintable(alert->details));
    }

    void photoUploadNamesTheRefusedCertificate()
    {
        SecureFixture app(u"self-signed.pem"_s);
        TreatmentImageVO photo;
        photo.uuid = u"klaue"_s;
        // The picture has to be there before the upload, so that the refused certificate is what
        // stops it and not a missing file.
        QVERIFY(app.model->platform.files.write(*WendrixUtils::photoPath(photo), SyncFixture::jpeg()));
        PhotoUpload upload(*app.model);
        std::optional<PhotoUpload::Outcome> outcome;
        QString why;
        upload.post(photo, [&](PhotoUpload::Outcome result, const QString &reason) {
            outcome = result;
            why = reason;
        });
        SyncFixture::waitUntil([&] { return outcome.has_value(); });

        // Unlike the download, the upload hands the reason to its callback.
        QCOMPARE(*outcome, PhotoUpload::Outcome::Insecure);
        QVERIFY2(why.contains("Es ist selbst ausgestellt."_L1), qPrintable(why));
        QVERIFY(app.server.received().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSecureConnection)
#include "tst_SecureConnection.moc"
