#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/gameover/IQuestsProgressInfo.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"

namespace GameCore {

// What the game-over scene shows of the finished life, read when it is asked.
class GameOverInfo {
public:
    using Inject = di::Deps<ProjectUtils::GameState, WelfareGroup, LifeTime,
                            di::Optional<MetaGame::IQuestsProgressInfo>>;

    GameOverInfo(std::shared_ptr<ProjectUtils::GameState> gameState, std::shared_ptr<WelfareGroup> welfare,
                 std::shared_ptr<LifeTime> lifeTime,
                 di::Optional<MetaGame::IQuestsProgressInfo> questsProgress);

    // Truncated: 0.6 health reads as 0.
    std::uint32_t GetHealth() const;
    std::uint32_t GetMaxHealth() const { return 100; }
    std::uint32_t GetHappiness() const;
    std::uint32_t GetMaxHappiness() const { return 100; }
    std::uint32_t GetYearsLeft() const { return m_LifeTime->YearsLeft(); }
    std::uint32_t GetAge() const { return m_LifeTime->Age(); }
    // Age and years left.
    std::uint32_t GetMaxYears() const { return m_LifeTime->Age() + m_LifeTime->YearsLeft(); }
    bool IsHardMode() const { return m_GameState->HardMode; }
    // The rocket quests' completion, 0..1; none without the meta game.
    std::optional<double> GetGameProgress() const;

private:
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
    std::shared_ptr<WelfareGroup> m_Welfare;
    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<MetaGame::IQuestsProgressInfo> m_QuestsProgress;
};

}  // namespace GameCore
