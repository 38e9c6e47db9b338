#pragma once

#include <QSet>
#include <QString>

#include <cmath>
#include <vector>

class KeyValues;
enum class DataFile;

/// The records whose change in the practice a download left out, as the device had no room for it. The
/// device's copy is older than the practice's, so an edit of it must not be stored: sent, it would overwrite
/// the practice's change without a word. Kept in the key-value store, which is written at once, so that they
/// stay held across a restart until a download takes the change or the record leaves the device. Beyond
/// mostNoted records the whole list is held, so that the notes never outgrow the key-value store: every
/// record of it then stays as it is until a download of the list leaves out nothing.
///
/// Beside them, the treatments of which a download left out lines for room: a treatment and its lines are one
/// bill, which an edit on the device would sum and book anew from the lines it has, so the treatment is held
/// as a whole, and the lines are fetched whole by each download, so that they come once there is room (the
/// dates have moved on past them), until one leaves out none of its lines.
class HeldBackChanges
{
public:
    static constexpr qsizetype mostNoted = 10'000;
    /// Treatments that lack lines, each noted apart up to this many, so that they never take the room of the
    /// changes of other lists.
    static constexpr qsizetype mostLinesNoted = 1'000;

    explicit HeldBackChanges(KeyValues &store);

    void note(DataFile file, double key);
    /// The download of the treatments' lines left out lines of these treatments, for room.
    void noteMissingLinesOf(const std::vector<double> &treatmentKeys);
    /// Whether the notes are on the disk, written again if they are not: a download's dates move on only when
    /// they are, since the list would not be fetched again otherwise. A failure has been told.
    [[nodiscard]] bool store();
    bool holds(DataFile file, double key) const;
    /// Whether the device lacks lines of the treatment that the practice has (noteMissingLinesOf()).
    bool lacksLinesOf(double treatmentKey) const;
    /// Whether a change of the list is held, which its next download must fetch again, whatever its date.
    bool holdsAny(DataFile file) const;

    /// Forgets all, once the device holds none of the records.
    void clear();

    /// The lists that took the changes forgotten since are on the disk: the notes there let go of them too.
    /// Until then they keep them, so that a start after a power cut, which finds the older records, finds
    /// them held; a list whose note outlives its change is fetched whole by its next download, which lets go
    /// of it.
    void settle();

    /// Forgets the records of the list that a download has taken, or that `isOnDevice` no longer finds.
    template <class Taken, class IsOnDevice>
    void forget(DataFile file, const Taken &taken, IsOnDevice isOnDevice)
    {
        const bool notedNow = m_notedSince.remove(int(file));
        if (!holdsAny(file))
            return;
        QSet<QString> kept;
        for (const QString &entry : std::as_const(m_entries)) {
            const double key = keyOf(file, entry);
            if (isMissing(file, entry)         ? m_missingNoted.contains(entry)
                    : entry == wholeList(file) ? notedNow
                                               : std::isnan(key) || (!taken.contains(key) && isOnDevice(key)))
                kept.insert(entry);
        }
        for (auto noted = m_missingNoted.begin(); noted != m_missingNoted.end();)
            noted = isMissing(file, *noted) ? m_missingNoted.erase(noted) : std::next(noted);
        if (kept.size() != m_entries.size()) {
            for (const QString &entry : std::as_const(m_entries)) {
                if (!kept.contains(entry))
                    m_forgotten.insert(entry);
            }
            m_entries = std::move(kept);
            countLinesNoted();
        }
    }

private:
    /// The key of an entry of the list, NaN for an entry of another.
    static double keyOf(DataFile file, const QString &entry);
    /// The entry that holds every record of the list.
    static QString wholeList(DataFile file);
    /// The entries of the treatments that lack lines: "positions:+key", or "positions:+*" for all of them
    /// beyond mostNoted.
    static QString missingOf(DataFile file, const QString &key = {});
    static bool isMissing(DataFile file, const QString &entry);
    void write();
    /// What the disk is to hold: the notes, and those forgotten until the lists are written.
    QStringList stored() const;
    void countLinesNoted();

    KeyValues &m_store;
    QSet<QString> m_entries;   ///< "list:key", or "list:*" for the whole list.
    QSet<QString> m_forgotten; ///< Forgotten since the lists were last written, and still on the disk.
    QSet<int> m_notedSince;    ///< The lists noted since their last download.
    /// What was noted missing since the download of its list, which keeps only these.
    QSet<QString> m_missingNoted;
    qsizetype m_linesNoted = 0; ///< The entries of treatments that lack lines.
    bool m_isStored = true;
};
