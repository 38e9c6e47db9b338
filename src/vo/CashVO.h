#pragma once

#include "vo/WendrixItem.h"

/// One record of a cash-book booking. It stays on the device only until the server has it.
class CashVO : public IWendrixUniqueItem<CashVO>
{
public:
    double cashId = NO_KEY;
    double customerId = NO_KEY;
    double officeId = NO_KEY;
    QString cashGUID; ///< Shared by the records of one booking and the positions that it paid.
    double amount = 0;
    QString paymentType = QStringLiteral("B"); ///< "B" cash, "E" card, "X" cash discount and write-off.
    bool receipt = false;
    QString receiptNo;
    Instant cashDate;
    Instant billingDate;

    static constexpr auto key = &CashVO::cashId;

    QString label() const override { return WendrixUtils::getNumberString(amount); }

    void updatePkId(double newKey) override;
    void removeItem(Force force = Force::No) override;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("cashId", &CashVO::cashId);
        field("appPkId", &CashVO::appPkId);
        field("appUUID", &CashVO::appUUID);
        field("customerId", &CashVO::customerId);
        field("officeId", &CashVO::officeId);
        field("cashGUID", &CashVO::cashGUID);
        field("amount", &CashVO::amount);
        field("paymentType", &CashVO::paymentType);
        field("receipt", &CashVO::receipt);
        field("receiptNo", &CashVO::receiptNo);
        field("cashDate", &CashVO::cashDate);
        field("billingDate", &CashVO::billingDate);
        field("changed", &CashVO::changed);
        field("deleted", &CashVO::deleted);
        field.alias("pkId", &CashVO::cashId);
    }
};
