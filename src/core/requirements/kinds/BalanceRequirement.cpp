/*
 * Answers whether a shared balance covers an amount fixed at construction, leaving the comparison
 * itself to IBalance.
 */
#include "core/requirements/kinds/BalanceRequirement.h"

#include <memory>
#include <utility>

#include "core/items/IBalance.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

BalanceRequirement::BalanceRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                                       ProjectUtils::BigNumber amount)
    : m_Balance(std::move(balance)), m_Amount(amount) {
    Assert::IsNotNull(m_Balance);
}

bool BalanceRequirement::IsFullFilled() const {
    // Asked anew at each call, so no old answer is kept; a null balance is unmet.
    return m_Balance != nullptr && m_Balance->IsEnough(m_Amount);
}

}  // namespace ItemsRequirements
