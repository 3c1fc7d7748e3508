/*
 * Holds one coin win while the player decides, then pays it plain or doubled through the balance.
 * A win qualifies when every condition agrees; Start keeps it and one of the consume methods pays
 * it. Consuming with nothing held does nothing, so a second call does not pay again.
 */
#include "minigames/slots/doubling/RewardModificationManager.h"

#include <algorithm>

namespace SlotsIntegration {

using SlotsView::CoinsReward;
using SlotsView::RewardPtr;

bool RewardModificationManager::IsModificationAvailable(ProjectUtils::BigNumber bet,
                                                        const RewardPtr& reward) const {
    // A null reward, or one that is not coins, gives null here and is refused. With no conditions
    // any coin win qualifies.
    const auto* coins = dynamic_cast<const CoinsReward*>(reward.get());
    return coins != nullptr &&
           std::all_of(m_Conditions.begin(), m_Conditions.end(), [&](const auto& condition) {
               return condition->IsModificationAvailable(bet, *coins);
           });
}

void RewardModificationManager::Start(const RewardPtr& reward) {
    m_Reward = std::dynamic_pointer_cast<const CoinsReward>(reward);
}

std::shared_ptr<const CoinsReward> RewardModificationManager::GetBoostedReward() const {
    return m_Reward ? std::make_shared<SlotsView::X2CoinsReward>(m_Reward) : nullptr;
}

void RewardModificationManager::ConsumeReward() {
    if (m_Reward) {
        Activate(m_Reward);
    }
}

void RewardModificationManager::ConsumeBoostedReward() {
    if (m_Reward) {
        Activate(GetBoostedReward());
    }
}

void RewardModificationManager::Activate(const RewardPtr& reward) {
    // Let go first: a handler told of the payment may already start the next spin.
    m_Reward.reset();
    m_Balance->Reward(true, reward);
}

}  // namespace SlotsIntegration
