#pragma once

#include <cstdint>
#include <string>

#include "frame/game/GameStatus.h"
#include "frame/save/SaveRecord.h"

namespace ProjectUtils {

// The record of the current life; one shared instance. The scene flow picks the first scene by
// its status, screens show hard-mode variants by its flags.
struct GameState {
    GameStatus Status = GameStatus::None;
    // Lives started so far.
    std::uint32_t GamesCount = 0;
    bool HardMode = false;
    bool ShowTutorial = false;
    bool DevelopmentMode = false;
    // Fresh for every life: 36 characters, 8-4-4-4-12 lower-case hexadecimal digits.
    std::string GameID;

    void Assign(const GameState& other) { *this = other; }
};

SAVE_RECORD(GameState, Status, GamesCount, HardMode, ShowTutorial, DevelopmentMode, GameID)

}  // namespace ProjectUtils

// Without its status a life would load as none begun, and the next save would store that over it.
template <>
struct SaveSystem::MemberReader<&ProjectUtils::GameState::Status> : SaveSystem::Required {};
