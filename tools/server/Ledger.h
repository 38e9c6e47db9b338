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
    int m_revision = 0;
};
