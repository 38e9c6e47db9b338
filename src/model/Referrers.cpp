/*
 * Moves references from one key to another by running through a table of which field of which list
 * refers to which kind. A mere change of key ends there, while a move to another record goes on to
 * bring addresses, customers, holdings and bookings into line with the new target. Each step notes
 * the data files it has altered in a shared Touched, and the saves are requested once at the end.
 * The steps build on each other: bookings are settled by the customers that the treatments have by
 * then.
 */
#include "model/Referrers.h"

#include "model/Model.h"
#include "model/NamedRecords.h"
#include "utils/Items.h"

#include <QSet>

#include <bitset>
#include <tuple>

namespace Referrers {

namespace {

/// Records of `From` refer by `field` to a record of kind `to`.
template <class From>
struct Reference
{
    Kind to;
    RecordList<From> Collections::*list;
    double From::*field;
    DataFile file;
};

// clang-format off
constexpr std::tuple references{
    Reference<PatientVO>{Kind::Customer, &Collections::patients, &PatientVO::customerId, DataFile::Patients},
    Reference<TreatmentVO>{Kind::Customer, &Collections::treatments, &TreatmentVO::customerId, DataFile::Treatments},
    Reference<CashVO>{Kind::Customer, &Collections::cash, &CashVO::customerId, DataFile::Cash},
    Reference<TreatmentVO>{Kind::Patient, &Collections::treatments, &TreatmentVO::patientId, DataFile::Treatments},
    Reference<TreatmentPositionVO>{Kind::Treatment, &Collections::treatmentPositions, &TreatmentPositionVO::treatmentId, DataFile::TreatmentPositions},
    Reference<TreatmentImageVO>{Kind::Treatment, &Collections::treatmentImages, &TreatmentImageVO::treatmentId, DataFile::TreatmentImages},
};
// clang-format on

/// What a change of references has touched.
struct Touched
{
    std::bitset<DataFiles::count> files;
    Records<PatientVO> patients;
    Records<TreatmentVO> treatments; ///< Whose customer may have changed, with their lines.

