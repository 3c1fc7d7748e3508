#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/stars/IStarsObserver.h"
#include "currencies/stars/StarsDispatcher.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/IAnimationHandler.h"
#include "rewards/animation/StarsAnimationSettings.h"
#include "util/views/ObserverBehaviour.h"

namespace RewardSystem {

// Holds the stars counter at its number from a grant until the first star of a flight lands on
// it, so the number changes as the stars arrive. Grants reach it before the balance changes.
class RewardAnimationStarsUpdateBlockBehaviour final
    : public engine::Behaviour,
      public MetaIntegration::IStarsObserver,
      public IAnimationHandler,
      public ProjectUtils::Injectable<RewardAnimationStarsUpdateBlockBehaviour> {
public:
    using Inject = di::Deps<AnimationLauncher, MetaIntegration::StarsDispatcher, StarsAnimationSettings>;
    void Init(std::shared_ptr<AnimationLauncher> launcher,
              std::shared_ptr<MetaIntegration::StarsDispatcher> stars,
              std::shared_ptr<StarsAnimationSettings> settings);

    ProjectUtils::ObserverBehaviour* m_Observer = nullptr;

    void OnStars(std::string_view action, std::uint32_t value) override;
    void OnItemAnimationFinished(AnimationName animation) override;
    void Unblock();
    bool IsPaused() const { return m_IsPaused; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Join();
    void Leave();

    std::shared_ptr<AnimationLauncher> m_AnimationLauncher;
    std::shared_ptr<MetaIntegration::StarsDispatcher> m_StarsDispatcher;
    std::shared_ptr<StarsAnimationSettings> m_Settings;
    bool m_IsPaused = false;
    bool m_Joined = false;
};

}  // namespace RewardSystem
