/*
 * Makes new unique IDs and derives short identifiers from a name and such an ID.
 */
#include "utils/UniqueIds.h"

#include <QUuid>

namespace WendrixUtils {

QString createUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString generateIdentifier(const QString &name, const QString &uid, int length)
{
    // With a length of 8, "Hof Berg" gives "HofB" plus four digits, "Al" gives "Al" plus six.
    const QString head = QString(name).remove(u' ').left(length - 4).trimmed();
    return head + QString(uid).remove(u'-').right(length - head.size());
}

} // namespace WendrixUtils
