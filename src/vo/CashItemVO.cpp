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
    double net = 0;
    double discount = 0;
    double vat = 0;
    for (const auto &position : positions) {
        const LineAmounts line =
            lineAmounts(roundDecimalValue(getValidNumber(position->basePrice)), *position);
        net = roundDecimalValue(net + line.net);
        discount = roundDecimalValue(discount + line.discount);
        vat = roundDecimalValue(vat + line.vat);
    }
    return formatEuros(getValidNumber(net - discount + vat));
}
