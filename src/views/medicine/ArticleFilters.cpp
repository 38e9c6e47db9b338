/*
 * Builds the filters that the catalogue and the picker put on the article list. Each one combines
 * a test of the type with the text search, and the picker's adds a test against the current
 * patient.
 */
#include "views/medicine/ArticleFilters.h"

#include "model/Model.h"

using namespace Constants;

namespace ArticleFilters {

namespace {

bool mentions(const MedicineVO &article, const QString &text)
{
    return text.isEmpty() || article.name.contains(text, Qt::CaseInsensitive)
        || article.searchName.contains(text, Qt::CaseInsensitive)
        || article.description.contains(text, Qt::CaseInsensitive);
}

bool suitsPatient(const MedicineVO &article, const PatientVO &patient)
{
    if (patient.foodProvider && article.foodProviderProhibited)
        return false;
    // A species missing on either side rules nothing out; two given ones must match exactly.
    return patient.species.isEmpty() || article.species.isEmpty() || article.species == patient.species;
}

bool passesTypeGate(const MedicineVO &article, const QString &type)
{
    if (type.isEmpty() || article.type.isEmpty())
        return true;
    if (type != TYPE_A && type != TYPE_K && type != TYPE_V)
        return article.type.compare(type, Qt::CaseInsensitive) == 0;
    // A must be the whole type, while K and V may be part of a longer one: "AK" passes through its
    // K, but "AB" does not.
    return article.type.compare(TYPE_A, Qt::CaseInsensitive) == 0
        || article.type.contains(TYPE_K, Qt::CaseInsensitive)
        || article.type.contains(TYPE_V, Qt::CaseInsensitive);
}

} // namespace

ListFilter<MedicineVO> catalogueFilter(const QString &types, const QString &searchText)
{
    // Captures copies, as the filter outlives this call. The article's type is looked up in the
    // list, so "K" is found in "A,K,V".
    return {[=](const MedicineVO &article) {
        const bool ofType =
            types.isEmpty() || article.type.isEmpty() || types.contains(article.type, Qt::CaseInsensitive);
        return ofType && mentions(article, searchText);
    }};
}

ListFilter<MedicineVO> medicineFilter(const QString &type, const QString &searchText)
{
    return {[=](const MedicineVO &article) {
        // The patient is looked up at each test, so the filter follows a change of patient the
        // next time it runs.
        const auto &patient = Model::getInstance()->currentPatient();
        return (!patient || suitsPatient(article, *patient)) && passesTypeGate(article, type)
            && mentions(article, searchText);
    }};
}

} // namespace ArticleFilters
