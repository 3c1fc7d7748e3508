/*
 * Takes the coins held at the moment of each query as the basis from which the base class derives
 * all four limits.
 */
#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "minigames/slots/bet/BetLimitsBase.h"

namespace SlotsIntegration {

// The coins balance. Not part of the game's composition.
class BalanceBetLimits final : public BetLimitsBase {
public:
    // The one share serves minimum, start and step: 8765 coins at 0.1 give 876 for each.
    BalanceBetLimits(std::shared_ptr<const GameCore::IBalance> balance, double stepPercents)
        : BetLimitsBase(stepPercents), m_Balance(std::move(balance)) {}

protected:
    ProjectUtils::BigNumber EvaluateMaxValue() const override { return m_Balance->Value(); }

private:
    std::shared_ptr<const GameCore::IBalance> m_Balance;
};

}  // namespace SlotsIntegration
