#pragma once

#include <cstdint>
#include <string>

#include "frame/save/SaveRecord.h"

namespace GameView {

struct ServerTimeSpeedUpState {
    std::string Speed;
    // Unix seconds of the timer's fire time; 0 without a timer.
    std::int64_t FinishTimeStamp = 0;
};

SAVE_RECORD(ServerTimeSpeedUpState, Speed, FinishTimeStamp)

}  // namespace GameView
