/*
 * Computes net and gross amounts from plain values, without any state, so the same input gives the
 * same result.
 */
#include "views/treatment/position/PositionPricing.h"

#include "utils/Pricing.h"

using namespace WendrixUtils;

namespace PositionPricing {

namespace {

// 50 at 150 % gives 75. A NaN factor fails the comparison and leaves the amount as it is.
double withFactor(double amount, double factor, double baseFactor = 100)
{
    return factor > 0 ? amount * (factor / baseFactor) : amount;
}

/// Without a price of their own, units cost twice their share of the pack.
double priceOfUnits(const MedicineVO &article, double quantity)
{
    // For a pack of 10 at 30 without a unit price, 3 units cost 30 * 2 * 0.3 = 18.
    return article.partialQuantityPrice > 0 ? article.partialQuantityPrice * quantity
                                            : (article.basePrice * 2) * (quantity / article.quantity);
}

} // namespace

double netOfArticle(const MedicineVO &article, Sale sale, double quantity, double factor)
{
    if (sale == Sale::SingleUnits)
        return withFactor(roundDecimalValue(priceOfUnits(article, quantity)), factor);

    const double price = quantity * getScalePrice(quantity, article);
    if (sale == Sale::Packs)
        return withFactor(roundDecimalValue(price), factor);
    // Rounded after the factor, packs before it: 0.333 at 300 % is 1.00 here but 0.33 * 3 = 0.99
    // as packs.
    return roundDecimalValue(withFactor(std::isnan(price) ? 0 : price, factor));
}

std::optional<double> rescaledNet(const Base &base, double quantity, double factor)
{
    // Keeps the division below from running on a quantity of 0.
    if (getValidNumber(base.net) == 0 || getValidNumber(base.quantity) == 0)
        return std::nullopt;
    return getValidNumber(withFactor((base.net / base.quantity) * quantity, factor, base.factor));
}

double grossOfNet(double net, double tax)
{
    return std::isnan(net) || std::isnan(tax) ? 0 : roundDecimalValue(net * (1 + tax / 100));
}

double netOfGross(double gross, double tax)
{
    return std::isnan(gross) || std::isnan(tax) ? 0 : roundDecimalValue(gross / (1 + tax / 100));
}

} // namespace PositionPricing
