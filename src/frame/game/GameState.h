#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace ProjectUtils {

enum class GameStatus : std::int32_t {
    // No life begun yet.
    None = 0,
    Active = 1,
    // The life ended.
    Finished = 2,
    // The rocket flight won the game.
    Won = 3,
};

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

// Written by hand so that the members keep the order of the fields for every JSON type; a missing
// member keeps its default, a member of the wrong type fails the whole record.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const GameState& state) {
    json = BasicJsonType::object();
    json["Status"] = state.Status;
    json["GamesCount"] = state.GamesCount;
    json["HardMode"] = state.HardMode;
    json["ShowTutorial"] = state.ShowTutorial;
    json["DevelopmentMode"] = state.DevelopmentMode;
    json["GameID"] = state.GameID;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, GameState& state) {
    const GameState defaults;
    state.Status = json.value("Status", defaults.Status);
    state.GamesCount = json.value("GamesCount", defaults.GamesCount);
    state.HardMode = json.value("HardMode", defaults.HardMode);
    state.ShowTutorial = json.value("ShowTutorial", defaults.ShowTutorial);
    state.DevelopmentMode = json.value("DevelopmentMode", defaults.DevelopmentMode);
    state.GameID = json.value("GameID", defaults.GameID);
}

}  // namespace ProjectUtils
