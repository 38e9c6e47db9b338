#pragma once

#include <QString>

namespace WendrixUtils {

/// Compares part by part. A missing part counts as 0, and a suffix after "-" not at all.
bool isOlderVersion(const QString &version, const QString &than);

/// Whether the practice's desktop program is at least of this version.
bool isVersionFeature(const QString &version);

QString getWendrixVersion();

/// The version's digits as one number, 138 for "1.3.8". That is what the server is sent; it is no order.
double getVersionNumber(const QString &version);

QString replaceAll(QString text, const QString &search, const QString &replacement);

} // namespace WendrixUtils
