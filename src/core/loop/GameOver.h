#pragma once

#include <memory>

#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"

namespace GameCore {

// The life ends when health or happiness is empty or the life energy is used up.
class GameOver final : public GameLoop::IGameOver {
public:
    GameOver(std::shared_ptr<Welfare> health, std::shared_ptr<Welfare> happiness,
             std::shared_ptr<LifeTime> lifeTime);

    bool IsGameFinished() const override;

private:
    std::shared_ptr<Welfare> m_Health;
    std::shared_ptr<Welfare> m_Happiness;
    std::shared_ptr<LifeTime> m_LifeTime;
};

}  // namespace GameCore
