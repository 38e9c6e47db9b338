#pragma once

#include <QVariant>

/// A few settings that outlive the run and the local reset.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    /// Invalid when the key is absent. A number may come back as its text.
    virtual QVariant value(const QString &key) const = 0;

    /// Stores the value and writes the store out at once. True once it is on the disk; after a failure the
    /// store keeps the value it had, in memory as on the disk.
    [[nodiscard]] virtual bool setValue(const QString &key, const QVariant &value) = 0;

    /// The bytes that the value takes in the store as it is written, its key with it.
    virtual qsizetype sizeOf(const QString &key, const QVariant &value) const = 0;
};
