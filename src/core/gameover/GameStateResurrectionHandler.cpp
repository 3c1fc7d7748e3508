/*
 * Sets the shared game state back to active on a resurrection, whatever its source.
 */
#include "core/gameover/GameStateResurrectionHandler.h"

#include <memory>

#include "core/gameover/ResurrectionSource.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"

namespace GameCore {

GameStateResurrectionHandler::GameStateResurrectionHandler(std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_GameState(std::move(gameState)) {}

// The source is left unnamed because video and purchase are treated alike; the former status is
// overwritten without a check.
void GameStateResurrectionHandler::OnResurrection(ResurrectionSource) {
    m_GameState->Status = ProjectUtils::GameStatus::Active;
}

}  // namespace GameCore
