/*
 * Ties a dialog prefab to the services that pay out offline income. The injected services are
 * optional and kept as shared pointers, while the label and the coins' starting point are plain
 * pointers set from outside. Enabling fills the label, and the button's call claims the reward and
 * begins the close.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/offline/OfflineIncomeConsumer.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace BusinessSystem::UI {

// Hands over what the mega managers earned while the game was closed, with the coins' flight.
class BusinessManagerOfflineIncomeDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<BusinessManagerOfflineIncomeDialogBehaviour> {
public:
    static constexpr ProjectUtils::DialogTemplate Dialog{"MegaManagerOffline",
                                                         "Prefabs/BusinessOfflineIncomeDialogPanel"};

    using Inject =
        di::Deps<di::Optional<OfflineIncomeConsumer>, di::Optional<RewardSystem::RewardFormatter>,
                 di::Optional<RewardSystem::AnimationLauncher>, di::Optional<GameView::IDialogPresenter>,
                 di::Optional<ProjectUtils::UpdateDispatcher>>;
    // Each service may be absent: without the consumer or the formatter the label is blank, and
    // without the presenter nothing is closed.
    void Init(di::Optional<OfflineIncomeConsumer> consumer,
              di::Optional<RewardSystem::RewardFormatter> formatter,
              di::Optional<RewardSystem::AnimationLauncher> launcher,
              di::Optional<GameView::IDialogPresenter> presenter,
              di::Optional<ProjectUtils::UpdateDispatcher> updates);

    engine::widgets::Text* RewardLabel = nullptr;
    // Passed to the launcher as it is, null included.
    engine::RectTransform* AnimationSource = nullptr;

    // The dialog's button.
    void Activate();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<OfflineIncomeConsumer> m_Consumer;
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
    std::shared_ptr<RewardSystem::AnimationLauncher> m_Launcher;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    // Set by the first tap and not cleared by this class, so one instance starts one closing
    // routine.
    bool m_Closing = false;
};

}  // namespace BusinessSystem::UI
