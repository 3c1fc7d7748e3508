#include "ui/gameover/lastchance/GameOverTrigger.h"

#include <stdexcept>
#include <utility>

namespace GameView {

GameOverTrigger::GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager)
    : m_DialogManager(std::move(dialogManager)) {
    if (!m_DialogManager) {
        throw std::invalid_argument("GameOverTrigger: the dialog manager is required");
    }
}

void GameOverTrigger::OnGameOver() {
    m_DialogManager->Open(DialogName);
}

}  // namespace GameView
