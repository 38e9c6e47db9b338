/*
 * Takes records into the practice, gives them server keys and dates them so that devices can ask
 * for what is new. The store() overloads fill in what depends on other records and pass their copy
 * to put(), which tells new, known and refused records apart. Dates of change come from
 * dateOfChange(), which never goes back behind a date that synchronizeDate() or serve() has noted.
 */
#include "server/Ledger.h"

using namespace std::chrono_literals;

namespace {

template <class T>
T *withKey(const Records<T> &list, double key)
{
    const auto found = std::ranges::find_if(list, [key](const auto &each) { return each->pkId() == key; });
    return found == list.end() ? nullptr : found->get();
}

/// The stored form of an uploaded record. One whose answer got lost comes again under its temporary key.
template <class T>
T *storedFormOf(const Records<T> &list, const T &record)
{
    // A key from 0 up is a server key and is looked up directly. A negative one is temporary, so
    // the appUUID has to show whether the record came before.
    if (record.pkId() >= 0)
        return withKey(list, record.pkId());
    const auto found =
        std::ranges::find_if(list, [&record](const auto &each) { return each->appUUID == record.appUUID; });
    return record.appUUID.isEmpty() || found == list.end() ? nullptr : found->get();
}

template <class T, class Number>
Number nextNumber(const Records<T> &list, Number T::*member)
{
    // Keys 3 and 7 give 8. An empty list gives 1, and negative numbers do not count.
    Number highest = 0;
    for (const auto &record : list)
        highest = std::max(highest, (*record).*member);
    return highest + 1;
}

} // namespace

Ledger::Ledger(const Clock &clock, Practice practice)
    : practice(std::move(practice))
    , m_clock(clock)
{
    for (const Instant served : std::as_const(this->practice.served))
        m_lastServed = std::max(m_lastServed, served);
}

Instant Ledger::synchronizeDate()
{
    Instant afterLastChange;
    // A change at 10:00:05.300 is cut to 10:00:05 and raised to 10:00:06, the first whole second
    // after it.
    if (m_lastChange.isValid())
        afterLastChange = Instant::fromMSecsSinceEpoch(m_lastChange.toMSecsSinceEpoch() / 1000 * 1000) + 1s;
    return m_lastSynchronizeDate = std::max(m_clock.now(), afterLastChange);
}

Instant Ledger::dateOfChange()
{
    ++m_revision;
    // A change after a download is dated after it, so that it is news even while the clock stands still.
    return m_lastChange = std::max({m_clock.now(), m_lastSynchronizeDate, m_lastChange, m_lastServed + 1ms});
}

void Ledger::serve(const QString &operation)
{
    // The last change may be dated ahead of the clock. With the clock's time alone, a change just
    // delivered would still pass for news.
    practice.served[operation] = m_lastServed = std::max(m_clock.now(), m_lastChange);
}

template <class T>
double Ledger::put(Records<T> &list, T &record, std::initializer_list<double> references)
{
    T *stored = storedFormOf(list, record);
    // A reference equal to NO_KEY passes, as it names no record; those below it are temporary
    // keys.
    if ((!stored && record.pkId() >= 0)
        || std::ranges::any_of(references, [](double key) { return key < NO_KEY; }))
        return NO_KEY;

    record.*T::key = stored ? stored->pkId() : nextNumber(list, T::key);
    record.changed = false;
    if constexpr (requires { record.entryDate; }) {
        // Clearing the date of a new record lets touch() set it to the date of this change. A
        // known record keeps its first one.
        record.entryDate = stored ? stored->entryDate : Instant();
        touch(record);
    } else {
        ++m_revision;
    }

    // Not setProperties(), which belongs to the device: it keeps some fields and tells the model.
    RecordFields::DeepCopier<T> copier{record, stored ? *stored : *list.emplace_back(std::make_shared<T>())};
    T::fields(copier);
    return record.pkId();
}

double Ledger::store(CustomerVO customer)
{
    const double key = put(practice.customers, customer);
    if (key == NO_KEY)
        return key;
    const QString address = customer.getAdress();
    for (const auto &patient : practice.patients) {
        // Patients carry a copy of the address. Only those whose copy differs are touched, so
        // other edits of a customer do not make its patients news.
        if (patient->customerId == key && patient->customerAddress != address) {
            patient->customerAddress = address;
            touch(*patient);
        }
    }
    return key;
}

double Ledger::store(PatientVO patient)
{
    if (const CustomerVO *owner = withKey(practice.customers, patient.customerId))
        patient.customerAddress = owner->getAdress();
    return put(practice.patients, patient, {patient.customerId});
}

double Ledger::store(TreatmentVO treatment)
{
    // Has to come before a number is drawn: a repeated upload then has its stored number back and
    // does not use up another.
    if (const TreatmentVO *stored = storedFormOf(practice.treatments, treatment)) {
        treatment.settlementDate = stored->settlementDate;
        treatment.aabNo = stored->aabNo;
    }
    if (!treatment.aabNoRange.isEmpty() && treatment.aabNo < 0)
        treatment.aabNo = nextNumber(practice.treatments, &TreatmentVO::aabNo);
    if (const PatientVO *patient = withKey(practice.patients, treatment.patientId))
        treatment.animalSpecies = patient->species;
    return put(practice.treatments, treatment, {treatment.customerId, treatment.patientId});
}

double Ledger::store(TreatmentPositionVO position)
{
    return put(practice.treatmentPositions, position, {position.treatmentId});
}

double Ledger::store(TreatmentImageVO photo)
{
    const double key = put(practice.treatmentImages, photo, {photo.treatmentId});
    if (key != NO_KEY && photo.deleted)
        practice.photoFiles.remove(photo.fileName());
    return key;
}

double Ledger::store(ScheduleVO appointment)
{
    return put(practice.schedules, appointment);
}

double Ledger::store(CashVO booking)
{
    return put(practice.cash, booking, {booking.customerId});
}

void Ledger::storePhotoFile(const QString &name, const QByteArray &content)
{
    practice.photoFiles[name] = content;
    // Counts as a change even if no record names the file yet.
    ++m_revision;

    // Another device may have asked for the file between the record's upload and now.
    for (const auto &photo : practice.treatmentImages) {
        if (photo->fileName() == name)
            touch(*photo);
    }
}
