/*
 * Declares the handler that the day loop calls on game over and that records the end in a game
 * state held through a shared pointer.
 */
#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "di/Deps.h"
#include "frame/game/GameState.h"

namespace GameCore {

// Marks the life as finished.
class GameOverHandler final : public GameLoop::IGameOverHandler {
public:
    using Inject = di::Deps<ProjectUtils::GameState>;

    explicit GameOverHandler(std::shared_ptr<ProjectUtils::GameState> gameState);

    void OnGameOver() override;

private:
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

}  // namespace GameCore
