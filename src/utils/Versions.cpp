/*
 * Compares dotted version texts and supplies the practice's own version for feature checks.
 */
#include "utils/Versions.h"

#include "model/Model.h"

#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace WendrixUtils {

bool isOlderVersion(const QString &version, const QString &than)
{
    const auto parsed = [](const QString &text) {
        // Trailing zeros are dropped, so "1.3" and "1.3.0" are equal.
        return QVersionNumber::fromString(text.trimmed()).normalized();
    };
    return parsed(version) < parsed(than);
}

bool isVersionFeature(const QString &version)
{
    return !isOlderVersion(getWendrixVersion(), version);
}

QString getWendrixVersion()
{
    const auto &office = Model::getInstance()->configuration->office;
    // Without an office the empty text parses as a version without parts, so isVersionFeature() is
    // false for any version above 0.
    return office ? office->wendrixVersion : QString();
}

double getVersionNumber(const QString &version)
{
    return convertStringToNumber(replaceAll(version.section(u'-', 0, 0), u"."_s, {}));
}

QString replaceAll(QString text, const QString &search, const QString &replacement)
{
    return text.replace(search, replacement);
}

} // namespace WendrixUtils
