#pragma once

#include "vo/AllRecords.h"

// The money rules for single positions. The order of the operations decides cents: do not regroup them.
namespace WendrixUtils {

/// The VAT rate in percent, by the practice's country and, in Germany, the reduced rates of late 2020.
double getTaxByCountry(const QString &type, double rate, Instant date = {});

/// In percent; 0 unless the customer's discount applies to this type.
double getCustomerDiscount(const CustomerVO &customer, const QString &type);

/// In percent. For "L" and "G" articles the current customer's factor counts too.
int getFactor(const MedicineVO &article);

/// The net unit price of the tier that the quantity reaches.
double getScalePrice(double quantity, const MedicineVO &article);

/// A typed withdrawal period in days, or Constants::WAITING_TIME_NULL_VALUE.
double getWaitingTimeValue(const QString &text);

/// The article from which a position of this name and type was made.
std::shared_ptr<MedicineVO> getMedicineByName(const QString &name, const QString &type);

struct LineAmounts
{
    double net = 0;
    double discount = 0;
    double vat = 0;
};

/// Discount and VAT on a net amount at the position's rates, each rounded to cents.
LineAmounts lineAmounts(double net, const TreatmentPositionVO &position);

/// The running sums of the cash screen, rounded to cents after every position.
struct CashSums : LineAmounts
{
    void add(const TreatmentPositionVO &position);
    double gross() const;
};

} // namespace WendrixUtils
