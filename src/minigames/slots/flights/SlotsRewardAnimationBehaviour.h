/*
 * Adapts the slot machine's ticket and star animation to the common reward flight, with one type
 * field choosing between the two.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "minigames/slots/flights/SlotGiveRevardAnimation.h"
#include "rewards/animation/RewardAnimationBehaviour.h"

namespace SlotsView {

// A won ticket or star: one item flies, whatever the count.
class SlotsRewardAnimationBehaviour final : public RewardSystem::RewardAnimationBehaviour {
public:
    enum class AnimationType : std::int32_t { Tickets = 0, Stars = 1 };

    SlotGiveRevardAnimation* m_Animation = nullptr;
    // Also decides which target the animation is given, so it has to be set before Play.
    AnimationType m_AnimationType = AnimationType::Tickets;

protected:
    // Play uses the animation without a null check, so it may run only when this is true.
    bool HasAnimation() const override { return m_Animation != nullptr; }
    void Play(engine::RectTransform& target, float intensity, std::function<void(bool isLast)> step) override;

private:
    void OnAnimationCompleted(bool isFullyCompleted) { Report(isFullyCompleted); }
};

}  // namespace SlotsView
