/*
 * Drops the pot's winning value once a big-win reward is reported; other rewards and null leave
 * it.
 */
#include "minigames/slots/jackpot/BigWinSlotsHandler.h"

namespace SlotsIntegration {

void BigWinSlotsHandler::OnReward(bool, const SlotsView::RewardPtr& reward) {
    if (dynamic_cast<const SlotsView::BigWinReward*>(reward.get()) != nullptr) {
        m_BigWin->ClearWinningValue();
    }
}

}  // namespace SlotsIntegration
