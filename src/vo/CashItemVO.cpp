/*
 * Copies the treatment's key and trimmed texts when a row is made, and adds up its positions anew
 * at each call, so the shown sum follows changes to them.
 */
#include "vo/CashItemVO.h"

#include "utils/Pricing.h"

using namespace WendrixUtils;

CashItemVO::CashItemVO(const QString &customer, const TreatmentVO &treatment,
                       Records<TreatmentPositionVO> unpaid)
    : treatmentId(treatment.treatmentId)
    , treatmentCustomer(customer.trimmed())
    , treatmentLabel(treatment.name().trimmed())
    , treatmentDate(formatDate(treatment.treatmentDate))
    , positions(std::move(unpaid))
{
}

QString CashItemVO::amount() const
{
    CashSums sums;
    for (const auto &position : positions)
        sums.add(*position);
    return formatEuros(sums.gross());
}
