/*
 * Searches the combinations in list order and turns the first match into a coins reward.
 */
#include "minigames/slots/model/CoinsRewardCounter.h"

namespace SlotsIntegration {

using SlotsView::RewardPtr;
using SlotsView::SpinSymbols;

RewardPtr CoinsRewardCounter::Evaluate(ProjectUtils::BigNumber bet, const SpinSymbols& symbols) const {
    for (const auto& combination : GetCombinations()) {
        if (combination->Accept(symbols)) {
            // The cast drops a fraction: a multiplier of 2.5 would pay as 2.
            return std::make_shared<SlotsView::StandardCoinsReward>(
                bet, static_cast<std::uint32_t>(combination->Multiplier()));
        }
    }
    return nullptr;
}

}  // namespace SlotsIntegration
