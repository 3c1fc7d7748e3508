#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/mail/RewardHolder.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace SupportSystem {

// The dialog "SupportReward": lists the letters' rewards waiting when it starts and grants them
// all at once on its button, the stars labelled "Support".
class SupportRewardDialogBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<SupportRewardDialogBehaviour> {
public:
    static constexpr const char* StarsAction = "Support";
    static constexpr float RowHeight = 44.0f;

    using Inject =
        di::Deps<RewardHolder, RewardSystem::RewardConsumer,
                 di::Optional<RewardSystem::RewardAnimationLauncher>,
                 di::Optional<ProjectUtils::UpdateDispatcher>, di::Optional<RewardSystem::RewardFormatter>>;
    void Init(std::shared_ptr<RewardHolder> holder, std::shared_ptr<RewardSystem::RewardConsumer> consumer,
              di::Optional<RewardSystem::RewardAnimationLauncher> launcher,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              di::Optional<RewardSystem::RewardFormatter> formatter);

    // Set on the template; either may be missing.
    engine::GameObject* RewardsList = nullptr;
    engine::RectTransform* RewardAnimationSource = nullptr;
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;

    void Start() override;
    // The claim button.
    void Activate();

    // The stars of a reward, in a bundle too, with the source label "Support".
    static RewardSystem::RewardPtr LabelStars(const RewardSystem::RewardPtr& reward);

private:
    void Close();

    std::shared_ptr<RewardHolder> m_RewardHolder;
    std::shared_ptr<RewardSystem::RewardConsumer> m_RewardConsumer;
    std::shared_ptr<RewardSystem::RewardAnimationLauncher> m_AnimationLauncher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<RewardSystem::RewardFormatter> m_Formatter;
};

}  // namespace SupportSystem
