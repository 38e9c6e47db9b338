#pragma once

#include <QString>

class CashVO;
class CustomerVO;
class PatientVO;
class ScheduleVO;
class TreatmentImageVO;
class TreatmentPositionVO;
class TreatmentVO;

namespace WendrixUtils {

/// The most characters of one text of a record that an alert shows.
inline constexpr qsizetype longestTextInAlert = 200;

/// The most characters of one text that a line on screen, a row or a title, is given: more than the widest
/// shows. A label lays out the whole of its text, however little of it fits.
inline constexpr qsizetype longestTextInLine = 500;

/// The text cut after `most` characters, with "…" where it was longer. A letter of two halves is never
/// split.
QString cutText(const QString &text, qsizetype most);

/// The text as an alert shows it among others: cut after longestTextInAlert characters, with "…", so that
/// a description of tens of thousands of letters leaves the rest of the line readable.
inline QString textInAlert(const QString &text)
{
    return cutText(text, longestTextInAlert);
}

/// A position's name as an alert or a question gives it: its name, or its description where it has none, cut
/// by textInAlert().
QString nameOf(const TreatmentPositionVO &position);

// A record as an alert names it, so that the user can find it: "Bild "Wunde am Huf" der Behandlung
// "Klauenpflege" vom 12.03.2025 (Bella), Datei <uuid>.jpg". Each text of the record is cut by textInAlert().
QString describe(const CustomerVO &customer);
QString describe(const PatientVO &patient);
QString describe(const TreatmentVO &treatment);
QString describe(const TreatmentPositionVO &position);
QString describe(const TreatmentImageVO &photo);
QString describe(const ScheduleVO &schedule);
QString describe(const CashVO &booking);

} // namespace WendrixUtils
