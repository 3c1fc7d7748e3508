/*
 * Answers whether a job may be quit: the name must be that of the current job, and the tutorial
 * must be passed or not in play.
 */
#include "ui/items/jobs/JobQuitStatus.h"

#include "values/Assert.h"

namespace ItemsViewIntegration {

JobQuitStatus::JobQuitStatus(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                             std::shared_ptr<const Tutorial::ITutorialProgress> tutorialProgress,
                             std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_NextJobDetector(std::move(nextJobDetector)),
      m_TutorialProgress(std::move(tutorialProgress)),
      m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    // The tutorial progress is not asserted, as null is a valid value for it.
    DebugUtils::Assert::IsNotNull(m_GameState);
}

bool JobQuitStatus::IsQuitAvailable(std::string_view itemName) const {
    // An empty name is refused even when it equals the detector's answer.
    if (m_NextJobDetector->GetCurrentJobName() != itemName || itemName.empty()) {
        return false;
    }
    // Without a tutorial feature the tutorial counts as passed.
    bool tutorialPassed = !m_GameState->ShowTutorial || m_TutorialProgress == nullptr ||
                          m_TutorialProgress->IsPassed(Tutorial::ITutorialProgress::MainPartEnd);
    return tutorialPassed;
}

}  // namespace ItemsViewIntegration
