/*
 * Returns contact details set at build time, and the terms of use from a file in the Qt resources.
 */
#include "views/OperatorContent.h"

#include <QFile>

QString OperatorContent::supportMail()
{
    return QStringLiteral(WENDRIX_SUPPORT_MAIL);
}

QString OperatorContent::supportPhone()
{
    return QStringLiteral(WENDRIX_SUPPORT_PHONE);
}

QString OperatorContent::supportPhoneAfterHours()
{
    return QStringLiteral(WENDRIX_SUPPORT_PHONE_AFTER_HOURS);
}

QString OperatorContent::termsOfUse()
{
    QFile file(QStringLiteral(":/terms-of-use.txt"));
    // A file that can't be opened gives the same empty string as a blank one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}
