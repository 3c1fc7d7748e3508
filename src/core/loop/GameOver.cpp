#include "core/loop/GameOver.h"

#include "values/Assert.h"

namespace GameCore {

GameOver::GameOver(std::shared_ptr<Welfare> health, std::shared_ptr<Welfare> happiness,
                   std::shared_ptr<LifeTime> lifeTime)
    : m_Health(std::move(health)), m_Happiness(std::move(happiness)), m_LifeTime(std::move(lifeTime)) {
    DebugUtils::Assert::IsNotNull(m_Health);
    DebugUtils::Assert::IsNotNull(m_Happiness);
    DebugUtils::Assert::IsNotNull(m_LifeTime);
}

bool GameOver::IsGameFinished() const {
    return m_Health->IsEmpty() || m_Happiness->IsEmpty() || m_LifeTime->IsLifeOver();
}

GameOverHandler::GameOverHandler(std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_GameState);
}

void GameOverHandler::OnGameOver() {
    m_GameState->Status = ProjectUtils::GameStatus::Finished;
}

}  // namespace GameCore
