/*
 * Writes loaded, empty or restarted game data into the one shared GameState. Both paths change the
 * object in place rather than replace the pointer, so other holders see the new values.
 */
#include "frame/game/GameStateSaveHandler.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace ProjectUtils {

std::string NewGameId(const platform::RandomSource& random) {
    return platform::NewRandomUuid(random);
}

GameStateSaveHandler::GameStateSaveHandler(std::shared_ptr<GameState> state, platform::RandomSource random,
                                           DevelopmentTools tools)
    : m_State(std::move(state)), m_Random(std::move(random)), m_Tools(tools) {
    if (!m_Random) {
        throw std::invalid_argument("GameStateSaveHandler: a random source is required");
    }
}

void GameStateSaveHandler::SetState(const std::optional<GameState>& stored) {
    // Starts from defaults, so with nothing stored no field of the previous life survives.
    GameState record;
    if (stored) {
        record = *stored;
        if (record.GameID.empty()) {
            record.GameID = NewGameId(m_Random);
        }
        record.DevelopmentMode = m_Tools.DevelopmentMode(record.DevelopmentMode);
    }
    m_State->Assign(record);
}

void GameStateSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_State->Status = GameStatus::Active;
    m_State->HardMode = settings.HardMode;
    m_State->ShowTutorial = settings.ShowTutorial;
    m_State->DevelopmentMode = settings.DevelopmentMode;
    m_State->GameID = NewGameId(m_Random);
    // The count comes from the settings, not the record: GameNumber 3 gives 4, while a bankruptcy
    // leaves GamesCount as it was.
    if (!settings.Bankrupt) {
        m_State->GamesCount = settings.GameNumber + 1;
    }
}

}  // namespace ProjectUtils
