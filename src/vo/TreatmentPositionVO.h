/*
 * Holds one line of a treatment: what was sold or applied, its price parts and its withdrawal
 * data. The initial values matter, because a property absent from the data that is read leaves
 * them in place. The line belongs to its treatment by treatmentId alone and holds no pointer to
 * it. Key changes, removal and restoring are saved by the methods themselves, whereas a plain
 * assignment to a member saves nothing.
 */
#pragma once

#include "utils/Constants.h"
#include "vo/WendrixItem.h"

/// One line of a treatment.
class TreatmentPositionVO : public IWendrixUniqueItem<TreatmentPositionVO>
{
public:
    double positionId = NO_KEY;
    // Key of the owning TreatmentVO, whose removeChildren() and restoreItem() find their lines by
    // it. It may be a temporary key for as long as the treatment has one.
    double treatmentId = NO_KEY;
    QString posGUID;
    RareText cashGUID; ///< Of the booking that paid the line.
    QString name;
    QString description;
    QString type = Constants::TYPE_A;
    RareText individualBatch; ///< Constants::SINGLE_AMOUNT for units sold out of a pack.
    int lineNo = 0;
    // 100 is the single rate and 150 one and a half times it.
    int factor = 100; ///< In percent, as are tax and discount.
    double quantity = 1;
    // Must not be multiplied by quantity again: 3 units at 4.00 net each are 12.00 here.
    double basePrice = 0; ///< The net amount of the whole line.
    // 19 stands for 19 percent, not 0.19.
    double tax = 0;       ///< In percent, as is discount.
    double discount = 0;
    RareText charge;
    double unitQuantity = 0;
    QString unit;
    // Both idle times start at this constant, so code that asks whether one was set has to compare
    // with it.
    double idleTimeMeat = Constants::WAITING_TIME_NULL_VALUE;
    double idleTimeMilk = Constants::WAITING_TIME_NULL_VALUE;
    RareText applicationDose;
    RareText applicationTerm;
    RareText applicationType;
    RareText applicationTime;
    bool aabObligation = false;
    int chargeReverseVersion = 0;
    int hitOperateDuration = 0;
    int hitTreatmentDuration = 0;
    Instant hitNotifyDate;
    Instant examinationDate;
    RareText waitingTimeInfo;
    RareText thvInfo;
    int qsApplicationId = NO_KEY;
    int qsApplicationDuration = 0;
    int qsAmountUnitId = NO_KEY;
    double qsAmount = 0;
    Instant entryDate;
    Instant lastChanged;

    // The base's pkId() and setPkId() reach the key field through this pointer, so it must keep
    // the name `key`.
    static constexpr auto key = &TreatmentPositionVO::positionId;

    QString label() const override { return name; }

    void updatePkId(double newKey) override;
    void removeItem(Force force = Force::No) override;
    void restoreItem(Save save = Save::Yes) override;

    // The quoted names are those in the written data: renaming one cuts the member off from data
    // written before, while the member itself may be renamed freely. A new member is not carried
    // until it is listed here.
    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("positionId", &TreatmentPositionVO::positionId);
        // The two app keys here and the flags further down are declared in the base templates,
        // which list no fields themselves, so each kind has to list them.
        field("appPkId", &TreatmentPositionVO::appPkId);
        field("appUUID", &TreatmentPositionVO::appUUID);
        field("treatmentId", &TreatmentPositionVO::treatmentId);
        field("posGUID", &TreatmentPositionVO::posGUID);
        field("cashGUID", &TreatmentPositionVO::cashGUID);
        field("name", &TreatmentPositionVO::name);
        field("description", &TreatmentPositionVO::description);
        field("type", &TreatmentPositionVO::type);
        field("individualBatch", &TreatmentPositionVO::individualBatch);
        field("lineNo", &TreatmentPositionVO::lineNo);
        field("quantity", &TreatmentPositionVO::quantity);
        field("basePrice", &TreatmentPositionVO::basePrice);
        field("tax", &TreatmentPositionVO::tax);
        field("discount", &TreatmentPositionVO::discount);
        field("factor", &TreatmentPositionVO::factor);
        field("charge", &TreatmentPositionVO::charge);
        field("unitQuantity", &TreatmentPositionVO::unitQuantity);
        field("unit", &TreatmentPositionVO::unit);
        field("idleTimeMeat", &TreatmentPositionVO::idleTimeMeat);
        field("idleTimeMilk", &TreatmentPositionVO::idleTimeMilk);
        field("applicationDose", &TreatmentPositionVO::applicationDose);
        field("applicationTerm", &TreatmentPositionVO::applicationTerm);
        field("applicationType", &TreatmentPositionVO::applicationType);
        field("applicationTime", &TreatmentPositionVO::applicationTime);
        field("aabObligation", &TreatmentPositionVO::aabObligation);
        field("chargeReverseVersion", &TreatmentPositionVO::chargeReverseVersion);
        field("hitOperateDuration", &TreatmentPositionVO::hitOperateDuration);
        field("hitTreatmentDuration", &TreatmentPositionVO::hitTreatmentDuration);
        field("hitNotifyDate", &TreatmentPositionVO::hitNotifyDate);
        field("examinationDate", &TreatmentPositionVO::examinationDate);
        field("waitingTimeInfo", &TreatmentPositionVO::waitingTimeInfo);
        field("thvInfo", &TreatmentPositionVO::thvInfo);
        field("qsApplicationId", &TreatmentPositionVO::qsApplicationId);
        field("qsApplicationDuration", &TreatmentPositionVO::qsApplicationDuration);
        field("qsAmountUnitId", &TreatmentPositionVO::qsAmountUnitId);
        field("qsAmount", &TreatmentPositionVO::qsAmount);
        field("changed", &TreatmentPositionVO::changed);
        field("deleted", &TreatmentPositionVO::deleted);
        field("entryDate", &TreatmentPositionVO::entryDate);
        field("lastChanged", &TreatmentPositionVO::lastChanged);
        field.alias("pkId", &TreatmentPositionVO::positionId);
    }
};
