/*
 * Holds the head of a billing document and tells from two of its fields how far it has come:
 * aabNoRange marks it closed and settlementDate marks it billed. No state is stored apart from
 * these, so setting or clearing either field changes the answers at once. Lines and photos live in
 * lists of the model and are tied to the head by treatmentId, which is why a new key, a removal or
 * a restoring has to reach them as well.
 */
#pragma once

#include "vo/WendrixItem.h"

/// The head of a billing document; its lines are TreatmentPositionVOs.
class TreatmentVO : public IWendrixUniqueItem<TreatmentVO>
{
public:
    // A double holds whole numbers exactly up to 2^53, so keys beyond an int's 2147483647 fit, as
    // do negative temporary ones.
    double treatmentId = NO_KEY;
    double medicId = NO_KEY;
    double customerId = NO_KEY;
    double companyId = NO_KEY;
    double patientId = NO_KEY;
    QString patient;
    QString animalSpecies;
    QString creator;
    QString medicCode;
    QString treatmentType;
    Instant treatmentDate;
    RareText info;
    Instant settlementDate;
    RareText aabOriginNo;
    QString aabNoRange;
    int aabNo = -1;
    bool aabMail = false; ///< An AAB receipt is due.
    bool aabOrderMail = false;
    QString aabIdentity;
    RareText aabLocation;
    QString aabAnimalQuantity;
    QString aabDiagnosis;
    bool aabRepetition = false;
    int chargeReverseVersion = 0;
    // No weight can be -1, so one that was not entered differs from an entered 0.
    double animalWeight = -1;
    int qsIndicationId = NO_KEY;
    int qsAnimalQuantity = 0;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &TreatmentVO::treatmentId;

    QString label() const override { return treatmentType; }
    // Not virtual; TreatmentAndPositionsVO shows it as its own name and label.
    QString name() const { return treatmentType; }

    bool isClosed() const { return !aabNoRange.isEmpty(); }
    bool isBilled() const { return settlementDate.isValid(); }
    // Either mark is enough to end it: a treatment with a valid settlementDate and an empty
    // aabNoRange is not closed, yet no longer open.
    bool isOpen() const { return !isClosed() && !isBilled(); }

    /// Keeps the key.
    void setProperties(const TreatmentVO &other);

    void updatePkId(double newKey) override;
    // Also clears the model's current treatment if that has the same key.
    void removeItem(Force force = Force::No) override;
    // Takes the key as an argument and acts on the positions and photos whose treatmentId equals
    // it, not on this record.
    void removeChildren(double parentKey, Force force = Force::No) override;
    void restoreItem(Save save = Save::Yes) override;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("treatmentId", &TreatmentVO::treatmentId);
        field("appPkId", &TreatmentVO::appPkId);
        field("appUUID", &TreatmentVO::appUUID);
        field("medicId", &TreatmentVO::medicId);
        field("customerId", &TreatmentVO::customerId);
        field("companyId", &TreatmentVO::companyId);
        field("patientId", &TreatmentVO::patientId);
        field("patient", &TreatmentVO::patient);
        field("animalSpecies", &TreatmentVO::animalSpecies);
        field("creator", &TreatmentVO::creator);
        field("medicCode", &TreatmentVO::medicCode);
        field("treatmentType", &TreatmentVO::treatmentType);
        field("treatmentDate", &TreatmentVO::treatmentDate);
        field("info", &TreatmentVO::info);
        field("settlementDate", &TreatmentVO::settlementDate);
        field("aabNo", &TreatmentVO::aabNo);
        field("aabOriginNo", &TreatmentVO::aabOriginNo);
        field("aabNoRange", &TreatmentVO::aabNoRange);
        field("aabMail", &TreatmentVO::aabMail);
        field("aabOrderMail", &TreatmentVO::aabOrderMail);
        field("aabIdentity", &TreatmentVO::aabIdentity);
        field("aabLocation", &TreatmentVO::aabLocation);
        field("aabAnimalQuantity", &TreatmentVO::aabAnimalQuantity);
        field("aabDiagnosis", &TreatmentVO::aabDiagnosis);
        field("aabRepetition", &TreatmentVO::aabRepetition);
        field("chargeReverseVersion", &TreatmentVO::chargeReverseVersion);
        field("animalWeight", &TreatmentVO::animalWeight);
        field("qsIndicationId", &TreatmentVO::qsIndicationId);
        field("qsAnimalQuantity", &TreatmentVO::qsAnimalQuantity);
        field("changed", &TreatmentVO::changed);
        field("deleted", &TreatmentVO::deleted);
        field("entryDate", &TreatmentVO::entryDate);
        field("lastChanged", &TreatmentVO::lastChanged);
        field.alias("pkId", &TreatmentVO::treatmentId);
    }
};
