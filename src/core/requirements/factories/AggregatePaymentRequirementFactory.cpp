/*
 * Chooses a payment factory by category and lets it decide what the payments come to. Categories
 * set through SetFactory use their own factory and the others share the default.
 */
#include "core/requirements/factories/AggregatePaymentRequirementFactory.h"

#include <memory>
#include <string>
#include <utility>

#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

AggregatePaymentRequirementFactory::AggregatePaymentRequirementFactory(
    std::shared_ptr<const IPaymentRequirementFactory> defaultFactory)
    : m_Default(std::move(defaultFactory)) {
    Assert::IsNotNull(m_Default);
}

void AggregatePaymentRequirementFactory::SetFactory(
    const std::string& category, std::shared_ptr<const IPaymentRequirementFactory> factory) {
    Assert::IsNotNull(factory);
    // A null leaves the category as it was, with its earlier factory or the default.
    if (factory != nullptr) {
        m_Factories[category] = std::move(factory);
    }
}

RequirementPtr AggregatePaymentRequirementFactory::Create(const std::string& category,
                                                          BigNumber oneTimePayment,
                                                          BigNumber paymentPerMonth) const {
    const auto it = m_Factories.find(category);
    // Both branches are const members of the same type, so this refers to the stored pointer and
    // makes no copy.
    const std::shared_ptr<const IPaymentRequirementFactory>& factory =
        it != m_Factories.end() ? it->second : m_Default;
    // The category goes along because one factory may serve several. A null result means no money
    // is asked.
    return factory != nullptr ? factory->Create(category, oneTimePayment, paymentPerMonth) : nullptr;
}

}  // namespace ItemsRequirements
