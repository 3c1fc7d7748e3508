/*
 * Checks that the balance covers a payment once the refound for a category is taken off. The
 * refound is evaluated at each call, so the sum asked for can change while the stored payment does
 * not.
 */
#include "core/requirements/kinds/RefoundPaymentRequirement.h"

#include <memory>
#include <string>
#include <utility>

#include "core/items/IBalance.h"
#include "core/quit/Refound.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

RefoundPaymentRequirement::RefoundPaymentRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                                                     std::shared_ptr<const GameCore::Refound> refound,
                                                     ProjectUtils::BigNumber payment,
                                                     std::string refoundCategory)
    : m_Balance(std::move(balance)),
      m_Refound(std::move(refound)),
      m_Payment(payment),
      m_RefoundCategory(std::move(refoundCategory)) {
    Assert::IsNotNull(m_Balance);
    Assert::IsNotNull(m_Refound);
}

bool RefoundPaymentRequirement::IsFullFilled() const {
    if (m_Balance == nullptr) {
        return false;
    }
    // A null refound source counts as zero, leaving the full payment to be covered.
    const ProjectUtils::BigNumber refound =
        m_Refound != nullptr ? m_Refound->EvaluateRefound(m_RefoundCategory) : ProjectUtils::BigNumber::Zero;
    // With a payment of 100 and a refound of 30, the balance is asked for 70.
    return m_Balance->IsEnough(m_Payment - refound);
}

}  // namespace ItemsRequirements
