#include "platform/FileStorage.h"

using namespace Qt::StringLiterals;

bool FileStorage::replace(const QString &path, const QByteArray &content)
{
    const QString draft = path + ".tmp"_L1;
    if (write(draft, content) && rename(draft, path))
        return syncFolder(path.section(u'/', 0, -2));
    remove(draft);
    return false;
}
