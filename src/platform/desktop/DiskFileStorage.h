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
    bool rename(const QString &from, const QString &to) override;
    bool remove(const QString &path) override;
    bool syncFolder(const QString &folder) override;

private:
    QDir m_root;
};
