#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// The last of the game-over handlers: opens the last chance.
class GameOverTrigger final : public GameCore::GameLoop::IGameOverHandler {
public:
    static constexpr const char* DialogName = "GameOver";

    explicit GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager);

    void OnGameOver() override;

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace GameView
