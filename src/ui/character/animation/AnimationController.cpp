/*
 * Builds the list of gestures that the automatic play draws from, asking the dialog presenter, the
 * task queue and the welfare level afresh on each call. All three are optional: an absent one
 * counts as no open dialog, no running task or level 0.
 */
#include "ui/character/animation/AnimationController.h"

#include <cstdint>
#include <iterator>

namespace CharacterView {

AnimationController::AnimationController(di::Optional<IWelfareAlertLevel> welfareAlert,
                                         di::Optional<GameView::IDialogPresenter> dialogPresenter,
                                         di::Optional<GameTasks::TasksQueue> queue)
    : m_WelfareAlert(std::move(welfareAlert)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_Queue(std::move(queue)) {}

std::vector<std::string> AnimationController::GetAvailableAnimationsNames() const {
    if ((m_DialogPresenter && m_DialogPresenter->IsOpened()) || (m_Queue && m_Queue->IsRunning())) {
        return {};
    }
    std::vector<std::string> names(std::begin(AnimationName::DefaultAnimations),
                                   std::end(AnimationName::DefaultAnimations));
    const std::uint32_t level = m_WelfareAlert ? m_WelfareAlert->GetLevel() : 0;
    // Level 0 adds nothing and level 3 shares the gesture of level 2, so the list holds two names
    // or three.
    if (level == 1) {
        names.emplace_back(AnimationName::AlertLevel1Animation);
    } else if (level >= 2) {
        names.emplace_back(AnimationName::AlertLevel2Animation);
    }
    return names;
}

}  // namespace CharacterView
