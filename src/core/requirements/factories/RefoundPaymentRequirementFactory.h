/*
 * Declares a payment factory that adds a refound source to its base, set at construction and
 * passed to the requirements Create makes.
 */
#pragma once

#include <memory>
#include <string>

#include "core/items/IBalance.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/PaymentRequirementFactory.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// Counts what the item now held in the item's category gives back.
class RefoundPaymentRequirementFactory final : public PaymentRequirementFactory {
public:
    RefoundPaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance,
                                     std::uint32_t periodsCount,
                                     std::shared_ptr<const GameCore::Refound> refound);

protected:
    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber totalPayment) const override;

private:
    // Shared with the requirements made here, so it outlives the factory while one of them is
    // held.
    std::shared_ptr<const GameCore::Refound> m_Refound;
};

}  // namespace ItemsRequirements
