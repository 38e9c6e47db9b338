#pragma once

#include <QVariant>

/// A few settings that outlive the run and the local reset.
class KeyValueStore
{
public:
    virtual ~KeyValueStore() = default;

    /// Invalid when the key is absent. A number may come back as its text.
    virtual QVariant value(const QString &key) const = 0;

    /// Stores the value and writes the store out at once.
    virtual void setValue(const QString &key, const QVariant &value) = 0;
};
