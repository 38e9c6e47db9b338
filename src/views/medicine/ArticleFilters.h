#pragma once

#include "collections/RecordList.h"
#include "vo/MedicineVO.h"

/// The filters of the model's article list. A search ignores case and keeps blanks.
namespace ArticleFilters {

/// `types` lists the type letters to show, such as "A,K,V", or is empty for all. An article without a type
/// counts as one of every type.
ListFilter<MedicineVO> catalogueFilter(const QString &types, const QString &searchText);

/// The picker's: "A", "K" and "V" each stand for all three, and what must not be given to the current
/// patient is left out.
ListFilter<MedicineVO> medicineFilter(const QString &type, const QString &searchText);

} // namespace ArticleFilters
