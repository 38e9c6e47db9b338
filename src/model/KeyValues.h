#pragma once

#include <QVariant>

class KeyValueStore;
class LocalStore;

/// The key-value store as the app writes it.
///
/// A value that a later step relies on having landed goes through store(), and the step happens only when it
/// returns true: a failure has then been told to the user as a failed save of the data files is, once while
/// a notice lives (LocalStore::tellFailureOnce()). A value that nothing relies on goes through
/// storeIfRoom(), whose failure leaves the old value and goes unsaid: the caller may try again later.
class KeyValues
{
public:
    KeyValues(KeyValueStore &store, LocalStore &files)
        : m_store(store)
        , m_files(files)
    {
    }

    /// As it stands on the disk.
    QVariant value(const QString &key) const;

    [[nodiscard]] bool store(const QString &key, const QVariant &value);
    bool storeIfRoom(const QString &key, const QVariant &value);

private:
    KeyValueStore &m_store;
    LocalStore &m_files;
};
