#include "model/UnsentRecords.h"

#include "model/Model.h"
#include "utils/PhotoFiles.h"

using namespace Qt::StringLiterals;
using namespace WendrixUtils;

namespace {

/// So many of a kind are named; a server that deletes a whole practice must not make the text endless.
constexpr qsizetype namedAtMost = 50;

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString on(Instant date)
{
    return date.isValid() ? u" vom "_s + formatDate(date) : QString();
}

QString treatmentOf(double treatmentId)
{
    const auto treatment = Model::getInstance()->treatments.find(treatmentId);
    if (!treatment)
        return {};
    QString text = u" der Behandlung "_s + quoted(treatment->treatmentType) + on(treatment->treatmentDate);
    if (!treatment->patient.isEmpty())
        text += u" ("_s + treatment->patient + u')';
    return text;
}

QString describe(const CustomerVO &customer)
{
    return u"Kunde "_s + quoted(customer.name);
}

QString describe(const PatientVO &patient)
{
    return u"Patient "_s + quoted(patient.name);
}

QString describe(const TreatmentVO &treatment)
{
    QString text = u"Behandlung "_s + quoted(treatment.treatmentType) + on(treatment.treatmentDate);
    if (!treatment.patient.isEmpty())
        text += u" ("_s + treatment.patient + u')';
    return text;
}

QString describe(const TreatmentPositionVO &position)
{
    const QString name = position.name.isEmpty() ? position.description : position.name;
    return u"Position "_s + quoted(name) + u", Menge "_s + formatDecimalNumber(position.quantity)
        + treatmentOf(position.treatmentId);
}

QString describe(const TreatmentImageVO &photo)
{
    return u"Bild "_s + quoted(photo.description) + treatmentOf(photo.treatmentId) + u", Datei "_s
        + photo.fileName();
}

QString describe(const ScheduleVO &schedule)
{
    const Instant start = schedule.startTime();
    return u"Termin "_s + quoted(schedule.name)
        + (start.isValid() ? u" am "_s + formatDateTime(start) : u""_s);
}

QString describe(const CashVO &booking)
{
    return u"Zahlung über "_s + formatEuros(booking.amount) + on(booking.cashDate);
}

void append(QStringList &lines, qsizetype &notNamed, const QString &line)
{
    if (lines.size() < namedAtMost)
        lines << u"- "_s + line;
    else
        ++notNamed;
}

} // namespace

template <class T>
bool UnsentRecords::isTaken(const T &record) const
{
    return m_serverDeletions > 0 && !record.deleted && (record.changed || record.pkId() < 0);
}

template <class T>
bool UnsentRecords::note(const T &record, QStringList &lines)
{
    if (!isTaken(record))
        return false;
    append(lines, m_notNamed, describe(record));
    return true;
}

bool UnsentRecords::noteRemoval(const CustomerVO &customer)
{
    return note(customer, m_removed);
}
bool UnsentRecords::noteRemoval(const PatientVO &patient)
{
    return note(patient, m_removed);
}
bool UnsentRecords::noteRemoval(const TreatmentVO &treatment)
{
    return note(treatment, m_removed);
}
bool UnsentRecords::noteRemoval(const TreatmentPositionVO &position)
{
    return note(position, m_removed);
}
bool UnsentRecords::noteRemoval(const ScheduleVO &schedule)
{
    return note(schedule, m_removed);
}
bool UnsentRecords::noteRemoval(const CashVO &booking)
{
    return note(booking, m_removed);
}

// Without its file the photo is a record like the others.
bool UnsentRecords::noteRemoval(const TreatmentImageVO &photo)
{
    return note(photo, photoFileExists(photo) ? m_keptPhotos : m_removed);
}

void UnsentRecords::report(Alert &alert)
{
    if (m_keptPhotos.isEmpty() && m_removed.isEmpty())
        return;
    QStringList parts;
    if (!m_keptPhotos.isEmpty()) {
        parts << u"Diese Bilder wurden noch nicht gesendet. Sie wurden auf dem Gerät behalten, weil ihre "
                 "Behandlung in der Praxis gelöscht wurde:\n"_s
                + m_keptPhotos.join(u'\n');
    }
    if (!m_removed.isEmpty()) {
        parts << u"Diese Einträge wurden noch nicht gesendet und mit den in der Praxis gelöschten Daten vom "
                 "Gerät entfernt:\n"_s
                + m_removed.join(u'\n');
    }
    if (m_notNamed > 0)
        parts << u"… und %1 weitere."_s.arg(m_notNamed);
    parts << u"Bitte wenden Sie sich an Ihre Praxis."_s;
    alert.addShowAlert(u"Nicht gesendete Daten"_s, parts.join(u"\n\n"_s));
    m_keptPhotos.clear();
    m_removed.clear();
    m_notNamed = 0;
}
