/*
 * Describes a holding that belongs to a customer through customerId. Unlike a customer or a cash
 * record, it lists no appPkId or appUUID and does not override updatePkId() here. Deleting one
 * sets a flag and keeps the record in its list.
 */
#pragma once

#include "vo/WendrixItem.h"

/// A holding of a customer.
class CompanyVO : public WendrixItem<CompanyVO>
{
public:
    double companyId = NO_KEY;
    // Keys::check() lets this be NO_KEY, for a holding without a customer, but otherwise wants a
    // valid key.
    double customerId = NO_KEY;
    QString identifier;
    QString name;
    QString vvvoNumber;
    int qsProductionType = -1;
    int qsAnimalGroup = -1;
    QString hitUseType;
    int hitMessageType = -1;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &CompanyVO::companyId;

    QString label() const override { return name; }

    /// Only flags the holding, also with force.
    void removeItem(Force force = Force::No) override;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("companyId", &CompanyVO::companyId);
        field("customerId", &CompanyVO::customerId);
        field("identifier", &CompanyVO::identifier);
        field("name", &CompanyVO::name);
        field("vvvoNumber", &CompanyVO::vvvoNumber);
        field("qsProductionType", &CompanyVO::qsProductionType);
        field("qsAnimalGroup", &CompanyVO::qsAnimalGroup);
        field("hitUseType", &CompanyVO::hitUseType);
        field("hitMessageType", &CompanyVO::hitMessageType);
        // This flag and the next are inherited, and have to be listed here like the class's own
        // fields.
        field("changed", &CompanyVO::changed);
        field("deleted", &CompanyVO::deleted);
        field("entryDate", &CompanyVO::entryDate);
        field("lastChanged", &CompanyVO::lastChanged);
        // A second name for companyId, not a further value.
        field.alias("pkId", &CompanyVO::companyId);
    }
};
