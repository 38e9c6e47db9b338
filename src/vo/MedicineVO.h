/*
 * Holds one article with its prices, quantity tiers, tax and treatment data, and lists its fields
 * once in fields(). deepCopy() and sameFields() walk that list with visitors of their own, so it
 * decides what a copy contains and what counts as equal. The labels are computed from the fields
 * at each call. Waiting times are not part of the article: the caller passes the entries in along
 * with the patient.
 */
#pragma once

#include "utils/Constants.h"
#include "vo/WendrixItem.h"

// Declarations are enough here, since a shared_ptr may name an incomplete type. Code that looks
// inside these classes, as MedicineVO.cpp does, includes their headers.
class PatientVO;
class WaitingTimeVO;

/// An article of the price list: a medicine, a service or material. Only the server changes it.
class MedicineVO : public WendrixItem<MedicineVO>
{
public:
    double medicineId = NO_KEY;
    // Also the link to the waiting times: waitingTimesFor() compares it exactly with each entry's
    // identifier, so after a renaming, entries under the old name no longer match.
    QString name;
    QString searchName;
    QString description;
    QString description2;
    QString manufacturer;
    QString type;
    double basePrice = 0;
    // The net price that the row shows. NaN, a number without a value, makes rendererBottomLabel()
    // leave out the net part.
    double salesPrice1 = 0;
    double salesPrice2 = 0;
    double salesPrice3 = 0;
    double salesPrice4 = 0;
    double salesPrice5 = 0;
    double partialQuantityPrice = 0; ///< Of one unit sold out of a pack, or 0.
    double salesQuantity1 = 0;
    double salesQuantity2 = 0; ///< The least quantity of the tier, or 0 for a tier not used.
    double salesQuantity3 = 0;
    double salesQuantity4 = 0;
    double salesQuantity5 = 0;
    double tax = 0;
    double quantity = 0; ///< Units in one pack.
    int factor = 100;
    QString unit;
    QString charge;
    QString indication;
    QString animalType;
    // Plays no part in waitingTimesFor(), which compares the patient's species with that of each
    // entry.
    QString species;
    double idleTimeMeat = Constants::WAITING_TIME_NULL_VALUE;
    double idleTimeMilk = Constants::WAITING_TIME_NULL_VALUE;
    QString applicationDose;
    QString applicationTerm;
    QString applicationType;
    bool aabObligation = false;
    bool foodProviderProhibited = false;
    QString waitingTimeInfo;
    QString aabTime;
    int qsApplicationId = NO_KEY;
    int qsApplicationDuration = 0;
    int qsAmountUnitId = NO_KEY;
    double qsAmount = 0;
    int qsIndicationId = NO_KEY;
    double qsDosage = 0;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &MedicineVO::medicineId;

    QString label() const override { return name; }
    QString rendererTopLabel() const;
    QString rendererBottomLabel() const;

    /// The entries that apply to this article and the patient's species; none without a species.
    Records<WaitingTimeVO> waitingTimesFor(const PatientVO *patient,
                                           const Records<WaitingTimeVO> &entries) const;

    /// The badge of the article's row, such as "3 AS", or nothing.
    QString getWaitingTimeLabel(const PatientVO *patient, const Records<WaitingTimeVO> &entries) const;

    // A visitor gets each field's name and member pointer, in this order. A member missing here
    // keeps its default value in a deepCopy() and is ignored by sameFields(), so a new field needs
    // a line here as well.
    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("medicineId", &MedicineVO::medicineId);
        field("name", &MedicineVO::name);
        field("searchName", &MedicineVO::searchName);
        field("description", &MedicineVO::description);
        field("description2", &MedicineVO::description2);
        field("manufacturer", &MedicineVO::manufacturer);
        field("type", &MedicineVO::type);
        field("basePrice", &MedicineVO::basePrice);
        field("salesPrice1", &MedicineVO::salesPrice1);
        field("salesPrice2", &MedicineVO::salesPrice2);
        field("salesPrice3", &MedicineVO::salesPrice3);
        field("salesPrice4", &MedicineVO::salesPrice4);
        field("salesPrice5", &MedicineVO::salesPrice5);
        field("partialQuantityPrice", &MedicineVO::partialQuantityPrice);
        field("salesQuantity1", &MedicineVO::salesQuantity1);
        field("salesQuantity2", &MedicineVO::salesQuantity2);
        field("salesQuantity3", &MedicineVO::salesQuantity3);
        field("salesQuantity4", &MedicineVO::salesQuantity4);
        field("salesQuantity5", &MedicineVO::salesQuantity5);
        field("tax", &MedicineVO::tax);
        field("quantity", &MedicineVO::quantity);
        field("factor", &MedicineVO::factor);
        field("unit", &MedicineVO::unit);
        field("charge", &MedicineVO::charge);
        field("indication", &MedicineVO::indication);
        field("animalType", &MedicineVO::animalType);
        field("species", &MedicineVO::species);
        field("idleTimeMeat", &MedicineVO::idleTimeMeat);
        field("idleTimeMilk", &MedicineVO::idleTimeMilk);
        field("applicationDose", &MedicineVO::applicationDose);
        field("applicationTerm", &MedicineVO::applicationTerm);
        field("applicationType", &MedicineVO::applicationType);
        field("aabObligation", &MedicineVO::aabObligation);
        field("foodProviderProhibited", &MedicineVO::foodProviderProhibited);
        field("waitingTimeInfo", &MedicineVO::waitingTimeInfo);
        field("aabTime", &MedicineVO::aabTime);
        field("qsApplicationId", &MedicineVO::qsApplicationId);
        field("qsApplicationDuration", &MedicineVO::qsApplicationDuration);
        field("qsAmountUnitId", &MedicineVO::qsAmountUnitId);
        field("qsAmount", &MedicineVO::qsAmount);
        field("qsIndicationId", &MedicineVO::qsIndicationId);
        field("qsDosage", &MedicineVO::qsDosage);
        // This member and the next are inherited. They are listed so that copies and comparisons
        // cover them too.
        field("changed", &MedicineVO::changed);
        field("deleted", &MedicineVO::deleted);
        field("entryDate", &MedicineVO::entryDate);
        field("lastChanged", &MedicineVO::lastChanged);
        // A second name for the key, already visited above. The copying and comparing visitors
        // ignore aliases, so the key is handled once.
        field.alias("pkId", &MedicineVO::medicineId);
    }
};
