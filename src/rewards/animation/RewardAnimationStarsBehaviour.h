#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include "engine/GameObject.h"
#include "rewards/animation/RewardAnimationBehaviour.h"
#include "rewards/animation/TicketReaction.h"
#include "rewards/animation/TweenAccrualOfStar.h"

namespace RewardSystem {

// A stars-kind flight: as many icons as the intensity's whole part, at most the template's.
class RewardAnimationStarsBehaviour final : public RewardAnimationBehaviour {
public:
    TweenAccrualOfStar* m_Animation = nullptr;

protected:
    bool HasAnimation() const override { return m_Animation != nullptr; }
    void Play(engine::RectTransform& target, float intensity,
              std::function<void(bool isLast)> step) override {
        m_Animation->SetReaction(target.GetGameObject().GetComponent<TicketReaction>());
        // No template holds this many; the cap keeps the conversion defined.
        const float wanted = std::min(intensity, 1000.0f);
        const std::size_t count = wanted > 0.0f ? static_cast<std::size_t>(wanted) : 0;
        m_Animation->Play(count, std::move(step));
    }
};

}  // namespace RewardSystem
