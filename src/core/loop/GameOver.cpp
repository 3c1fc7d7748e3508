/*
 * Answers the loop's game-over question from the current welfare and life energy, storing no
 * result: if health goes from 0 back to 50, the next call can say that the game goes on.
 */
#include "core/loop/GameOver.h"

#include <memory>

#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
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

}  // namespace GameCore
