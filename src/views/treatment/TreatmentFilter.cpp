/*
 * Builds the filter for the treatment list from a test and a lookup of candidates. Both ask for
 * the current patient or customer when they run, whereas the search pattern is fixed on creation,
 * so a new search text needs a new filter.
 */
#include "views/treatment/TreatmentFilter.h"

#include "model/Model.h"

#include <QRegularExpression>

namespace {

/// The field by which the listed treatments belong together, and its value.
struct Owner
{
    double TreatmentVO::*field;
    double key;
};

Owner currentOwner()
{
    const Model *model = Model::getInstance();
    if (const auto &patient = model->currentPatient())
        return {&TreatmentVO::patientId, patient->patientId};
    const auto &customer = model->currentCustomer();
    // NaN equals nothing, not even itself, so with neither patient nor customer no treatment is
    // accepted.
    return {&TreatmentVO::customerId, customer ? customer->customerId : NaN};
}

QRegularExpression searchPattern(const QString &text)
{
    const QRegularExpression pattern(text);
    // For example, "a(" is no valid pattern and is searched for as the literal text "a(".
    return pattern.isValid() ? pattern : QRegularExpression(QRegularExpression::escape(text));
}

} // namespace

ListFilter<TreatmentVO> treatmentFilter(const QString &searchText)
{
    const auto isFound = [pattern = searchPattern(searchText.toLower())](const QString &text) {
        return pattern.pattern().isEmpty() || text.toLower().contains(pattern);
    };
    const auto accepts = [isFound](const TreatmentVO &treatment) {
        const Owner owner = currentOwner();
        return treatment.*owner.field == owner.key
            && (isFound(treatment.treatmentType) || isFound(treatment.aabIdentity));
    };
    const auto candidates = [] {
        const Owner owner = currentOwner();
        return Model::getInstance()->treatments.where(owner.field, owner.key);
    };
    return {accepts, candidates};
}
