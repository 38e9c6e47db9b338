#pragma once

#include "platform/FileStorage.h"

/// Files of one folder of which several can be replaced together: all or none, even if the process is killed.
///
/// The new contents are written as drafts beside the old files. A marker file then makes the drafts the valid
/// state, and only after that are they renamed. Whoever finds the marker finishes the renaming.
class FileSet
{
public:
    FileSet(FileStorage &storage, QString folder, QStringList paths);

    /// Finishes a replacement that was cut short. True when none is left.
    bool rollForward();

    /// Where the valid content of a file lies: in its draft, if rolling forward has failed.
    QString validPath(const QString &path) const;

    /// Writes the draft of one file of the next commit(). Drafts go one by one so that only one is in memory.
    [[nodiscard]] bool stage(const QString &path, const QByteArray &content);
    /// As stage(), with the content made while it is written (FileStorage::writeInPieces()). A draft cut
    /// short is given up with the others by abandon().
    [[nodiscard]] bool stage(const QString &path, const FileStorage::Pieces &pieces);

    /// Makes the staged contents the files' own. After a failure a restart finds all old or all new.
    [[nodiscard]] bool commit();

    /// Gives up what was staged.
    void abandon();

private:
    QString markerPath() const;
    /// The draft of the path that a commit cut short may have left: this version's, else an earlier one's
    /// (FileStorage::earlierDraftOf()), which is finished as this version's own.
    QString draftStanding(const QString &path) const;
    bool removeDraftsExcept(const QStringList &kept);

    FileStorage &m_storage;
    QString m_folder;
    QStringList m_paths;
    QStringList m_staged;
};
