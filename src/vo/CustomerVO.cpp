/*
 * Carries out what happens to a customer as a whole: taking over a server key, deletion and
 * restoring, each with the records that depend on it. Changes go to the lists of the shared Model,
 * which are then saved. The current customer is kept in step with them.
 */
#include "vo/CustomerVO.h"

#include "model/Model.h"
#include "model/Referrers.h"
#include "vo/Cascade.h"

using namespace Qt::StringLiterals;

namespace {

QString joinPresent(QStringList parts, const QString &separator)
{
    for (QString &part : parts)
        part = part.trimmed();
    // Runs after the trimming, so that a part of blanks only is dropped too and leaves no stray
    // separator.
    parts.removeAll(QString());
    return parts.join(separator);
}

// Compares keys, not addresses, so a copy of the current customer counts as current as well.
bool isCurrent(const CustomerVO &customer)
{
    const auto &current = Model::getInstance()->currentCustomer();
    return current && current->customerId == customer.customerId;
}

} // namespace

QString CustomerVO::getAdress() const
{
    const QString head = joinPresent({name, street}, u" - "_s);
    const QString place = joinPresent({postCode, city}, u" "_s);
    // With one half empty, the sum is just the other half: without name and street, "12345" and
    // "Town" give "12345 Town", with no brackets.
    return head.isEmpty() || place.isEmpty() ? head + place : u"%1 (%2)"_s.arg(head, place);
}

void CustomerVO::setProperties(const CustomerVO &other)
{
    copyFields(other, {"customerId"});
    if (isCurrent(*this))
        emit Model::getInstance()->eventUpdateCustomer();
}

void CustomerVO::updatePkId(double newKey)
{
    if (!Cascade::takesKey(Model::getInstance()->customers, *this, newKey))
        return;
    // Has to run before setPkId(), while pkId() still gives the old key by which the dependants
    // are found.
    Referrers::repoint(*Model::getInstance(), Referrers::Kind::Customer, pkId(), newKey);
    setPkId(newKey);
    Model::getInstance()->saveLocalCustomers();
}

void CustomerVO::removeItem(Force force)
{
    Model *model = Model::getInstance();
    // Holds a reference to the end of the method: clearing the current customer and removing the
    // list entry could otherwise destroy this object while it is in use.
    const auto keptAlive = model->currentCustomer();
    model->unsent.noteRemoval(*this);
    setDeleted(true);
    if (isCurrent(*this))
        model->setCurrentCustomer(nullptr);
    Cascade::remove(model->customers, *this, force);
    model->saveLocalCustomers();
}

void CustomerVO::removeChildren(double parentKey, Force force)
{
    Model *model = Model::getInstance();
    if (Cascade::removeAll(model->patients, &PatientVO::customerId, parentKey, force))
        model->saveLocalPatients();
    if (Cascade::removeAll(model->treatments, &TreatmentVO::customerId, parentKey, force))
        model->saveLocalTreatments();
    if (Cascade::removeAll(model->cash, &CashVO::customerId, parentKey, force))
        model->saveLocalCash();
}

// Save::No leaves only the saving of the customer list to the caller. The dependants' lists are
// saved here either way. Every flagged dependant comes back, also one that was deleted on its own
// before.
void CustomerVO::restoreItem(Save save)
{
    Model *model = Model::getInstance();
    Cascade::restore(*this);
    model->refreshCustomerCollection();
    if (save == Save::Yes)
        model->saveLocalCustomers();

    // Opened before the patients are restored, so that it spans both steps.
    const auto treatmentsBatch = model->treatments.batch();
    if (Cascade::restoreAll(model->patients, &PatientVO::customerId, customerId))
        model->saveLocalPatients();
    if (Cascade::restoreAll(model->treatments, &TreatmentVO::customerId, customerId))
        model->saveLocalTreatments();
}
