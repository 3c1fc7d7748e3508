#pragma once

#include <string>

#include "frame/save/SaveRecord.h"

namespace GameCore {

// The two job names kept in the save; the orders are recomputed from the catalogue on load.
struct BestJobState {
    std::string BestJobInCurrentGame;
    std::string BestJobInAllGames;
};

SAVE_RECORD(BestJobState, BestJobInCurrentGame, BestJobInAllGames)

}  // namespace GameCore
