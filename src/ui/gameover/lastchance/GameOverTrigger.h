#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace GameView {

// The last of the game-over handlers: opens the last chance. The main dialogs draw over the
// game-over layer (the give-up confirmation opens there), so whatever they show of the life that
// just ended is closed first: nothing stands over the last chance.
class GameOverTrigger final : public GameCore::GameLoop::IGameOverHandler {
public:
    static constexpr const char* DialogName = "GameOver";

    // Without a main presenter there is nothing to close.
    GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager,
                    std::shared_ptr<IDialogPresenter> mainPresenter = nullptr);

    void OnGameOver() override;

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<IDialogPresenter> m_MainPresenter;
};

}  // namespace GameView
