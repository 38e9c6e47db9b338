/*
 * Turns the TLS errors of a refused connection into a German text for the user. Each error becomes
 * a sentence, repeated sentences are dropped, and the details of the first certificate that an
 * error carries follow at the end.
 */
#include "services/CertificateFaults.h"

#include <QCryptographicHash>
#include <QSslCertificate>

using namespace Qt::StringLiterals;

namespace {

QString reasonFor(const QSslError &error)
{
    switch (error.error()) {
    case QSslError::SelfSignedCertificate:
        return u"Es ist selbst ausgestellt."_s;
    // These share one sentence, so a chain that raises both UnableToGetLocalIssuerCertificate and
    // UnableToVerifyFirstCertificate gives the user a single reason.
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
    case QSslError::InvalidCaCertificate:
        return u"Es stammt von keiner vertrauenswürdigen Stelle."_s;
    case QSslError::CertificateExpired:
        return u"Es ist abgelaufen."_s;
    case QSslError::CertificateNotYetValid:
        return u"Es ist noch nicht gültig."_s;
    case QSslError::HostNameMismatch:
        return u"Es gilt nicht für diesen Servernamen."_s;
    case QSslError::CertificateRevoked:
        return u"Es wurde widerrufen."_s;
    default:
        return error.errorString();
    }
}

QString nameOf(const QStringList &names)
{
    return names.isEmpty() ? u"(ohne Namen)"_s : names.join(u", "_s);
}

QString dayOf(const QDateTime &time)
{
    // In UTC, so the day does not depend on the device's time zone: an expiry at 23:30 UTC on 5
    // March shows the 5th, though Berlin already has the 6th.
    return time.toUTC().date().toString(u"dd.MM.yyyy"_s);
}

QString describe(const QSslCertificate &certificate)
{
    // The 32 bytes of the digest become 95 characters: 64 hex digits and 31 spaces between the
    // pairs.
    const QByteArray fingerprint = certificate.digest(QCryptographicHash::Sha256).toHex(' ').toUpper();
    // One arg() call fills all five places at once, so a certificate name that itself contains
    // "%3" is left as it stands.
    return u"Zertifikat: %1\nAusgestellt von: %2\nGültig vom %3 bis zum %4\nSHA-256: %5"_s.arg(
        nameOf(certificate.subjectInfo(QSslCertificate::CommonName)),
        nameOf(certificate.issuerInfo(QSslCertificate::CommonName)), dayOf(certificate.effectiveDate()),
        dayOf(certificate.expiryDate()), QString::fromLatin1(fingerprint));
}

} // namespace

QString describeRefusedCertificate(const QString &host, const QList<QSslError> &errors)
{
    QString text =
        u"Die App hat das Zertifikat des Servers %1 abgelehnt und keine Daten gesendet."_s.arg(host);
    QStringList reasons;
    QSslCertificate certificate;
    for (const QSslError &error : errors) {
        const QString reason = reasonFor(error);
        if (!reasons.contains(reason))
            reasons << reason;
        // An error may carry no certificate, so the search goes on until one does.
        if (certificate.isNull())
            certificate = error.certificate();
    }
    if (!reasons.isEmpty())
        text += u' ' + reasons.join(u' ');
    if (!certificate.isNull())
        text += u"\n\n"_s + describe(certificate);
    return text;
}
