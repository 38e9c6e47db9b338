#pragma once

#include "collections/RecordList.h"
#include "vo/TreatmentVO.h"

/// The treatments of whichever patient is current, or without one of the current customer, in whose type or
/// identity the search text is found. The text is a pattern; one that is not valid is taken as it stands.
ListFilter<TreatmentVO> treatmentFilter(const QString &searchText);
