/*
 * Sorts a coins purchase by its reward into stars or tickets, raises the matching count and sends
 * it to the reporter, if there is one.
 */
#include "store/activation/StatisticsActivationHandler.h"

#include <string>

#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"

namespace StoreItemsActivation {

void StatisticsActivationHandler::OnActivated(const StoreItems::Item& item) {
    // The reward is tested for null here because the branches below dereference it.
    if (!item.IsSoftCurrency() || !item.Reward()) {
        return;
    }
    if (RewardSystem::RewardAs<RewardSystem::StarsReward>(*item.Reward())) {
        // Counted before reporting, so the first purchase is sent as 1.
        m_State->ReportCoinsToStarsPurchase();
        Report(StarsEvent, m_State->CoinsToStarsPurchasesCount);
    } else if (RewardSystem::RewardAs<RewardSystem::TicketsReward>(*item.Reward())) {
        m_State->ReportCoinsToTicketsPurchase();
        Report(TicketsEvent, m_State->CoinsToTicketsPurchasesCount);
    }
}

void StatisticsActivationHandler::Report(std::string_view eventName, std::int32_t count) {
    if (m_Reporter) {
        m_Reporter->LogEvent(eventName, {{std::string(TimeParameter), count}});
    }
}

}  // namespace StoreItemsActivation
