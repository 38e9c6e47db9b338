#include "model/FileSet.h"

using namespace Qt::StringLiterals;

FileSet::FileSet(FileStorage &storage, QString folder, QStringList paths)
    : m_storage(storage)
    , m_folder(std::move(folder))
    , m_paths(std::move(paths))
{
}

bool FileSet::rollForward()
{
    // The marker is an empty file. Anything else at its name was not left by a commit, and goes aside.
    if (!m_storage.setAsideUnlessFile(markerPath(), 0))
        return true;
    for (const QString &path : std::as_const(m_paths)) {
        // A draft is a file of its own. Whatever else stands at a draft's name was planted there, and must
        // not take the place of the file.
        const QString draft = draftStanding(path);
        const FileStorage::Entry::Kind kind = m_storage.entryAt(draft).kind;
        if (kind == FileStorage::Entry::Other)
            (void)m_storage.setAside(draft);
        else if (kind == FileStorage::Entry::File && !m_storage.rename(draft, path))
            return false;
    }
    // The marker must outlast the renames, and be gone for good before the next draft is begun.
    return m_storage.syncFolder(m_folder) && m_storage.remove(markerPath()) && m_storage.syncFolder(m_folder);
}

QString FileSet::validPath(const QString &path) const
{
    if (!m_storage.exists(markerPath()))
        return path;
    const QString draft = draftStanding(path);
    return m_storage.entryAt(draft).kind == FileStorage::Entry::File ? draft : path;
}

bool FileSet::stage(const QString &path, const QByteArray &content)
{
    if (m_staged.isEmpty() && !rollForward())
        return false;
    m_staged << path;
    return m_storage.write(FileStorage::draftOf(path), content);
}

bool FileSet::stage(const QString &path, const FileStorage::Pieces &pieces)
{
    if (m_staged.isEmpty() && !rollForward())
        return false;
    m_staged << path;
    return m_storage.writeInPieces(FileStorage::draftOf(path), pieces);
}

bool FileSet::commit()
{
    const QStringList staged = std::exchange(m_staged, {});
    if (staged.size() == 1)
        return m_storage.rename(FileStorage::draftOf(staged.first()), staged.first())
            && m_storage.syncFolder(m_folder);

    // The marker would also make a draft valid that a killed run has left behind.
    return removeDraftsExcept(staged) && m_storage.syncFolder(m_folder) && m_storage.write(markerPath(), {})
        && m_storage.syncFolder(m_folder) && rollForward();
}

void FileSet::abandon()
{
    m_staged.clear();
    if (!m_storage.exists(markerPath()))
        removeDraftsExcept({});
}

QString FileSet::markerPath() const
{
    return m_folder + "/commit"_L1;
}

QString FileSet::draftStanding(const QString &path) const
{
    const QString earlier = FileStorage::earlierDraftOf(path);
    return !m_storage.exists(FileStorage::draftOf(path)) && m_storage.exists(earlier)
        ? earlier
        : FileStorage::draftOf(path);
}

bool FileSet::removeDraftsExcept(const QStringList &kept)
{
    const auto removed = [&](const QString &draft) {
        return !m_storage.exists(draft) || m_storage.remove(draft);
    };
    // No commit of this version takes an earlier version's draft, which a marker written now would make
    // valid.
    return std::all_of(m_paths.cbegin(), m_paths.cend(), [&](const QString &path) {
        return removed(FileStorage::earlierDraftOf(path))
            && (kept.contains(path) || removed(FileStorage::draftOf(path)));
    });
}
