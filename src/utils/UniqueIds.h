#pragma once

#include <QString>

namespace WendrixUtils {

/// A new text of 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
QString createUID();

/// Proposes an identifier of `length` characters: the start of the name, then at least four digits of the
/// UID.
QString generateIdentifier(const QString &name, const QString &uid, int length);

} // namespace WendrixUtils