    // Patients and treatments are kept for the later steps of moveTo(). Other kinds fall to the
    // empty template, so that repointAll() can hand over whatever it finds.
    void add(const std::shared_ptr<PatientVO> &patient) { patients.push_back(patient); }
    void add(const std::shared_ptr<TreatmentVO> &treatment) { treatments.push_back(treatment); }
    template <class T>
    void add(const std::shared_ptr<T> &)
    {
    }
};

enum class Flag : bool { No, Yes };

Touched repointAll(Model &model, Kind kind, double oldKey, double newKey, Flag flag)
{
    Touched touched;
    // The rows differ in type, so the tuple is unpacked and the generic lambda is run on each row
    // in turn.
    std::apply(
        [&](const auto &...reference) {
            const auto one = [&](const auto &reference) {
                if (reference.to != kind)
                    return;
                for (const auto &dependant : (model.*reference.list).where(reference.field, oldKey)) {
                    touched.add(dependant);
                    // A record whose field did not change is neither flagged nor makes its file
                    // count as altered, though it has already been noted as touched.
                    if (!dependant->set(reference.field, newKey))
                        continue;
                    if (flag == Flag::Yes)
                        dependant->setChanged(true);
                    touched.files.set(std::size_t(reference.file));
                }
            };
            (one(reference), ...);
        },
        references);
    return touched;
}

void requestSaves(Model &model, const Touched &touched)
{
    // However many records of a file have changed, its save is requested once.
    for (const DataFileRow &row : DataFiles::table()) {
        if (touched.files[std::size_t(row.file)])
            model.store.requestSave(row.file);
    }
}

/// A treatment belongs to its patient's customer, and to a holding of that customer or to none.
void agree(Model &model, TreatmentVO &treatment, Touched &touched)
{
    // A treatment without a patient, or whose patient is not found, keeps its customer.
    const auto patient = treatment.patientId == NO_KEY ? nullptr : model.patients.find(treatment.patientId);
    bool changed = patient && treatment.set(&TreatmentVO::customerId, patient->customerId);
    // Checked after the customer is set, since the holding must fit the new one: a treatment moved
    // from customer 5 to customer 7 loses a holding of customer 5. A holding that is not found is
    // left as it is.
    const auto holding = treatment.companyId == NO_KEY ? nullptr : model.companies.find(treatment.companyId);
    if (holding && holding->customerId != treatment.customerId)
        changed |= treatment.set(&TreatmentVO::companyId, double(NO_KEY));
    if (changed) {
        treatment.setChanged(true);
        touched.files.set(std::size_t(DataFile::Treatments));
    }
}

/// A booking belongs to the customer of the lines that it paid, in the treatments given and in any other.
void settleBookings(Model &model, const Records<TreatmentVO> &treatments, Touched &touched,
                    NamedRecords &leftOut)
{
    // Empty identities stay out, so that unpaid lines are not taken below for lines of one common
    // booking.
    QSet<QString> paidBy;
    for (const auto &treatment : treatments) {
        for (const auto &line :
             model.treatmentPositions.where(&TreatmentPositionVO::treatmentId, treatment->treatmentId)) {
            if (!line->cashGUID.isEmpty())
                paidBy.insert(line->cashGUID);
        }
    }
    if (paidBy.isEmpty())
        return;

    QHash<QString, QSet<double>> customersOf;
    // Goes through all lines, not just those of the given treatments, as one booking may have paid
    // for several treatments. A line whose treatment is not found has no say in the customer.
    for (const auto &line : model.treatmentPositions.source()) {
        if (!paidBy.contains(line->cashGUID))
            continue;
        if (const auto treatment = model.treatments.find(line->treatmentId))
            customersOf[line->cashGUID].insert(treatment->customerId);
    }
    Records<CashVO> disagreeing;
    for (const auto &booking : model.cash.source()) {
        // A booking that none of these lines name gets an empty set here and is left alone.
        const QSet<double> customers = customersOf.value(booking->cashGUID);
        if (customers.size() > 1) {
            disagreeing.push_back(booking);
        } else if (customers.size() == 1 && booking->set(&CashVO::customerId, *customers.begin())) {
            booking->setChanged(true);
            touched.files.set(std::size_t(DataFile::Cash));
        }
    }
    // Removed only now, so that the cash list does not change while the loop above runs over it.
    // The booking is named before it goes.
    for (const auto &booking : disagreeing) {
        leftOut.add(*booking);
        model.cash.remove(*booking);
        touched.files.set(std::size_t(DataFile::Cash));
    }
}

} // namespace

void repoint(Model &model, Kind kind, double oldKey, double newKey)
{
    // Only the key differs, so the dependants are not flagged as changed and nothing else about
    // them needs adjusting.
    requestSaves(model, repointAll(model, kind, oldKey, newKey, Flag::No));
}

void moveTo(Model &model, Kind kind, double from, double to, NamedRecords &leftOut)
{
    Touched touched = repointAll(model, kind, from, to, Flag::Yes);
    for (const auto &patient : touched.patients) {
        // The patient already refers to the new customer here, so the address looked up is the new
        // one.
        if (patient->set(&PatientVO::customerAddress,
                         WendrixUtils::getCustomerAddress(patient->customerId))) {
            patient->setChanged(true);
            touched.files.set(std::size_t(DataFile::Patients));
        }
    }
    for (const auto &treatment : touched.treatments)
        agree(model, *treatment, touched);
    // Lines that have joined another treatment take its customer.
    if (kind == Kind::Treatment) {
        // No treatment refers to another treatment, so the list is still empty in this case and
        // the target is looked up by its key. It joins after the loop above and is therefore not
        // itself made to agree.
        if (const auto treatment = model.treatments.find(to))
            touched.treatments.push_back(treatment);
    }
    // Must follow agree(), which may still change the customers that are compared here.
    settleBookings(model, touched.treatments, touched, leftOut);
    requestSaves(model, touched);
}

} // namespace Referrers
