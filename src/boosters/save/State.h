/*
 * Holds what the save keeps of the boosters: two lists of names, and timers keyed by name, so a
 * name has at most one timer.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "boosters/save/TimerState.h"
#include "frame/save/SaveRecord.h"

namespace GameBoosters {

// The record "Boosters".
struct State {
    std::vector<std::string> UnlimitedBoosters;
    std::vector<std::string> BoostersWasUsed;
    std::map<std::string, TimerState> ActiveTimers;
};

SAVE_RECORD(State, UnlimitedBoosters, BoostersWasUsed, ActiveTimers)

}  // namespace GameBoosters
