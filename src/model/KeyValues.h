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
///
/// The store is one file of a bounded size, and a value that nothing relies on may grow with what a server
/// sends, as the note of the photos that the download refused. Each such value takes at most mostIfRoom of
/// it, unless it shrinks, so that all of them together never take the room of the values that the upload and
/// the download rely on: the notes of records sent and left out, of changes held back
/// (HeldBackChanges::mostNoted) and of photo files kept.
class KeyValues
{
public:
    static constexpr qsizetype mostIfRoom = 128 << 10;

    KeyValues(KeyValueStore &store, LocalStore &files)
        : m_store(store)
        , m_files(files)
    {
    }

    /// As it stands on the disk.
    QVariant value(const QString &key) const;

    [[nodiscard]] bool store(const QString &key, const QVariant &value);
    bool storeIfRoom(const QString &key, const QVariant &value);
    /// Whether storeIfRoom() takes the value, as far as its size goes.
    bool fitsIfRoom(const QString &key, const QVariant &value) const;

private:
    KeyValueStore &m_store;
    LocalStore &m_files;
};
