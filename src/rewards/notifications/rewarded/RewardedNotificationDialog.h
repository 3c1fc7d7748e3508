/*
 * Declares the dialog behaviour and the template that puts it on screen. The container supplies
 * the services through Init, the template's builder sets the public widget pointers, and the
 * private routine handle guards the closing. The template struct links the name Task opens to the
 * prefab path.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/notifications/rewarded/RewardedNotification.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace RewardedNotificationSystem {

// The welcome-back dialog: the coins it offers, and a button that grants them, lets them fly and
// closes once they have landed.
class RewardedNotificationDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<RewardedNotificationDialogBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<Activator>, di::Optional<RewardSystem::RewardFormatter>,
                 di::Optional<RewardSystem::AnimationLauncher>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    // All four are optional, so the dialog can be built in a container that lacks some of them.
    // Each use therefore checks its pointer first.
    void Init(di::Optional<Activator> activator, di::Optional<RewardSystem::RewardFormatter> formatter,
              di::Optional<RewardSystem::AnimationLauncher> launcher,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Activator = std::move(activator);
        m_RewardFormatter = std::move(formatter);
        m_AnimationLauncher = std::move(launcher);
        m_Dispatcher = std::move(dispatcher);
    }

    // Plain pointers that the behaviour does not own. They stay null until the template builder
    // sets them after adding the component.
    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    engine::widgets::Text* Label = nullptr;
    engine::widgets::Button* CollectButton = nullptr;
    engine::RectTransform* RewardAnimationSource = nullptr;

    void Activate();

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Runs across frames as a coroutine, so it reads the members anew on each pass instead of
    // keeping copies.
    engine::Routine WaitAndClose();

    std::shared_ptr<Activator> m_Activator;
    std::shared_ptr<RewardSystem::RewardFormatter> m_RewardFormatter;
    std::shared_ptr<RewardSystem::AnimationLauncher> m_AnimationLauncher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    // Tells Activate whether closing is already under way, so repeated taps do not start a second
    // routine.
    engine::RoutineHandle m_Closing;
};

// "Prefabs/RewardedNotificationDialogPanel": "Title", "Message", "Reward" and "Collect".
struct RewardedNotificationTemplates {
    static constexpr std::string_view Path = "Prefabs/RewardedNotificationDialogPanel";
    // Reuses Task::DialogName and Path, so the name the task opens and the path Register uses
    // cannot drift apart. Changing either constant changes both sides.
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{Task::DialogName, Path}};

    static void Register(engine::Templates& templates);
};

}  // namespace RewardedNotificationSystem
