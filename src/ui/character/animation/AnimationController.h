#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/character/animation/AnimationName.h"
#include "ui/character/animation/IAnimationController.h"
#include "ui/character/animation/IWelfareAlertLevel.h"

namespace CharacterView {

// The gestures the character may play now: none while a dialog or a task holds the screen, the
// two default ones, and the weak-health one while the welfare warning stands.
class AnimationController final : public IAnimationController {
public:
    using Inject = di::Deps<di::Optional<IWelfareAlertLevel>, di::Optional<GameView::IDialogPresenter>,
                            di::Optional<GameTasks::TasksQueue>>;
    AnimationController(di::Optional<IWelfareAlertLevel> welfareAlert,
                        di::Optional<GameView::IDialogPresenter> dialogPresenter,
                        di::Optional<GameTasks::TasksQueue> queue);

    std::string_view IdleAnimationName() const override { return AnimationName::Idle; }
    std::pair<float, float> WaitingDurationRange() const override { return {7.0f, 10.0f}; }
    std::vector<std::string> GetAvailableAnimationsNames() const override;

private:
    std::shared_ptr<IWelfareAlertLevel> m_WelfareAlert;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<GameTasks::TasksQueue> m_Queue;
};

}  // namespace CharacterView
