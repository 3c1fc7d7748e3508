#pragma once

#include <memory>

#include "analytics/game/GameOverReporter.h"
#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"

namespace Statistics {

// Reports the end of a life with its cause: old age first, then health, then happiness.
class StatisticsGameOverHandler final : public GameCore::GameLoop::IGameOverHandler {
public:
    using Inject = di::Deps<GameCore::WelfareGroup, GameCore::LifeTime, GameOverReporter>;
    StatisticsGameOverHandler(std::shared_ptr<GameCore::WelfareGroup> welfare,
                              std::shared_ptr<GameCore::LifeTime> lifeTime,
                              std::shared_ptr<GameOverReporter> reporter);

    void OnGameOver() override;

private:
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    std::shared_ptr<GameOverReporter> m_Reporter;
};

}  // namespace Statistics
