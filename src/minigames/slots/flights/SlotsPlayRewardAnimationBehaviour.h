#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "rewards/animation/AnimationLauncher.h"

namespace SlotsView {

// The slot machine's win flies to its counter: coins as one burst whatever the amount, stars and
// tickets as one item each, of the count's intensity. The reward is paid before; this only shows it.
class SlotsPlayRewardAnimationBehaviour final
    : public engine::Behaviour,
      public SlotsIntegration::ISlotsHandler,
      public ProjectUtils::Injectable<SlotsPlayRewardAnimationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SlotsIntegration::SlotsDispatcher>,
                            di::Optional<RewardSystem::AnimationLauncher>>;
    void Init(di::Optional<SlotsIntegration::SlotsDispatcher> dispatcher,
              di::Optional<RewardSystem::AnimationLauncher> launcher) {
        m_Dispatcher = std::move(dispatcher);
        m_AnimationLauncher = std::move(launcher);
    }

    // Where the flights start.
    engine::RectTransform* m_AnimationSource = nullptr;

    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const RewardPtr& reward) override;
    void PlayAnimation(const Reward& reward);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<SlotsIntegration::SlotsDispatcher> m_Dispatcher;
    std::shared_ptr<RewardSystem::AnimationLauncher> m_AnimationLauncher;
};

}  // namespace SlotsView
