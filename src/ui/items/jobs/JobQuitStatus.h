/*
 * Declares a query that keeps nothing but its three shared sources, so each answer reflects them
 * at the time of the call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/queries/NextJobDetector.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace ItemsViewIntegration {

// Whether the current job may be quit: only once the main tutorial is over.
class JobQuitStatus {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, di::Optional<Tutorial::ITutorialProgress>,
                            ProjectUtils::GameState>;
    // tutorialProgress may be null, which counts as a passed tutorial; the other two are asserted.
    JobQuitStatus(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                  std::shared_ptr<const Tutorial::ITutorialProgress> tutorialProgress,
                  std::shared_ptr<const ProjectUtils::GameState> gameState);

    // False for any job but the current one, and for an empty name.
    bool IsQuitAvailable(std::string_view itemName) const;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const Tutorial::ITutorialProgress> m_TutorialProgress;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

}  // namespace ItemsViewIntegration
