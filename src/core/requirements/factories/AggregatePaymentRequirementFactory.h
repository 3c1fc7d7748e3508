/*
 * Declares a payment factory that is itself made of payment factories, so callers see a single
 * IPaymentRequirementFactory whatever the category.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// A factory per category, the default one for the others.
class AggregatePaymentRequirementFactory final : public IPaymentRequirementFactory {
public:
    explicit AggregatePaymentRequirementFactory(
        std::shared_ptr<const IPaymentRequirementFactory> defaultFactory);

    // A later factory for the same category replaces the earlier one, and a null is not stored.
    void SetFactory(const std::string& category, std::shared_ptr<const IPaymentRequirementFactory> factory);
    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                          ProjectUtils::BigNumber paymentPerMonth) const override;

private:
    // Holds the exceptions only; a category missing here is served by m_Default.
    std::map<std::string, std::shared_ptr<const IPaymentRequirementFactory>, std::less<>> m_Factories;
    std::shared_ptr<const IPaymentRequirementFactory> m_Default;
};

}  // namespace ItemsRequirements
