#pragma once

#include "vo/PatientVO.h"

/// A row of the patient search. Never stored or sent.
class PatientSearchItemVO : public Record
{
public:
    explicit PatientSearchItemVO(const PatientVO &source)
        : customerId(source.customerId)
        , patientId(source.patientId)
        , customer(source.customerAddress)
        , patient(source.name)
        , gender(source.gender)
        , race(source.race)
        , deleted(source.deleted)
    {
    }

    double customerId;
    double patientId;
    QString customer; ///< The owner's address line.
    QString patient;
    QString gender;
    QString race;
    bool deleted;
};
