#pragma once

#include <QByteArray>

#include <optional>

/// A long answer of the server, written into a file of the storage's cache as it arrives and read through a
/// read-only mapping, so that its bytes need not stand in the process's memory. The file has no name from
/// the moment it is open: nothing else can reach or shorten it, and it goes with its last handle, however
/// the process ends.
class SpoolFile
{
public:
    virtual ~SpoolFile() = default;

    /// Adds the bytes at the end. False when the disk did not take them all: what it took stays, as size()
    /// counts it, and nothing more is added.
    [[nodiscard]] virtual bool append(QByteArrayView bytes) = 0;

    /// The bytes that the file holds.
    virtual qint64 size() const = 0;

    /// Ends the writing and maps the file for reading; false when it cannot be mapped.
    [[nodiscard]] virtual bool map() = 0;

    /// After map(): the file's bytes.
    virtual QByteArrayView mapped() const = 0;

    /// After map(): lets the system take back the memory of the mapped bytes before the position. A later
    /// read of them brings them in again from the file.
    virtual void giveBackBefore(qsizetype position) = 0;

    /// The file's bytes in memory, for when it can neither grow nor be mapped; none when they cannot be read.
    virtual std::optional<QByteArray> readBack() const = 0;
};
