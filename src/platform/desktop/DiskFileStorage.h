#pragma once

#include "platform/FileStorage.h"

#include <QDir>

/// The files below one folder of the disk. The folder is made by makeFolder("") or by the first write.
class DiskFileStorage : public FileStorage
{
public:
    explicit DiskFileStorage(const QString &root);

    Entry entryAt(const QString &path) const override;
    std::optional<QByteArray> read(const QString &path, qint64 limit = largestDataFile) const override;
    QStringList list(const QString &folder) const override;
    QString absolutePath(const QString &path) const override;
    bool makeFolder(const QString &folder) override;
    bool write(const QString &path, const QByteArray &content) override;
    /// Has the disk begin to take each piece as soon as it is written, so that the last one's sync waits
    /// for little more than that piece.
    bool writeInPieces(const QString &path, const Pieces &pieces) override;
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool syncFolder(const QString &folder) override;
    /// In the folder "cache" of the root (DiskSpoolFile).
    std::unique_ptr<SpoolFile> newSpoolFile() override;

private:
    bool writeFile(const QString &path, const Pieces &pieces, bool writeBackAtOnce);

    QDir m_root;
};
