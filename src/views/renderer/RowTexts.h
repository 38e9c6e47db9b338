#pragma once

#include "views/controls/RecordModel.h"

class TreatmentVO;

/// What the row formats share.
namespace Rows {

/// The parts that are not empty, with the separator between them.
inline QString joined(QStringList parts, QStringView separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

inline QString inBrackets(const QString &text)
{
    return text.isEmpty() ? text : u'(' + text + u')';
}

/// A role that gives a label's style, marked while the record is flagged deleted.
template <class T>
typename RowFormat<T>::Role styleRole(const char *role, const QString &style)
{
    return {role, [style](const T &record) {
                return record.deleted ? style + QLatin1StringView(" deleted") : style;
            }};
}

/// A role that is the same in every row.
template <class T>
typename RowFormat<T>::Role fixedRole(const char *role, const QString &value)
{
    return {role, [value](const T &) { return value; }};
}

/// "31.12.2024 (AB) Bella"
QString treatmentHeadline(const TreatmentVO &treatment);

} // namespace Rows
