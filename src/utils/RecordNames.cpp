/*
 * Builds the German phrases by which alerts name a record. The describe() overloads put together
 * small parts for the quoted text, the date and the treatment it belongs to, and a part without
 * data comes back empty, so it can be appended unchecked. Positions, photos and payments look up
 * their treatment or customer in the Model, so the phrase depends on what the device holds at that
 * moment.
 */
#include "utils/RecordNames.h"

#include "model/Model.h"
#include "utils/Formats.h"

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

QString quoted(const QString &text)
{
    return u'"' + textInAlert(text) + u'"';
}

QString on(Instant date)
{
    return date.isValid() ? u" vom "_s + formatDate(date) : QString();
}

QString treatmentPart(const TreatmentVO &treatment)
{
    QString text = quoted(treatment.treatmentType) + on(treatment.treatmentDate);
    if (!treatment.patient.isEmpty())
        text += u" ("_s + textInAlert(treatment.patient) + u')';
    return text;
}

// A treatment that is not in the Model leaves the phrase without this part.
QString treatmentOf(double treatmentId)
{
    const auto treatment = Model::getInstance()->treatments.find(treatmentId);
    return treatment ? u" der Behandlung "_s + treatmentPart(*treatment) : QString();
}

} // namespace

QString cutText(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    // The cut moves back by one if it would fall between the halves of a surrogate pair: at 200,
    // with a high half in place 199, 199 units and the "…" remain. Reading end - 1 needs `most` to
    // be at least 1.
    qsizetype end = most;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + u'…';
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
    return u"Behandlung "_s + treatmentPart(treatment);
}

QString nameOf(const TreatmentPositionVO &position)
{
    return textInAlert(position.name.isEmpty() ? position.description : position.name);
}

QString describe(const TreatmentPositionVO &position)
{
    // The quotes are written here because nameOf() has already cut the text.
    return u"Position \""_s + nameOf(position) + u"\", Menge "_s + formatDecimalNumber(position.quantity)
        + treatmentOf(position.treatmentId);
}

QString describe(const TreatmentImageVO &photo)
{
    return u"Bild "_s + quoted(photo.description) + treatmentOf(photo.treatmentId) + u", Datei "_s
        + textInAlert(photo.fileName());
}

QString describe(const ScheduleVO &schedule)
{
    const Instant start = schedule.startTime();
    return u"Termin "_s + quoted(schedule.name)
        + (start.isValid() ? u" am "_s + formatDateTime(start) : u""_s);
}

/// What the practice needs to book a payment again: its kind, receipt and customer besides its sum and day.
QString describe(const CashVO &booking)
{
    // Payment kind and receipt number share one pair of brackets, as in "(EC, Beleg 17)". Another
    // payment type adds no word, and with neither part the brackets are left out.
    QStringList kind;
    if (booking.paymentType == Model::CONST_CASHBACKPAYMENT_TYPE)
        kind << u"Skonto/Ausbuchen"_s;
    else if (booking.paymentType == "E"_L1)
        kind << u"EC"_s;
    else if (booking.paymentType == "B"_L1)
        kind << u"bar"_s;
    if (!booking.receiptNo.isEmpty())
        kind << u"Beleg "_s + textInAlert(booking.receiptNo);
    QString text = u"Zahlung über "_s + formatEuros(booking.amount);
    if (!kind.isEmpty())
        text += u" ("_s + kind.join(u", "_s) + u')';
    if (const auto customer = Model::getInstance()->customers.find(booking.customerId))
        text += u" für "_s + describe(*customer);
    return text + on(booking.cashDate);
}

} // namespace WendrixUtils
