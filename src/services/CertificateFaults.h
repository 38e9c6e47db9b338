#pragma once

#include <QSslError>

/// What the user reads in the details of an alert when the server's certificate has been refused: which
/// certificate it was and every reason for refusing it.
QString describeRefusedCertificate(const QString &host, const QList<QSslError> &errors);
