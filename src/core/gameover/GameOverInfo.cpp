/*
 * Reads the ended life from the shared game state, welfare and lifetime at each call, so later
 * changes to them show up in the next answer.
 */
#include "core/gameover/GameOverInfo.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "core/gameover/IQuestsProgressInfo.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"

namespace GameCore {

GameOverInfo::GameOverInfo(std::shared_ptr<ProjectUtils::GameState> gameState,
                           std::shared_ptr<WelfareGroup> welfare, std::shared_ptr<LifeTime> lifeTime,
                           di::Optional<MetaGame::IQuestsProgressInfo> questsProgress)
    : m_GameState(std::move(gameState)),
      m_Welfare(std::move(welfare)),
      m_LifeTime(std::move(lifeTime)),
      m_QuestsProgress(std::move(questsProgress)) {}

std::uint32_t GameOverInfo::GetHealth() const {
    // The cast drops the fraction, so 12.9 reads as 12 and 0.6 as 0.
    return static_cast<std::uint32_t>(m_Welfare->Health()->Value());
}

std::uint32_t GameOverInfo::GetHappiness() const {
    return static_cast<std::uint32_t>(m_Welfare->Happiness()->Value());
}

std::optional<double> GameOverInfo::GetGameProgress() const {
    // The pointer is empty when no meta game was bound, and nullopt keeps that apart from a
    // progress of 0.
    if (!m_QuestsProgress) {
        return std::nullopt;
    }
    return m_QuestsProgress->GetCompletionProgress01();
}

}  // namespace GameCore
