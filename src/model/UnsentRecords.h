#pragma once

#include <QStringList>

class Alert;
class CashVO;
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

private:
    enum Cause { DeletedInPractice, TreatmentMissing, causes };

    struct Noted
    {
        QStringList keptPhotos;
        QStringList removed;
    };

    template <class T>
    static bool isUnsent(const T &record);
    template <class T>
    bool note(const T &record, Cause cause);

    int m_serverDeletions = 0;
    Noted m_noted[causes];
    qsizetype m_notNamed = 0;
};
