/*
 * Defines the saved form of the session count, which defaults to zero.
 */
#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace ProjectUtils {

struct SessionsStatisticsState {
    std::int32_t SessionsCount = 0;
};

SAVE_RECORD(SessionsStatisticsState, SessionsCount)

}  // namespace ProjectUtils
