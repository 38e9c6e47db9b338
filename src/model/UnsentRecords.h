#pragma once

#include "model/NamedRecords.h"
#include "utils/PhotoFiles.h"

#include <optional>
#include <type_traits>
#include <vector>

class Alert;
class KeyValues;

/// What a deletion in the practice, or a start, takes from the device before the device has sent it. The
/// records go as the server says, but a photo keeps its file in the data folder, for it cannot be taken
/// again, and all of them are named to the user. Until the user has closed an alert that names them, every
/// start gives it again: once the data files lack the records, nothing else names them.
class UnsentRecords
{
public:
    explicit UnsentRecords(KeyValues &store)
        : m_store(store)
    {
    }

    /// While one lives, a forced removal carries out a deletion in the practice.
    class ServerDeletion
    {
    public:
        explicit ServerDeletion(UnsentRecords &records)
            : m_records(records)
        {
            ++m_records.m_serverDeletions;
        }
        ~ServerDeletion() { --m_records.m_serverDeletions; }
        ServerDeletion(const ServerDeletion &) = delete;
        ServerDeletion &operator=(const ServerDeletion &) = delete;

    private:
        UnsentRecords &m_records;
    };

    [[nodiscard]] ServerDeletion serverDeletes() { return ServerDeletion(*this); }

    // Called by a record's removeItem() before it flags itself. True when a deletion in the practice takes
    // the record before it was sent, which is then noted; a photo then keeps its file.
    template <class T>
    bool noteRemoval(const T &record)
    {
        return m_serverDeletions > 0 && note(record, DeletedInPractice);
    }

    // Called by the purge for a position or photo whose treatment is not on the device, as after a damaged
    // file. True when the record has not been sent, which is then noted; a photo then keeps its file.
    template <class T>
    bool noteOrphan(const T &record)
    {
        return note(record, TreatmentMissing);
    }

    /// Notes records that a start leaves out, in an alert of their own: `why` says what was wrong with them
    /// and whom to ask.
    void noteLeftOut(const QString &why, const NamedRecords &records);

    /// Queues the alerts that name what was noted since the last report, if anything.
    void report(Alert &alert);

    /// Keeps what was noted and not yet reported in the key-value store, and the names of the photo files
    /// that stay. Called before the data files are written, which may be written only when this is true (a
    /// failure has been told): once they lack the records, an end of the app before the report must not
    /// leave them unnamed, nor the start take the files.
    [[nodiscard]] bool keepNotes();

    /// Queues the alerts that an earlier run gave and the user did not close before the app ended, if any.
    /// Called at the start.
    void reportLeftOver(Alert &alert);

    /// The names of the photo files in the data folder that are kept on purpose, though no photo may name
    /// them: those kept when their photos went, those of photos that a start left out, and those that a
    /// set-aside data file may name.
    QStringList keptPhotoFiles() const;
    /// Keeps the file of a photo that a start leaves out, at once, before the data files lack the photo.
    /// The file stays until a photo names it, as the practice's photo of the same file does, and goes with
    /// that photo.
    void keepFileOf(const TreatmentImageVO &photo);
    /// Keeps these names, and no others, in the key-value store. Until that has worked, they are the kept
    /// ones for this run, and keepNotes() stores them before any data file is written.
    bool keepPhotoFiles(QStringList names);

private:
    enum Cause { DeletedInPractice, TreatmentMissing, causes };

    struct Noted
    {
        NamedRecords keptPhotos;
        NamedRecords removed;
    };

    /// An alert that names records; without details it is a plain one.
    struct Told
    {
        QString title;
        QString text;
        QString details;
        bool operator==(const Told &) const = default;
    };

    // A photo's file goes to the server before the photo takes the server's key, so one with that key has
    // been sent, even when a restore has marked it changed since.
    template <class T>
    static bool isUnsent(const T &record)
    {
        if constexpr (std::is_same_v<T, TreatmentImageVO>)
            return !record.deleted && record.pkId() < 0;
        return !record.deleted && (record.changed || record.pkId() < 0);
    }

    // Without its file a photo is a record like the others.
    template <class T>
    bool note(const T &record, Cause cause)
    {
        if (!isUnsent(record))
            return false;
        Noted &noted = m_noted[cause];
        bool isKeptPhoto = false;
        if constexpr (std::is_same_v<T, TreatmentImageVO>) {
            isKeptPhoto = WendrixUtils::isAnythingAtPhotoName(record);
            if (isKeptPhoto)
                m_unstoredKeptPhotos = keptPhotoFiles() << record.fileName();
        }
        (isKeptPhoto ? noted.keptPhotos : noted.removed).add(record);
        m_notesUnkept = true;
        return true;
    }
    QString text() const;
    /// What was noted since the last report, as the alerts that will name it.
    std::vector<Told> noted() const;
    void tell(Alert &alert, const Told &told);
    bool storeNotes(bool mustLand);

    KeyValues &m_store;
    int m_serverDeletions = 0;
    bool m_notesUnkept = false; ///< The store lacks something noted or told since it was last written.
    Noted m_noted[causes];
    std::vector<Told> m_leftOut;                     ///< Noted since the last report.
    std::vector<Told> m_unseen;                      ///< Reported, and not yet closed by the user.
    std::optional<QStringList> m_unstoredKeptPhotos; ///< The kept ones, while the store holds others.
};
