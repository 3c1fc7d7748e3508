#pragma once

#include <optional>

#include "frame/save/SaveJson.h"
#include "online/server/PlayerState.h"
#include "online/server/UserData.h"

namespace SupportSystem {

// A player record as the game uses it.
struct ServerState {
    PlayerState Player;
    std::optional<SaveSystem::Json> SavedGame;

    // The ids and the first linked account; an unreadable save is simply none.
    static ServerState From(const UserData& data);
};

}  // namespace SupportSystem
