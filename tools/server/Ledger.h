#pragma once

#include "platform/Clock.h"
#include "server/Practice.h"

/// A practice, with the rules by which it takes changes and dates them.
class Ledger
{
public:
    Ledger(const Clock &clock, Practice practice);

    /// The time to give a device as its next since-date. In whole seconds it lies after every change so far
    /// and not after any that follows, so it runs ahead of a clock that is still in the second of a change.
    Instant synchronizeDate();

    template <class T>
    void touch(T &record)
    {
        record.lastChanged = dateOfChange();
        if (!record.entryDate.isValid())
            record.entryDate = record.lastChanged;
    }

    // Each gives the record's server key. It refuses, with NO_KEY, a server key that it never gave out and
    // a reference to a temporary key.
    double store(CustomerVO customer);
    double store(PatientVO patient);
    double store(TreatmentVO treatment);
    double store(TreatmentPositionVO position);
    double store(TreatmentImageVO photo);
    double store(ScheduleVO appointment);
    double store(CashVO booking);

    void storePhotoFile(const QString &name, const QByteArray &content);

    /// Notes that the device has now been given the changes of a list, by the operation that gives them.
    void serve(const QString &operation);

    /// Whether a change since the device's since-date is one that the device has not yet got: it came after
    /// the device was last given the changes of its list, such as its own upload in a synchronisation, which
    /// is dated after the since-date that the synchronisation gives.
    bool isNews(const QString &operation, Instant changed, Instant since) const
    {
        return changed >= since && changed > practice.served.value(operation);
    }

    /// Rises with every change.
    int revision() const { return m_revision; }

    Practice practice;

private:
    Instant dateOfChange();

    template <class T>
    double put(Records<T> &list, T &record, std::initializer_list<double> references = {});

    const Clock &m_clock;
    Instant m_lastSynchronizeDate;
    Instant m_lastChange;
    Instant m_lastServed;
    int m_revision = 0;
};
