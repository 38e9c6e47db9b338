/*
 * Holds one delivery of an article as plain data, tied to that article by key and listed field by
 * field for generic visitors.
 */
#pragma once

#include "vo/Record.h"

/// One batch delivery of an article.
class ChargeVO : public RecordOf<ChargeVO>
{
public:
    // Keys::check() accepts only a server key here, even from a data file, because the device
    // makes no records of this kind: 12 passes, -12 does not.
    double chargeId = NO_KEY;
    double medicineId = NO_KEY;
    QString identifier;
    double purchasePrice = 0;
    double quantity = 0;
    Instant deliveryDate;
    Instant expirationDate;
    bool deleted = false;
    Instant entryDate;
    Instant lastChanged;

    QString label() const { return identifier; }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("chargeId", &ChargeVO::chargeId);
        field("medicineId", &ChargeVO::medicineId);
        field("identifier", &ChargeVO::identifier);
        field("purchasePrice", &ChargeVO::purchasePrice);
        field("quantity", &ChargeVO::quantity);
        field("deliveryDate", &ChargeVO::deliveryDate);
        field("expirationDate", &ChargeVO::expirationDate);
        field("deleted", &ChargeVO::deleted);
        field("entryDate", &ChargeVO::entryDate);
        field("lastChanged", &ChargeVO::lastChanged);
    }
};
