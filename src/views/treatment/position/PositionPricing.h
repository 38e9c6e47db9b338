#pragma once

#include "vo/MedicineVO.h"

/// The arithmetic of the position editor. The order of the operations decides cents: do not regroup them.
/// A result that is not finite is no number. A factor is in percent, and 0 or less is none.
namespace PositionPricing {

enum class Sale {
    SingleUnits,
    Packs,
    Plain, ///< A line that is not offered the choice between the two, such as a service.
};

/// Still to be rounded to cents, which writing it into its field does.
double netOfArticle(const MedicineVO &article, Sale sale, double quantity, double factor);

/// What a line without an article was opened with.
struct Base
{
    double net = NaN;
    double quantity = NaN;
    double factor = 100;
};

/// The net in proportion to the base; none when the base has no net or no quantity.
std::optional<double> rescaledNet(const Base &base, double quantity, double factor);

/// These two give 0 when either argument is no number.
double grossOfNet(double net, double tax);
double netOfGross(double gross, double tax);

} // namespace PositionPricing
