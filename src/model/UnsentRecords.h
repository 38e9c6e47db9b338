#pragma once

#include "model/NamedRecords.h"

class Alert;
class CashVO;
class KeyValueStore;
class CustomerVO;
class PatientVO;
class ScheduleVO;
class TreatmentImageVO;
class TreatmentPositionVO;
class TreatmentVO;

/// What a deletion in the practice takes from the device before the device has sent it. The records go as
/// the server says, but a photo keeps its file in the data folder, for it cannot be taken again, and all of
/// them are named to the user in one alert.
class UnsentRecords
{
public:
    explicit UnsentRecords(KeyValueStore &store)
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
    bool noteRemoval(const CustomerVO &customer);
    bool noteRemoval(const PatientVO &patient);
    bool noteRemoval(const TreatmentVO &treatment);
    bool noteRemoval(const TreatmentPositionVO &position);
    bool noteRemoval(const TreatmentImageVO &photo);
    bool noteRemoval(const ScheduleVO &schedule);
    bool noteRemoval(const CashVO &booking);

    // Called by the purge for a record whose treatment is not on the device, as after a damaged file. True
    // when the record has not been sent, which is then noted; a photo then keeps its file.
    bool noteOrphan(const TreatmentPositionVO &position);
    bool noteOrphan(const TreatmentImageVO &photo);

    /// Queues one alert that names what was noted since the last report, if anything.
    void report(Alert &alert);

    /// Keeps what was noted and not yet reported in the key-value store. Called before the data files are
    /// written: once they lack the records, an end of the app before the report must not leave them unnamed.
    void keepNotes();

    /// Queues the alert that an earlier run could not give before the app ended, if any. Called at the start.
    void reportLeftOver(Alert &alert);

private:
    enum Cause { DeletedInPractice, TreatmentMissing, causes };

    struct Noted
    {
        NamedRecords keptPhotos;
        NamedRecords removed;
    };

    template <class T>
    static bool isUnsent(const T &record);
    template <class T>
    bool note(const T &record, Cause cause);
    QString text() const;
    void forgetKeptNotes();

    KeyValueStore &m_store;
    int m_serverDeletions = 0;
    bool m_notesUnkept = false; ///< Something was noted since the store was last written.
    bool m_notesKept = false;   ///< The store holds notes that no alert has given yet.
    Noted m_noted[causes];
};
