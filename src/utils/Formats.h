#pragma once

#include "platform/Instant.h"

#include <QString>

#include <limits>
#include <optional>

// Numbers and dates as German texts, and back. Whatever is not finite counts as no number.
namespace WendrixUtils {

QString getString(const QString &text);

/// The shortest text, with a decimal point; empty for no number.
QString getNumberString(double number);

/// 0 for no number.
double getValidNumber(double number);

/// Reads a decimal point only; NaN for anything else, an empty text included.
double parseNumber(const QString &text);

/// As parseNumber(), but the first comma counts as the point.
double formatDotNumber(const QString &text);
double getNumberFromString(const QString &text, double fallback = std::numeric_limits<double>::quiet_NaN());

/// These two read a decimal point only, and give 0 for no number.
double convertStringToNumber(const QString &text);
int convertStringToInt(const QString &text);

/// Drops the fraction and wraps around at 32 bits; 0 for no number.
int toInt32(double number);

/// The one rounding of money: halves go toward positive infinity.
double roundDecimalValue(double number, int decimals = 2);

/// "12,50"; empty for no number.
QString formatDecimalNumber(double number, int decimals = 2);

/// "12,50 €".
QString formatEuros(double amount);

/// "31.12.2024", "31.12.2024 18:30" and "2024-12-31T18:30:00", in local time; empty for none.
QString formatDate(Instant date);
QString formatDateTime(Instant date);
QString sqlDate(Instant date);

/// Only the digits and "+"; none for a blank text.
std::optional<QString> getValidPhoneNumber(const QString &text);

} // namespace WendrixUtils
