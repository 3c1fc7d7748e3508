/*
 * Keeps the timers' names and month counts in saveable form, without the timer objects themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace GameCore {

struct GameTimerState {
    std::string Name;
    // Months not yet used up by a firing: 8 at a period of 3 leave 2.
    std::uint32_t PeriodsPassed = 0;
};

struct GameSchedulerState {
    std::vector<GameTimerState> Timers;

    const std::vector<GameTimerState>& GetTimers() const { return Timers; }
};

SAVE_RECORD(GameTimerState, Name, PeriodsPassed)
SAVE_RECORD(GameSchedulerState, Timers)

}  // namespace GameCore
