/*
 * Describes a patient and its place between the owning customer and the treatments. customerId
 * points up to the owner, while treatments point back with patientId, which is why a new key, a
 * removal or a restoring needs the overrides here. fields() drives copying and comparing.
 */
#pragma once

#include "vo/TextKey.h"
#include "vo/WendrixItem.h"

/// An animal, or a group of animals, of one customer.
class PatientVO : public IWendrixUniqueItem<PatientVO>
{
public:
    double patientId = NO_KEY;
    // The owner's key. setProperties() leaves it alone, so taking over another patient's data
    // never moves this one to another customer.
    double customerId = NO_KEY;
    QString name;
    QString identifier;
    QString species;
    RareText scilSpeciesId;
    QString race;
    QString gender;
    QString color;
    RareText petPass;
    RareText chipCode;
    QString lifeId;
    Instant birthDate;
    bool dead = false;
    bool foodProvider = false;
    bool hidden = false;
    bool selected = false; ///< Ticked in the identities dialog.
    RareText memo;
    Instant entryDate;
    Instant lastChanged;
    QString customerAddress; ///< A copy of the owner's address line, for the patient search.

    static constexpr auto key = &PatientVO::patientId;

    QString label() const override { return name; }

    /// Keeps the key, the owner and `selected`.
    void setProperties(const PatientVO &other);

    void updatePkId(double newKey) override;
    void removeItem(Force force = Force::No) override;
    // Works from parentKey alone and reads no field of this patient.
    void removeChildren(double parentKey, Force force = Force::No) override;
    void restoreItem(Save save = Save::Yes) override;

    const QCollatorSortKey &sortKey() const { return m_sortKey.of(name); }
    void forgetSortKey() const { m_sortKey.forget(); }

    // The names matter beyond storage: setProperties() excludes "patientId", "customerId" and
    // "selected" by comparing these strings. Renaming one here alone would let the copy overwrite
    // that field.
    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("patientId", &PatientVO::patientId);
        field("appPkId", &PatientVO::appPkId);
        field("appUUID", &PatientVO::appUUID);
        field("customerId", &PatientVO::customerId);
        field("name", &PatientVO::name);
        field("identifier", &PatientVO::identifier);
        field("species", &PatientVO::species);
        field("scilSpeciesId", &PatientVO::scilSpeciesId);
        field("race", &PatientVO::race);
        field("gender", &PatientVO::gender);
        field("color", &PatientVO::color);
        field("petPass", &PatientVO::petPass);
        field("chipCode", &PatientVO::chipCode);
        field("lifeId", &PatientVO::lifeId);
        field("birthDate", &PatientVO::birthDate);
        field("dead", &PatientVO::dead);
        field("foodProvider", &PatientVO::foodProvider);
        field("memo", &PatientVO::memo);
        field("hidden", &PatientVO::hidden);
        field("changed", &PatientVO::changed);
        field("deleted", &PatientVO::deleted);
        field("entryDate", &PatientVO::entryDate);
        field("lastChanged", &PatientVO::lastChanged);
        field("customerAddress", &PatientVO::customerAddress);
        field("selected", &PatientVO::selected);
        field.alias("pkId", &PatientVO::patientId);
    }

private:
    // Derived from the name and not listed in fields(), so a deepCopy() starts with a fresh one.
    CollationKey m_sortKey;
};
