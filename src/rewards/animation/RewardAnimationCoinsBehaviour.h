/*
 * Hands the money tween all its icons and the base class's step callback, so landings and the end
 * are reported the common way.
 */
#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "rewards/animation/RewardAnimationBehaviour.h"
#include "rewards/animation/TicketReaction.h"
#include "rewards/animation/TweenAccrualOfMoney.h"

namespace RewardSystem {

// A coins-kind flight: every icon of the template flies, whatever the intensity.
class RewardAnimationCoinsBehaviour final : public RewardAnimationBehaviour {
public:
    TweenAccrualOfMoney* m_Animation = nullptr;

protected:
    bool HasAnimation() const override { return m_Animation != nullptr; }
    void Play(engine::RectTransform& target, float, std::function<void(bool isLast)> step) override {
        // Fetched at each launch, because the target, whose own reaction is to play, is known only
        // then.
        m_Animation->SetReaction(target.GetGameObject().GetComponent<TicketReaction>());
        m_Animation->Play(m_Animation->Icons.size(), std::move(step));
    }
};

}  // namespace RewardSystem
