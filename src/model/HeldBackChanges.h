#pragma once

#include <QSet>
#include <QString>

#include <cmath>

class KeyValueStore;
enum class DataFile;

/// The records whose change in the practice a download left out, as the device had no room for it. The
/// device's copy is older than the practice's, so an edit of it must not be stored: sent, it would overwrite
/// the practice's change without a word. Kept in the key-value store, which is written at once, so that they
/// stay held across a restart until a download takes the change or the record leaves the device.
class HeldBackChanges
{
public:
    explicit HeldBackChanges(KeyValueStore &store);

    void note(DataFile file, double key);
    bool holds(DataFile file, double key) const;
    /// Whether a change of the list is held, which its next download must fetch again, whatever its date.
    bool holdsAny(DataFile file) const;

    /// Forgets all, once the device holds none of the records.
    void clear();

    /// Forgets the records of the list that a download has taken, or that `isOnDevice` no longer finds.
    template <class Taken, class IsOnDevice>
    void forget(DataFile file, const Taken &taken, IsOnDevice isOnDevice)
    {
        if (!holdsAny(file))
            return;
        QSet<QString> kept;
        for (const QString &entry : std::as_const(m_entries)) {
            const double key = keyOf(file, entry);
            if (std::isnan(key) || (!taken.contains(key) && isOnDevice(key)))
                kept.insert(entry);
        }
        if (kept.size() != m_entries.size()) {
            m_entries = std::move(kept);
            write();
        }
    }

private:
    /// The key of an entry of the list, NaN for an entry of another.
    static double keyOf(DataFile file, const QString &entry);
    void write();

    KeyValueStore &m_store;
    QSet<QString> m_entries; ///< "list:key".
};
