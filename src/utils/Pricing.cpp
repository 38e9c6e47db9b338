/*
 * Works out VAT rates, discounts, factors and tier prices for positions, and adds up line amounts
 * for the cash screen. Rates, discounts and factors are percentages, so a factor of 100 changes
 * nothing. The office and the current customer are read from the Model at each call, so the same
 * arguments can give another result once those change.
 */
#include "utils/Pricing.h"

#include "model/Model.h"

using namespace Qt::StringLiterals;
using namespace Constants;

namespace WendrixUtils {

namespace {

// From 1 July to 31 December 2020, the end date being exclusive. A date without a valid day keeps
// the normal rates.
bool hasReducedRates(Instant date)
{
    const QDate day = date.localDate();
    return day.isValid() && day >= QDate(2020, 7, 1) && day < QDate(2021, 1, 1);
}

int factorOrDefault(int factor)
{
    return factor > 0 ? factor : 100;
}

} // namespace

// Without an office the German rules apply.
double getTaxByCountry(const QString &type, double rate, Instant date)
{
    const auto &office = Model::getInstance()->office;
    if (office && office->state.toUpper() != "DE"_L1) {
        if (type.toUpper() == TYPE_A)
            return office->taxA;
        // Abroad, a rate of 0 counts as not given and yields to the office's own rate.
        return getValidNumber(rate) != 0 ? rate : office->taxOther;
    }
    if (rate == 19 && hasReducedRates(date))
        return 16;
    if (rate == 7 && hasReducedRates(date))
        return 5;
    return rate;
}

double getCustomerDiscount(const CustomerVO &customer, const QString &type)
{
    const bool applies = !type.isEmpty() && customer.discountTypes.text().contains(type, Qt::CaseInsensitive);
    return applies && customer.discount > 0 ? customer.discount : 0;
}

int getFactor(const MedicineVO &article)
{
    if (article.type == TYPE_A || article.type == TYPE_K || article.type == TYPE_V)
        return factorOrDefault(article.factor);
    if (article.type != TYPE_L && article.type != TYPE_G)
        return 100;
    const auto &customer = Model::getInstance()->currentCustomer();
    const double customerFactor = factorOrDefault(customer ? customer->factor : 0);
    // Factors of 150 for the customer and 120 for the article give 180; one that is unset counts
    // as 100.
    return toInt32(roundDecimalValue(customerFactor * factorOrDefault(article.factor) / 100, 0));
}

double getScalePrice(double quantity, const MedicineVO &article)
{
    const std::pair<double, double> tiers[] = {
        {article.salesQuantity5, article.salesPrice5},
        {article.salesQuantity4, article.salesPrice4},
        {article.salesQuantity3, article.salesPrice3},
        {article.salesQuantity2, article.salesPrice2},
    };
    // The highest tier comes first, so the first match wins. With tiers from 10 and 50, a quantity
    // of 60 takes the price from 50. A least quantity of 0 marks an unused tier.
    for (const auto &[leastQuantity, price] : tiers) {
        if (leastQuantity > 0 && leastQuantity <= quantity)
            return price;
    }
    return article.salesPrice1;
}

double getWaitingTimeValue(const QString &text)
{
    return getNumberFromString(text, WAITING_TIME_NULL_VALUE);
}

std::shared_ptr<MedicineVO> getMedicineByName(const QString &name, const QString &type)
{
    if (name.isEmpty())
        return nullptr;
    for (const auto &article : Model::getInstance()->medicine.source()) {
        if (article->name == name && (article->type == type || u"AKV"_s.contains(article->type.toUpper())))
            return article;
    }
    return nullptr;
}

LineAmounts lineAmounts(double net, const TreatmentPositionVO &position)
{
    // VAT is taken after the discount: 200 net at 10 % discount and 19 % tax gives 20 and 34.20.
    const double discount = position.discount > 0 ? roundDecimalValue(net * position.discount / 100) : 0;
    const double vat = position.tax > 0 ? roundDecimalValue((net - discount) * (position.tax / 100)) : 0;
    return {net, discount, vat};
}

void CashSums::add(const TreatmentPositionVO &position)
{
    const LineAmounts line = lineAmounts(roundDecimalValue(getValidNumber(position.basePrice)), position);
    net = roundDecimalValue(net + line.net);
    discount = roundDecimalValue(discount + line.discount);
    vat = roundDecimalValue(vat + line.vat);
}

double CashSums::gross() const
{
    return roundDecimalValue(getValidNumber(net - discount + vat));
}

} // namespace WendrixUtils
