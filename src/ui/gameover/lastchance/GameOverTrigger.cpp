/*
 * Answers the end of a life by clearing the main dialogs and then opening the last chance.
 */
#include "ui/gameover/lastchance/GameOverTrigger.h"

#include <stdexcept>
#include <utility>

namespace GameView {

GameOverTrigger::GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager,
                                 std::shared_ptr<IDialogPresenter> mainPresenter)
    : m_DialogManager(std::move(dialogManager)), m_MainPresenter(std::move(mainPresenter)) {
    // OnGameOver uses the manager unchecked, so a missing one has to fail here, at construction.
    if (!m_DialogManager) {
        throw std::invalid_argument("GameOverTrigger: the dialog manager is required");
    }
}

void GameOverTrigger::OnGameOver() {
    if (m_MainPresenter) {
        m_MainPresenter->Clear();
    }
    m_DialogManager->Open(DialogName);
}

}  // namespace GameView
