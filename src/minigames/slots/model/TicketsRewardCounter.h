/*
 * Declares the reward counter that pays tickets; the combinations go to the base class, and this
 * one adds only the amount.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/CombinationsRewardCounter.h"

namespace SlotsIntegration {

class TicketsRewardCounter final : public CombinationsRewardCounter {
public:
    TicketsRewardCounter(std::uint32_t ticketsCount, Combinations combinations);
    SlotsView::RewardPtr Evaluate(ProjectUtils::BigNumber bet,
                                  const SlotsView::SpinSymbols& symbols) const override;

private:
    // Set once in the constructor and above zero.
    std::uint32_t m_TicketsCount;
};

}  // namespace SlotsIntegration
