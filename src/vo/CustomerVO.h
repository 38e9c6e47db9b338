/*
 * Holds the master data of a customer, to which patients, treatments, cash records and holdings
 * refer by customerId. A customer made on the device starts under a temporary key and later takes
 * a server key, and its dependants must follow. Deleting and restoring pass through the dependants
 * too, so call these methods instead of setting the key or the flags directly.
 */
#pragma once

#include "vo/TextKey.h"
#include "vo/WendrixItem.h"

/// An animal owner or a farm.
class CustomerVO : public IWendrixUniqueItem<CustomerVO>
{
public:
    // From a data file, Keys::check() accepts a temporary key such as -1700000000000 as well as a
    // server key. From the server it accepts only whole numbers from 0 to 2^53.
    double customerId = NO_KEY;
    // A lookup key, and so an int: Keys::check() takes NO_KEY or a number from 0 up.
    int countryId = NO_KEY;
    bool entrepreneurAbroad = false;
    QString customerIdentifier;
    RareText vatNumber;
    QString salutation;
    QString name;
    QString searchName;
    QString customerGroup;
    QString customerIsPrivat; ///< "P" for a private customer.
    QString postCode;
    QString street;
    QString city;
    QString email;
    QString phone1;
    RareText phone2;
    QString mobile;
    RareText fax;
    // Starts as NaN, which equals nothing, not even itself, so test it with std::isnan() and not
    // with ==.
    double discount = NaN;  ///< In percent.
    RareText discountTypes; ///< The position type letters to which the discount applies.
    double dunningAmount = 0;
    int dunningLevel = 0;
    int factor = 100; ///< In percent.
    RareText memo;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &CustomerVO::customerId;

    QString label() const override { return name; }

    /// "Name - Street (Postcode Town)", without the parts that are empty.
    QString getAdress() const;

    // A fax number does not count.
    bool hasPhoneNumber() const { return !phone1.isEmpty() || !phone2.isEmpty() || !mobile.isEmpty(); }

    /// Keeps the key.
    void setProperties(const CustomerVO &other);

    // Does nothing unless the present key is negative and the new one is a server key that no
    // other customer in the list holds.
    void updatePkId(double newKey) override;
    // The object may be gone afterwards unless the caller holds a reference of its own.
    void removeItem(Force force = Force::No) override;
    // Takes the key as an argument and reads nothing from this record, so the dependants found are
    // those of `parentKey`.
    void removeChildren(double parentKey, Force force = Force::No) override;
    void restoreItem(Save save = Save::Yes) override;

    // Comes from searchName alone: a customer without one sorts as an empty text, even if it has a
    // name.
    const QCollatorSortKey &sortKey() const { return m_sortKey.of(searchName); }
    void forgetSortKey() const { m_sortKey.forget(); }
    /// What the customer search reads: the search name and the name.
    static QStringList searchTexts(const CustomerVO &customer)
    {
        return {customer.searchName, customer.name};
    }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("customerId", &CustomerVO::customerId);
        field("appPkId", &CustomerVO::appPkId);
        field("appUUID", &CustomerVO::appUUID);
        field("countryId", &CustomerVO::countryId);
        field("customerIdentifier", &CustomerVO::customerIdentifier);
        field("entrepreneurAbroad", &CustomerVO::entrepreneurAbroad);
        field("vatNumber", &CustomerVO::vatNumber);
        field("salutation", &CustomerVO::salutation);
        field("name", &CustomerVO::name);
        field("searchName", &CustomerVO::searchName);
        field("customerGroup", &CustomerVO::customerGroup);
        field("customerIsPrivat", &CustomerVO::customerIsPrivat);
        field("postCode", &CustomerVO::postCode);
        field("street", &CustomerVO::street);
        field("city", &CustomerVO::city);
        field("email", &CustomerVO::email);
        field("phone1", &CustomerVO::phone1);
        field("phone2", &CustomerVO::phone2);
        field("mobile", &CustomerVO::mobile);
        field("fax", &CustomerVO::fax);
        field("factor", &CustomerVO::factor);
        field("discount", &CustomerVO::discount);
        field("discountTypes", &CustomerVO::discountTypes);
        field("dunningAmount", &CustomerVO::dunningAmount);
        field("dunningLevel", &CustomerVO::dunningLevel);
        field("memo", &CustomerVO::memo);
        field("changed", &CustomerVO::changed);
        field("deleted", &CustomerVO::deleted);
        field("entryDate", &CustomerVO::entryDate);
        field("lastChanged", &CustomerVO::lastChanged);
        // Lets a visitor reach customerId under the general name as well.
        field.alias("pkId", &CustomerVO::customerId);
    }

private:
    // Derived from searchName and therefore left out of fields().
    CollationKey m_sortKey;
};
