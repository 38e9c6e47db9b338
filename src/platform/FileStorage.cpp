/*
 * Builds whole-file replacement and the moving aside of unfit entries on the storage's virtual
 * write, rename, sync and lookup.
 */
#include "platform/FileStorage.h"

using namespace Qt::StringLiterals;

bool FileStorage::replace(const QString &path, const QByteArray &content)
{
    const QString draft = draftOf(path);
    // The draft is on the disk before the rename, so the path never holds half the content. For
    // "a/b" the folder synced is "a", for "b" it is "".
    if (write(draft, content) && rename(draft, path))
        return syncFolder(path.section(u'/', 0, -2));
    remove(draft);
    return false;
}

bool FileStorage::writeInPieces(const QString &path, const Pieces &pieces)
{
    QByteArray content;
    const bool made = pieces([&content](QByteArrayView piece) {
        content.append(piece);
        return true;
    });
    return made && write(path, content);
}

bool FileStorage::setAside(const QString &path)
{
    QString aside;
    // The empty name only starts the loop; with damaged-1 taken, it ends at damaged-2.
    for (int number = 1; aside.isEmpty() || exists(aside); ++number)
        aside = u"%1.damaged-%2"_s.arg(path).arg(number);
    return rename(path, aside);
}

bool FileStorage::isFileOfAtMost(const QString &path, qint64 limit) const
{
    const Entry entry = entryAt(path);
    return entry.kind == Entry::File && entry.size <= limit;
}

bool FileStorage::setAsideUnlessFile(const QString &path, qint64 limit)
{
    if (isFileOfAtMost(path, limit))
        return true;
    if (exists(path))
        (void)setAside(path);
    return false;
}
