#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace GameBoosters {

// One timed booster in the save.
struct TimerState {
    // Unix seconds of 0001-01-01T00:00:00: a timer that was never started.
    static constexpr std::int64_t NeverStarted = -62135596800;

    // Unix seconds.
    std::int64_t FinishTimeStamp = NeverStarted;
    // Whole seconds granted while the server clock was not there.
    std::int64_t PendingDuration = 0;
    bool IsIncombustible = false;
};

SAVE_RECORD(TimerState, FinishTimeStamp, PendingDuration, IsIncombustible)

}  // namespace GameBoosters
