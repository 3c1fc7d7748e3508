#pragma once

#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "rewards/animation/RewardAnimationBehaviour.h"

namespace SlotsView {

// The coins of a win: one burst at the machine, over once its particles are gone.
class SlotsCoinsRewardAnimationBehaviour final : public RewardSystem::RewardAnimationBehaviour {
public:
    engine::ParticleSystem* m_ParticleSystem = nullptr;

protected:
    bool HasAnimation() const override { return m_ParticleSystem != nullptr; }
    void Play(engine::RectTransform& target, float intensity, std::function<void(bool isLast)> step) override;

private:
    engine::Routine WaitForParticles();
};

}  // namespace SlotsView
