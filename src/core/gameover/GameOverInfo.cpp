#include "core/gameover/GameOverInfo.h"

namespace GameCore {

GameOverInfo::GameOverInfo(std::shared_ptr<ProjectUtils::GameState> gameState,
                           std::shared_ptr<WelfareGroup> welfare, std::shared_ptr<LifeTime> lifeTime,
                           di::Optional<MetaGame::IQuestsProgressInfo> questsProgress)
    : m_GameState(std::move(gameState)),
      m_Welfare(std::move(welfare)),
      m_LifeTime(std::move(lifeTime)),
      m_QuestsProgress(std::move(questsProgress)) {}

std::uint32_t GameOverInfo::GetHealth() const {
    return static_cast<std::uint32_t>(m_Welfare->Health()->Value());
}

std::uint32_t GameOverInfo::GetHappiness() const {
    return static_cast<std::uint32_t>(m_Welfare->Happiness()->Value());
}

std::optional<double> GameOverInfo::GetGameProgress() const {
    if (!m_QuestsProgress) {
        return std::nullopt;
    }
    return m_QuestsProgress->GetCompletionProgress01();
}

GameOverReasonFormatter::GameOverReasonFormatter(di::Optional<LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {}

std::string GameOverReasonFormatter::GetReasonKey(const GameOverInfo& info) {
    if (info.GetYearsLeft() == 0) {
        return NoYearsLeftKey;
    }
    if (info.GetHealth() == 0) {
        return NoHealthKey;
    }
    if (info.GetHappiness() == 0) {
        return NoHappinessKey;
    }
    return {};
}

std::string GameOverReasonFormatter::Print(const GameOverInfo& info) const {
    const std::string reason = GetReasonKey(info);
    return (reason.empty() ? std::string() : Translate(reason)) + "\n" + Translate(MessageKey);
}

std::string GameOverReasonFormatter::Translate(const std::string& key) const {
    if (m_Localization) {
        if (std::optional<std::string> text = m_Localization->Translate(key)) {
            return *text;
        }
    }
    return key;
}

}  // namespace GameCore
