#include "utils/Formats.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace WendrixUtils {

namespace {

constexpr double noNumber = std::numeric_limits<double>::quiet_NaN();

/// Exact, as std::pow() gives them, without its cost in every rounding of an amount.
constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

QString plainText(double number, int decimals)
{
    // Adding 0 turns a negative zero into the positive one.
    return std::isfinite(number) ? QString::number(number + 0.0, 'f', decimals) : QString();
}

} // namespace

QString getString(const QString &text)
{
    return text.trimmed();
}

QString getNumberString(double number)
{
    return plainText(number, QLocale::FloatingPointShortest);
}

double getValidNumber(double number)
{
    return std::isfinite(number) ? number : 0;
}

double parseNumber(const QString &text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : noNumber;
}

double formatDotNumber(const QString &text)
{
    QString dotted = text;
    if (const qsizetype comma = dotted.indexOf(u','); comma >= 0)
        dotted[comma] = u'.';
    return parseNumber(dotted);
}

double getNumberFromString(const QString &text, double fallback)
{
    const double number = formatDotNumber(text);
    return std::isnan(number) ? fallback : number;
}

double convertStringToNumber(const QString &text)
{
    return getValidNumber(parseNumber(text));
}

int convertStringToInt(const QString &text)
{
    return toInt32(parseNumber(text));
}

int toInt32(double number)
{
    return qint32(qint64(std::fmod(getValidNumber(number), 0x1p32)));
}

double roundDecimalValue(double number, int decimals)
{
    // The product is rounded as it stands. Adding a half first would round the sum: a product a step below a
    // half would come to 1, and an odd whole number beyond 2^52 to the next even one. y - floor(y) is exact.
    // Without a branch, as the fractions of amounts fall either way at random.
    const double scale = decimals >= 0 && decimals < qsizetype(std::size(powersOfTen))
        ? powersOfTen[decimals]
        : std::pow(10.0, decimals);
    const double scaled = number * scale;
    const double whole = std::floor(scaled);
    // Adding 0 turns a negative zero into the positive one.
    return (whole + double(scaled - whole >= 0.5) + 0.0) / scale;
}

QString formatDecimalNumber(double number, int decimals)
{
    return plainText(roundDecimalValue(number, decimals), decimals).replace(u'.', u',');
}

QString formatEuros(double amount)
{
    return formatDecimalNumber(amount) + u" €"_s;
}

QString formatDate(Instant date)
{
    return date.toLocalTime().toString(u"dd.MM.yyyy");
}

QString formatDateTime(Instant date)
{
    return date.toLocalTime().toString(u"dd.MM.yyyy HH:mm");
}

QString sqlDate(Instant date)
{
    return date.toLocalTime().toString(u"yyyy-MM-dd'T'HH:mm:ss");
}

std::optional<QString> getValidPhoneNumber(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    return number.removeIf([](QChar c) { return c != u'+' && (c < u'0' || c > u'9'); });
}

} // namespace WendrixUtils
