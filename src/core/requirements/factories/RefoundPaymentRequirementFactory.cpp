/*
 * Builds payment requirements that take a refound into account: the base class takes the balance
 * and the periods count, this class adds the refound source, and Create hands both sources to a
 * new RefoundPaymentRequirement.
 */
#include "core/requirements/factories/RefoundPaymentRequirementFactory.h"

#include <memory>
#include <string>
#include <utility>

#include "core/items/IBalance.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/factories/PaymentRequirementFactory.h"
#include "core/requirements/kinds/RefoundPaymentRequirement.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

RefoundPaymentRequirementFactory::RefoundPaymentRequirementFactory(
    std::shared_ptr<const GameCore::IBalance> balance, std::uint32_t periodsCount,
    std::shared_ptr<const GameCore::Refound> refound)
    : PaymentRequirementFactory(std::move(balance), periodsCount), m_Refound(std::move(refound)) {
    // The member is checked, since the parameter is empty after the move.
    Assert::IsNotNull(m_Refound);
}

RequirementPtr RefoundPaymentRequirementFactory::Create(const std::string& category,
                                                        BigNumber totalPayment) const {
    // m_Balance comes from the base. The category goes last here, though Create takes it first.
    return std::make_shared<RefoundPaymentRequirement>(m_Balance, m_Refound, totalPayment, category);
}

}  // namespace ItemsRequirements
