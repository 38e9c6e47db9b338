#pragma once

#include "vo/TreatmentPositionVO.h"

#include <functional>

/// Decides whether a position of the current customer may carry 0 % VAT.
namespace ChargeReverseUtil {

/// The reason for 0 %, as a position's `chargeReverseVersion` stores it.
enum ReverseVersion {
    NoZeroRate = 0,
    ServiceInsideEU = 1,
    DeliveryInsideEU = 2,
    Export = 3,
    ServiceOutsideEU = 4,
    DomesticException = 5,
};

struct Decision
{
    std::shared_ptr<TreatmentPositionVO> position;
    ReverseVersion reverseVersion = NoZeroRate;
    double tax = 0; ///< The rate to store.
};

using Callback = std::function<void(const Decision &)>;

/// Calls back exactly once: at once when there is nothing to ask, else after the user's answer.
void checkChargeReverseVersion(const std::shared_ptr<TreatmentPositionVO> &position, Callback callback);

} // namespace ChargeReverseUtil
