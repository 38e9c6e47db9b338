#include "views/cash/CashRules.h"

#include "model/Model.h"
#include "utils/Items.h"
#include "utils/Pricing.h"

using namespace WendrixUtils;

namespace CashRules {

namespace {

bool isNew(const TreatmentPositionVO &position)
{
    return position.positionId < NO_KEY;
}

bool isPayable(const TreatmentVO &treatment)
{
    return treatment.isOpen() && treatment.aabOriginNo.isEmpty() && !treatment.deleted;
}

bool isUnpaid(const TreatmentPositionVO &position)
{
    return (isNew(position) || position.positionId > 0) && !position.deleted && position.cashGUID.isEmpty()
        && position.basePrice > 0 && position.type.compare(Constants::TYPE_V, Qt::CaseInsensitive) != 0;
}

Records<TreatmentPositionVO> unpaidPositions(const TreatmentVO &treatment)
{
    auto positions = Model::getInstance()->treatmentPositions.where(&TreatmentPositionVO::treatmentId,
                                                                    treatment.treatmentId);
    std::erase_if(positions, [](const auto &position) { return !isUnpaid(*position); });
    std::stable_partition(positions.begin(), positions.end(),
                          [](const auto &position) { return isNew(*position); });
    return positions;
}

void addEntry(const Booking &booking, const QString &guid, const QString &paymentType, double amount)
{
    Model *model = Model::getInstance();
    auto entry = std::make_shared<CashVO>();
    entry->setTemporaryPrimaryKey(temporaryPkId());
    entry->cashGUID = guid;
    entry->customerId = booking.customerId;
    entry->officeId = model->office ? model->office->officeId : NO_KEY;
    entry->amount = amount;
    entry->paymentType = paymentType;
    entry->receipt = booking.receipt;
    entry->receiptNo = booking.receiptNo;
    entry->cashDate = getToday();
    entry->billingDate = booking.billingDate;
    model->cash.add(entry);
}

} // namespace

Records<CashItemVO> unpaidRows(const CustomerVO &customer)
{
    Records<CashItemVO> rows;
    for (const auto &treatment :
         Model::getInstance()->treatments.where(&TreatmentVO::customerId, customer.customerId)) {
        if (!isPayable(*treatment))
            continue;
        if (auto positions = unpaidPositions(*treatment); !positions.empty())
            rows.push_back(std::make_shared<CashItemVO>(customer.name, *treatment, std::move(positions)));
    }
    return rows;
}

Records<TreatmentPositionVO> tickedPositions(const Records<CashItemVO> &rows)
{
    Records<TreatmentPositionVO> positions;
    for (const auto &row : rows) {
        if (row->selected)
            positions.insert(positions.end(), row->positions.begin(), row->positions.end());
    }
    return positions;
}

Totals totalsOf(const Records<TreatmentPositionVO> &positions)
{
    CashSums fresh;
    CashSums synced;
    for (const auto &position : positions)
        (isNew(*position) ? fresh : synced).add(*position);
    return {fresh.gross(), synced.gross(),
            roundDecimalValue(fresh.net - fresh.discount + fresh.vat + synced.net - synced.discount
                              + synced.vat)};
}

double amountToBook(double total, double discountPercent, double writeOff)
{
    return roundDecimalValue(total - total * (discountPercent / 100) - writeOff);
}

double cashDiscount(double total, double discountPercent)
{
    return discountPercent > 0 ? roundDecimalValue(total * (discountPercent / 100)) : 0;
}

void book(const Booking &booking)
{
    Model *model = Model::getInstance();
    const QString guid = createUID();
    for (const auto &position : booking.positions) {
        position->set(&TreatmentPositionVO::cashGUID, guid);
        position->setChanged(true);
    }

    addEntry(booking, guid, booking.paymentType, booking.amount);
    if (const double waived = booking.cashDiscount + std::max(booking.writeOff, 0.0); waived > 0)
        addEntry(booking, guid, Model::CONST_CASHBACKPAYMENT_TYPE, waived);

    model->saveLocalCash();
    if (!booking.positions.empty())
        model->saveLocalTreatmentPositions();
}

} // namespace CashRules
