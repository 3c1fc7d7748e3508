/*
 * Answers a winning line with a fixed number of stars, whatever the bet and the symbols were.
 */
#include "minigames/slots/model/StarsRewardCounter.h"

#include "values/Assert.h"

namespace SlotsIntegration {

using SlotsView::RewardPtr;
using SlotsView::SpinSymbols;

StarsRewardCounter::StarsRewardCounter(std::uint32_t starsCount, Combinations combinations)
    : CombinationsRewardCounter(std::move(combinations)), m_StarsCount(starsCount) {
    // A count of zero would make a win that pays nothing.
    DebugUtils::Assert::IsTrue(starsCount > 0);
}

// Each call makes a new reward object.
RewardPtr StarsRewardCounter::Evaluate(ProjectUtils::BigNumber, const SpinSymbols&) const {
    return std::make_shared<SlotsView::StarsReward>(m_StarsCount);
}

}  // namespace SlotsIntegration
