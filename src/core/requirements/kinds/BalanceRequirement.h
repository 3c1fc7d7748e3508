/*
 * Pairs a balance, reached through a pointer to const, with the amount it has to cover.
 */
#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "core/requirements/IRequirement.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// Enough coins.
class BalanceRequirement final : public IRequirement {
public:
    BalanceRequirement(std::shared_ptr<const GameCore::IBalance> balance, ProjectUtils::BigNumber amount);
    bool IsFullFilled() const override;
    // Returns the amount required, not what the balance holds.
    ProjectUtils::BigNumber Balance() const { return m_Amount; }

private:
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    ProjectUtils::BigNumber m_Amount;
};

}  // namespace ItemsRequirements
