#pragma once

#include "support/CoreFixture.h"

/// A German practice, which taxes at 7 % and 19 %, with customer 1 and its open treatment 3 current. Given a
/// patient's key, that animal of customer 1 is current too, and the treatment is its own.
class PracticeFixture : public CoreFixture
{
public:
    explicit PracticeFixture(double patientId = NO_KEY)
        : customer(addCustomer(1))
        , patient(patientId == NO_KEY ? nullptr : addPatient(patientId, 1))
        , treatment(addTreatment(3, 1, patientId))
    {
        model->office = std::make_shared<OfficeVO>();
        model->office->state = "DE";
        model->office->taxA = 7;
        model->office->taxOther = 19;
        model->setCurrentCustomer(customer);
        if (patient)
            model->setCurrentPatient(patient);
        model->setCurrentTreatment(treatment);
    }

    template <class Fill = void (*)(MedicineVO &)>
    std::shared_ptr<MedicineVO> addArticle(
        double key, const QString &name, const QString &type, Fill fill = [](MedicineVO &) {})
    {
        return add(model->medicine, key, [&](MedicineVO &article) {
            article.name = name;
            article.type = type;
            fill(article);
        });
    }

    std::shared_ptr<CustomerVO> customer;
    std::shared_ptr<PatientVO> patient;
    std::shared_ptr<TreatmentVO> treatment;
};
