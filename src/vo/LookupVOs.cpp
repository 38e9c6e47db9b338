/*
 * Reads an appointment type's colour text as a number, in base 16 after a 0x prefix and otherwise
 * through parseNumber().
 */
#include "vo/LookupVOs.h"

#include "utils/Formats.h"

double ScheduleTypeVO::scheduleColor() const
{
    const QString text = color.trimmed();
    if (text.isEmpty())
        return 0;
    if (!text.startsWith(u"0x", Qt::CaseInsensitive))
        return WendrixUtils::parseNumber(text);
    bool ok = false;
    const uint number = text.toUInt(&ok, 16);
    return ok ? number : NaN;
}
