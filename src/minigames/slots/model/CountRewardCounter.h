#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/CombinationsRewardCounter.h"
#include "values/Assert.h"

namespace SlotsIntegration {

// A fixed count of the reward's kind for every result it accepts, without testing again.
template <class TReward>
class CountRewardCounter final : public CombinationsRewardCounter {
public:
    CountRewardCounter(std::uint32_t count, Combinations combinations)
        : CombinationsRewardCounter(std::move(combinations)), m_Count(count) {
        DebugUtils::Assert::IsTrue(count > 0);
    }

    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber, const SlotsView::SpinSymbols&) const override {
        return std::make_shared<TReward>(m_Count);
    }

private:
    std::uint32_t m_Count;
};

// One star of the jackpot lines.
using StarsRewardCounter = CountRewardCounter<SlotsView::StarsReward>;
// One ticket of the ticket lines.
using TicketsRewardCounter = CountRewardCounter<SlotsView::TicketsReward>;

}  // namespace SlotsIntegration
