#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace GameCollection {

// One car's cards game: the attempts counted and the start of the running wait (0 for none).
struct CarMiniGameState {
    std::string ItemName;
    std::uint32_t AttemptsCount = 0;
    std::int64_t CooldownStartTimeStamp = 0;
};

// Every car's game together.
struct CarMiniGamesCollectionState {
    std::optional<std::vector<CarMiniGameState>> Items;

    std::vector<CarMiniGameState> GetItems() const { return Items.value_or(std::vector<CarMiniGameState>()); }
};

SAVE_RECORD(CarMiniGameState, ItemName, AttemptsCount, CooldownStartTimeStamp)
SAVE_RECORD(CarMiniGamesCollectionState, Items)

}  // namespace GameCollection
