/*
 * Walks the records that refer to patients and customers and adds a substitute, flagged as
 * changed, where a temporary key leads nowhere. Each goes into its list at once, so the next
 * record with the same key finds it and gets no second one.
 */
#include "model/Placeholders.h"

#include "model/Model.h"

namespace Placeholders {

namespace {

/// None unless the key is a temporary one that the list lacks.
template <class T>
std::shared_ptr<T> placeholderFor(double key, const RecordList<T> &list)
{
    // Negated so that a NaN key is turned away too.
    if (!(key < NO_KEY) || list.find(key))
        return nullptr;
    auto placeholder = std::make_shared<T>();
    placeholder->setTemporaryPrimaryKey(key);
    placeholder->changed = true;
    return placeholder;
}

void addPatients(Model &model)
{
    for (const auto &treatment : model.treatments.source()) {
        if (const auto patient = placeholderFor(treatment->patientId, model.patients)) {
            patient->name = patientName;
            // The first treatment that names the patient decides its customer; where that is
            // missing too, addCustomers() supplies it if its key is temporary.
            patient->customerId = treatment->customerId;
            model.patients.add(patient);
            model.saveLocalPatients();
        }
    }
}

template <class T>
void addCustomers(Model &model, const RecordList<T> &dependants)
{
    for (const auto &dependant : dependants.source()) {
        if (const auto customer = placeholderFor(dependant->customerId, model.customers)) {
            customer->name = customer->searchName = customerName;
            model.customers.add(customer);
            model.saveLocalCustomers();
        }
    }
}

} // namespace

void addForLostRecords(Model &model)
{
    addPatients(model);
    addCustomers(model, model.patients);
    addCustomers(model, model.treatments);
    addCustomers(model, model.cash);
}

} // namespace Placeholders
