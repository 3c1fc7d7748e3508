/*
 * Declares the reward counter that pays stars; the combinations go to the base class, and this one
 * adds only the amount.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/CombinationsRewardCounter.h"

namespace SlotsIntegration {

class StarsRewardCounter final : public CombinationsRewardCounter {
public:
    StarsRewardCounter(std::uint32_t starsCount, Combinations combinations);
    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                  const SlotsView::SpinSymbols& symbols) const override;

private:
    // Set once in the constructor and above zero.
    std::uint32_t m_StarsCount;
};

}  // namespace SlotsIntegration
