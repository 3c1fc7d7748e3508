/*
 * Turns the loop's game-over call into a status change on the shared game state; a repeated call
 * just sets the same value again.
 */
#include "core/loop/GameOverHandler.h"

#include <memory>

#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "values/Assert.h"

namespace GameCore {

GameOverHandler::GameOverHandler(std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_GameState);
}

void GameOverHandler::OnGameOver() {
    m_GameState->Status = ProjectUtils::GameStatus::Finished;
}

}  // namespace GameCore
