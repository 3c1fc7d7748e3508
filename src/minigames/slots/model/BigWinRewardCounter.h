/*
 * Couples the inherited combination test with a shared big-win object, whose winning value becomes
 * the reward in place of a multiple of the bet.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/model/CombinationsRewardCounter.h"

namespace SlotsIntegration {

// The pot just won.
class BigWinRewardCounter final : public CombinationsRewardCounter {
public:
    BigWinRewardCounter(std::shared_ptr<const BigWin> bigWin, Combinations combinations);
    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                  const SlotsView::SpinSymbols& symbols) const override;

private:
    // Const, so evaluating a reward cannot change the pot through this pointer.
    std::shared_ptr<const BigWin> m_BigWin;
};

}  // namespace SlotsIntegration
