#include "flow/newgame/GameOverStatisticsControllerDelegateDecorator.h"

#include <stdexcept>

namespace NewGame {

GameOverStatisticsControllerDelegateDecorator::GameOverStatisticsControllerDelegateDecorator(
    std::shared_ptr<Controller::IDelegate> delegate, std::shared_ptr<Statistics::GameOverReporter> reporter,
    std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_Delegate(std::move(delegate)), m_Reporter(std::move(reporter)), m_GameState(std::move(gameState)) {
    if (!m_Delegate || !m_GameState) {
        throw std::invalid_argument(
            "GameOverStatisticsControllerDelegateDecorator: the delegate and the game state are required");
    }
}

void GameOverStatisticsControllerDelegateDecorator::Start(const std::string& name, const std::string& model,
                                                          bool showTutorial) {
    if (m_Reporter && m_GameState->Status == ProjectUtils::GameStatus::Active) {
        m_Reporter->ReportGameOver(Statistics::GameOverReporter::Reasons::Restart);
    }
    m_Delegate->Start(name, model, showTutorial);
}

}  // namespace NewGame
