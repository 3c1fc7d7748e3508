/*
 * Listens to the slot dispatcher while its object is enabled and turns each reward into one launch
 * from the source point. The reward's type picks the animation, and a reward of another type
 * launches nothing.
 */
#include "minigames/slots/flights/SlotsPlayRewardAnimationBehaviour.h"

#include "minigames/slots/model/Reward.h"

namespace SlotsView {

void SlotsPlayRewardAnimationBehaviour::OnEnable() {
    // The dispatcher is optional, and one set after this call is not subscribed to until the next
    // enable.
    if (m_Dispatcher) {
        m_Dispatcher->AddHandler(this);
    }
}

void SlotsPlayRewardAnimationBehaviour::OnDisable() {
    if (m_Dispatcher) {
        m_Dispatcher->RemoveHandler(this);
    }
}

void SlotsPlayRewardAnimationBehaviour::OnReward(bool, const RewardPtr& reward) {
    // A spin that won nothing may carry no reward.
    if (reward) {
        PlayAnimation(*reward);
    }
}

void SlotsPlayRewardAnimationBehaviour::PlayAnimation(const Reward& reward) {
    if (!m_AnimationSource || !m_AnimationLauncher) {
        return;
    }
    using RewardSystem::AnimationName;
    if (dynamic_cast<const CoinsReward*>(&reward)) {
        // Coins pass a fixed intensity, while stars and tickets pass their count.
        m_AnimationLauncher->Launch(AnimationName::SlotsCoins, m_AnimationSource, 1.0f);
    } else if (const auto* stars = dynamic_cast<const StarsReward*>(&reward)) {
        m_AnimationLauncher->Launch(AnimationName::SlotsStars, m_AnimationSource,
                                    static_cast<float>(stars->Count()));
    } else if (const auto* tickets = dynamic_cast<const TicketsReward*>(&reward)) {
        m_AnimationLauncher->Launch(AnimationName::SlotsTickets, m_AnimationSource,
                                    static_cast<float>(tickets->Count()));
    }
}

}  // namespace SlotsView
