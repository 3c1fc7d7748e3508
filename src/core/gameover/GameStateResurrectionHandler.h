/*
 * Declares the resurrection step that touches only the game's status, leaving welfare and lifetime
 * to other handlers.
 */
#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "di/Deps.h"
#include "frame/game/GameState.h"

namespace GameCore {

// The life goes on.
class GameStateResurrectionHandler final : public IResurrectionHandler {
public:
    using Inject = di::Deps<ProjectUtils::GameState>;

    explicit GameStateResurrectionHandler(std::shared_ptr<ProjectUtils::GameState> gameState);

    void OnResurrection(ResurrectionSource source) override;

private:
    // Shared with the rest of the game, so the new status is seen by every holder.
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

}  // namespace GameCore
