/*
 * Describes how an article is applied to one species for one indication, with the withdrawal
 * periods that follow. It derives from RecordOf directly, so it has no changed or deleted flag and
 * none of the upload, removal and restoring operations of an IWendrixItem. Its members are plain
 * data, carried by fields() under the quoted names.
 */
#pragma once

#include "vo/Record.h"

/// The withdrawal periods and application data of an article for one species and indication.
class WaitingTimeVO : public RecordOf<WaitingTimeVO>
{
public:
    double timeId = NO_KEY;
    QString identifier; ///< The name of the article.
    QString description;
    QString charge;
    QString animalQuantity;
    QString species;
    QString indication;
    QString dosage;
    QString duration;
    QString application;
    // Both periods start at -1, so that a period of 0 can be told from one that was not given.
    int waitingTimeMeat = -1;
    int waitingTimeMilk = -1;
    QString waitingTimeInfo;
    QString aabTime;
    // Here too -1 means not set, unlike qsApplicationDuration, which starts at 0.
    int aabTreatmentDuration = -1;
    int aabOperateDuration = -1;
    Instant entryDate;
    Instant lastChanged;
    int qsApplicationId = NO_KEY;
    int qsApplicationDuration = 0;
    int qsAmountUnitId = NO_KEY;
    double qsAmount = 0;
    int qsIndicationId = NO_KEY;
    double qsDosage = 0;

    // A property absent from the data that is read leaves the initial value, so an entry without
    // waitingTimeMilk keeps -1.
    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("timeId", &WaitingTimeVO::timeId);
        field("identifier", &WaitingTimeVO::identifier);
        field("description", &WaitingTimeVO::description);
        field("charge", &WaitingTimeVO::charge);
        field("animalQuantity", &WaitingTimeVO::animalQuantity);
        field("species", &WaitingTimeVO::species);
        field("indication", &WaitingTimeVO::indication);
        field("dosage", &WaitingTimeVO::dosage);
        field("duration", &WaitingTimeVO::duration);
        field("application", &WaitingTimeVO::application);
        field("waitingTimeMeat", &WaitingTimeVO::waitingTimeMeat);
        field("waitingTimeMilk", &WaitingTimeVO::waitingTimeMilk);
        field("waitingTimeInfo", &WaitingTimeVO::waitingTimeInfo);
        field("aabTime", &WaitingTimeVO::aabTime);
        field("aabTreatmentDuration", &WaitingTimeVO::aabTreatmentDuration);
        field("aabOperateDuration", &WaitingTimeVO::aabOperateDuration);
        field("entryDate", &WaitingTimeVO::entryDate);
        field("lastChanged", &WaitingTimeVO::lastChanged);
        field("qsApplicationId", &WaitingTimeVO::qsApplicationId);
        field("qsApplicationDuration", &WaitingTimeVO::qsApplicationDuration);
        field("qsAmountUnitId", &WaitingTimeVO::qsAmountUnitId);
        field("qsAmount", &WaitingTimeVO::qsAmount);
        field("qsIndicationId", &WaitingTimeVO::qsIndicationId);
        field("qsDosage", &WaitingTimeVO::qsDosage);
    }
};
