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
    if (!m_storage.isFileElseSetAside(markerPath(), 0))
        return true;
    for (const QString &path : std::as_const(m_paths)) {
        // A draft is a file of its own. Whatever else stands at a draft's name was planted there, and must
        // not take the place of the file.
        const FileStorage::Entry::Kind draft = m_storage.entryAt(FileStorage::draftOf(path)).kind;
        if (draft == FileStorage::Entry::Other)
            (void)m_storage.setAside(FileStorage::draftOf(path));
        else if (draft == FileStorage::Entry::File && !m_storage.rename(FileStorage::draftOf(path), path))
            return false;
    }
    // The marker must outlast the renames, and be gone for good before the next draft is begun.
    return m_storage.syncFolder(m_folder) && m_storage.remove(markerPath()) && m_storage.syncFolder(m_folder);
}

QString FileSet::validPath(const QString &path) const
{
    return m_storage.exists(markerPath())
            && m_storage.entryAt(FileStorage::draftOf(path)).kind == FileStorage::Entry::File
        ? FileStorage::draftOf(path)
        : path;
}

bool FileSet::stage(const QString &path, const QByteArray &content)
{
    if (m_staged.isEmpty() && !rollForward())
        return false;
    m_staged << path;
    return m_storage.write(FileStorage::draftOf(path), content);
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

bool FileSet::removeDraftsExcept(const QStringList &kept)
{
    return std::all_of(m_paths.cbegin(), m_paths.cend(), [&](const QString &path) {
        return kept.contains(path) || !m_storage.exists(FileStorage::draftOf(path))
            || m_storage.remove(FileStorage::draftOf(path));
    });
}
