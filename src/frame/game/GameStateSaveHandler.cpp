#include "frame/game/GameStateSaveHandler.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace ProjectUtils {

std::string NewGameId(const platform::RandomSource& random) {
    std::uint64_t high = random();
    std::uint64_t low = random();
    // The layout of a random (version 4) UUID.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

GameStateSaveHandler::GameStateSaveHandler(std::shared_ptr<GameState> state, platform::RandomSource random)
    : m_State(std::move(state)), m_Random(std::move(random)) {
    if (!m_State) {
        throw std::invalid_argument("GameStateSaveHandler: the game state is required");
    }
    if (!m_Random) {
        throw std::invalid_argument("GameStateSaveHandler: a random source is required");
    }
}

void GameStateSaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    GameState record;
    record.Assign(*m_State);
    container.SetValue(std::string(SearchKey), std::move(record));
}

void GameStateSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    GameState record;
    if (auto stored = container.GetValue<std::optional<GameState>>(SearchKey)) {
        record = std::move(*stored);
        if (record.GameID.empty()) {
            record.GameID = NewGameId(m_Random);
        }
    }
    m_State->Assign(record);
}

void GameStateSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_State->Status = GameStatus::Active;
    m_State->HardMode = settings.HardMode;
    m_State->ShowTutorial = settings.ShowTutorial;
    m_State->DevelopmentMode = settings.DevelopmentMode;
    m_State->GameID = NewGameId(m_Random);
    if (!settings.Bankrupt) {
        m_State->GamesCount = settings.GameNumber + 1;
    }
}

}  // namespace ProjectUtils
