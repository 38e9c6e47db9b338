#pragma once

#include "vo/TreatmentPositionVO.h"
#include "vo/TreatmentVO.h"

/// A row of the cash screen: a treatment with its unpaid positions. Never stored or sent.
class CashItemVO : public RecordOf<CashItemVO>
{
public:
    CashItemVO(const QString &customer, const TreatmentVO &treatment,
               Records<TreatmentPositionVO> unpaid = {});

    double treatmentId;
    QString treatmentCustomer;
    QString treatmentLabel;
    QString treatmentDate;
    bool selected = false;
    Records<TreatmentPositionVO> positions;

    /// The gross sum as the row shows it.
    QString amount() const;

    template <class Visitor>
    static void fields(Visitor &field)
    {
        field("treatmentId", &CashItemVO::treatmentId);
        field("treatmentCustomer", &CashItemVO::treatmentCustomer);
        field("treatmentLabel", &CashItemVO::treatmentLabel);
        field("treatmentDate", &CashItemVO::treatmentDate);
        field("selected", &CashItemVO::selected);
        field("positions", &CashItemVO::positions);
    }
};
