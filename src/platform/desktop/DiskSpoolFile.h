#pragma once

#include "platform/SpoolFile.h"

#include <QString>

#include <memory>

/// A spool file in the folder "cache" of a data folder: made there exclusively, with rights for the user
/// alone, and removed from the folder as soon as it is open. The folder must be a folder of the user's own
/// that no one else may write into; a link, a file or another's folder at its name, or anything at the
/// file's name, and no file is made.
class DiskSpoolFile : public SpoolFile
{
public:
    static constexpr char cacheFolder[] = "cache";
    static constexpr char fileName[] = "answer.spool";

    /// None when the file cannot be made in the data folder's cache.
    static std::unique_ptr<DiskSpoolFile> openIn(const QString &dataFolder);

    /// Removes what a run that ended between making the file and removing its name left at that name. At a
    /// start, before anything is spooled.
    static void removeLeftoverIn(const QString &dataFolder);

    ~DiskSpoolFile() override;
    Q_DISABLE_COPY_MOVE(DiskSpoolFile)

    bool append(QByteArrayView bytes) override;
    qint64 size() const override { return m_size; }
    bool map() override;
    QByteArrayView mapped() const override { return {m_mapping, m_mapping ? m_size : 0}; }
    void giveBackBefore(qsizetype position) override;
    std::optional<QByteArray> readBack() const override;

private:
    explicit DiskSpoolFile(int handle)
        : m_handle(handle)
    {
    }

    int m_handle;
    qint64 m_size = 0;
    bool m_isWritable = true;
    const char *m_mapping = nullptr;
};
