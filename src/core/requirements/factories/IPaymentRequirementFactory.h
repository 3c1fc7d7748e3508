#pragma once

#include <string>

#include "core/requirements/IRequirement.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// The money an item asks before it is taken; null when it asks none.
class IPaymentRequirementFactory {
public:
    virtual ~IPaymentRequirementFactory() = default;
    virtual RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                                  ProjectUtils::BigNumber paymentPerMonth) const = 0;
};

}  // namespace ItemsRequirements
