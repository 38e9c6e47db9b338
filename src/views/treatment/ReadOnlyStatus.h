#pragma once

#include "vo/TreatmentVO.h"

/// What a dialog says in place of letting the user change a treatment that is no longer open.
inline QString readOnlyStatus(const TreatmentVO &treatment)
{
    return treatment.isBilled() ? QStringLiteral("Abgerechnet, nur zur Ansicht")
                                : QStringLiteral("Abgeschlossen, nur zur Ansicht");
}
