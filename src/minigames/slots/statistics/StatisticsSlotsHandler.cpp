/*
 * Takes a winning spin's bet back out of the losses and adds a coin win less that bet: 5000 won on
 * 10000 adds -5000.
 */
#include "minigames/slots/statistics/StatisticsSlotsHandler.h"

namespace SlotsIntegration {

void StatisticsSlotsHandler::OnReward(bool isWinning, const SlotsView::RewardPtr& reward) {
    if (!isWinning) {
        return;
    }
    m_Statistics->TotalLoss -= m_Bet;
    if (const auto* coins = dynamic_cast<const SlotsView::CoinsReward*>(reward.get())) {
        m_Statistics->TotalReward += coins->Value() - m_Bet;
    }
}

}  // namespace SlotsIntegration
