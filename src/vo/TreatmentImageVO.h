/*
 * Holds the data of one photo and lists it for reading and writing, while its key changes, removal
 * and restoring work on the model's image list.
 */
#pragma once

#include "vo/WendrixItem.h"

/// A photo of a treatment. Its picture is a file in the data folder; see utils/PhotoFiles.h.
class TreatmentImageVO : public IWendrixUniqueItem<TreatmentImageVO>
{
public:
    double imageId = NO_KEY;
    int officeId = NO_KEY;
    // TreatmentVO::removeChildren() and restoreItem() find a treatment's photos by this key.
    double treatmentId = NO_KEY;
    QString uuid;
    QString description;
    Instant entryDate;
    Instant lastChanged;

    static constexpr auto key = &TreatmentImageVO::imageId;

    QString label() const override { return description; }
    // Built from uuid and not from imageId, so the file keeps its name when updatePkId() replaces
    // a temporary key.
    QString fileName() const { return uuid + QLatin1StringView(".jpg"); }

    void updatePkId(double newKey) override;
    void removeItem(Force force = Force::No) override;
    void restoreItem(Save save = Save::Yes) override;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("imageId", &TreatmentImageVO::imageId);
        field("appPkId", &TreatmentImageVO::appPkId);
        field("appUUID", &TreatmentImageVO::appUUID);
        field("officeId", &TreatmentImageVO::officeId);
        field("treatmentId", &TreatmentImageVO::treatmentId);
        field("uuid", &TreatmentImageVO::uuid);
        field("description", &TreatmentImageVO::description);
        field("changed", &TreatmentImageVO::changed);
        field("deleted", &TreatmentImageVO::deleted);
        field("entryDate", &TreatmentImageVO::entryDate);
        field("lastChanged", &TreatmentImageVO::lastChanged);
        // A second name for imageId: it is read when imageId is null or absent, and imageId wins
        // when both are given.
        field.alias("pkId", &TreatmentImageVO::imageId);
    }
};
