#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace TimedBonusSystem {

struct State {
    // Unix seconds of the timer's start; 0 when it is not started.
    std::int64_t StartTimeStamp = 0;
    std::uint32_t CollectedBonusCount = 0;
};

SAVE_RECORD(State, StartTimeStamp, CollectedBonusCount)

}  // namespace TimedBonusSystem
