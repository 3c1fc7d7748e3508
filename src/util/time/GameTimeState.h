/*
 * Holds the time in game as a save record in seconds.
 */
#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace ProjectUtils {

struct GameTimeState {
    std::uint64_t TotalTimeInSeconds = 0;
};

SAVE_RECORD(GameTimeState, TotalTimeInSeconds)

}  // namespace ProjectUtils
