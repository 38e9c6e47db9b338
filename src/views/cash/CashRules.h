#pragma once

#include "vo/CashItemVO.h"
#include "vo/CustomerVO.h"

/// What a customer owes, and how a payment for it gets into the cash book. The order of the operations
/// decides cents: do not regroup them.
namespace CashRules {

/// One unticked row for each open treatment with unpaid positions, in the treatments' stored order.
Records<CashItemVO> unpaidRows(const CustomerVO &customer);

Records<TreatmentPositionVO> tickedPositions(const Records<CashItemVO> &rows);

/// Gross amounts.
struct Totals
{
    double newPositions = 0; ///< Of those that the server does not know yet.
    double syncPositions = 0;
    double all = 0;
};

Totals totalsOf(const Records<TreatmentPositionVO> &positions);

/// These two are rounded apart, so together with the write-off they may miss the total by a cent.
double amountToBook(double total, double discountPercent, double writeOff);
double cashDiscount(double total, double discountPercent);

struct Booking
{
    double customerId = NO_KEY;
    Records<TreatmentPositionVO> positions;
    double amount = 0;
    double cashDiscount = 0;
    double writeOff = 0;
    QString paymentType;
    bool receipt = false;
    QString receiptNo;
    Instant billingDate;
};

/// Marks the positions as paid, and stores the payment and, if anything was waived, a record of that.
void book(const Booking &booking);

} // namespace CashRules
