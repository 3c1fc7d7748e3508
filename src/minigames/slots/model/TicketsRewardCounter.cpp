/*
 * Answers a winning line with a fixed number of tickets, whatever the bet and the symbols were.
 */
#include "minigames/slots/model/TicketsRewardCounter.h"

#include "values/Assert.h"

namespace SlotsIntegration {

using SlotsView::RewardPtr;
using SlotsView::SpinSymbols;

TicketsRewardCounter::TicketsRewardCounter(std::uint32_t ticketsCount, Combinations combinations)
    : CombinationsRewardCounter(std::move(combinations)), m_TicketsCount(ticketsCount) {
    // A count of zero would make a win that pays nothing.
    DebugUtils::Assert::IsTrue(ticketsCount > 0);
}

// Each call makes a new reward object.
RewardPtr TicketsRewardCounter::Evaluate(ProjectUtils::BigNumber, const SpinSymbols&) const {
    return std::make_shared<SlotsView::TicketsReward>(m_TicketsCount);
}

}  // namespace SlotsIntegration
