#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace DailyBonus {

struct State {
    // Unix seconds of the last collection or the ladder's start point; 0 when empty.
    std::int64_t LastActivationTimeStamp = 0;
    std::uint32_t DaysPassed = 0;
};

SAVE_RECORD(State, LastActivationTimeStamp, DaysPassed)

}  // namespace DailyBonus
