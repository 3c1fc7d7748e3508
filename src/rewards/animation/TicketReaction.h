#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace RewardSystem {

// The bump of a counter as an icon lands on it: a small turn and swell that settle back.
class TicketReaction final : public engine::Behaviour {
public:
    static constexpr float TurnDegrees = -5.0f;
    static constexpr float Swell = 1.05f;

    float m_DurationFactor = 0.8f;

    void Play();
    bool IsPlaying() const { return m_RotationTween.IsActive() || m_ScaleTween.IsActive(); }

protected:
    void OnDisable() override;

private:
    engine::tween::Sequence m_RotationTween;
    engine::tween::Sequence m_ScaleTween;
};

}  // namespace RewardSystem
