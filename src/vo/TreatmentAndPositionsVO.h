/*
 * Forwards name, flags and key to the shared treatment, so that a change made here is seen by
 * whoever else holds it. Without a treatment the getters answer an empty name, false and NO_KEY,
 * and the setters drop their value. The setters leave the positions and their own flags alone.
 */
#pragma once

#include "vo/TreatmentPositionVO.h"
#include "vo/TreatmentVO.h"

/// A pending treatment with its pending positions, as they are uploaded together. Key and flags are the
/// treatment's.
class TreatmentAndPositionsVO : public RecordOf<TreatmentAndPositionsVO, IWendrixItem>
{
public:
    std::shared_ptr<TreatmentVO> treatment;
    Records<TreatmentPositionVO> positions;

    QString label() const override { return name(); }
    QString name() const { return treatment ? treatment->name() : QString(); }

    bool isChanged() const override { return treatment && treatment->changed; }
    bool isDeleted() const override { return treatment && treatment->deleted; }
    double pkId() const override { return treatment ? treatment->treatmentId : NO_KEY; }

    void setChanged(bool changed) override
    {
        if (treatment)
            treatment->setChanged(changed);
    }
    void setDeleted(bool deleted)
    {
        if (treatment)
            treatment->setDeleted(deleted);
    }
    void setPkId(double key) override
    {
        if (treatment)
            treatment->setPkId(key);
    }

    template <class Visitor>
    static void fields(Visitor &field)
    {
        // Listed ahead of the flags and the key: their setters have nowhere to put a value until
        // the treatment is set.
        field("treatment", &TreatmentAndPositionsVO::treatment);
        field("positions", &TreatmentAndPositionsVO::positions);
        field("changed", &TreatmentAndPositionsVO::isChanged, &TreatmentAndPositionsVO::setChanged);
        field("deleted", &TreatmentAndPositionsVO::isDeleted, &TreatmentAndPositionsVO::setDeleted);
        field("pkId", &TreatmentAndPositionsVO::pkId, &TreatmentAndPositionsVO::setPkId);
    }
};
